// However the samples arrive, the host must hear what it hears from whole blocks, which the tests
// of the built library compare with the reference.

#include <array>

#include "tests/bridge/linked.h"

namespace tovrex {
namespace {

using dsp::SameBits;

// 32 blocks of 12288.
constexpr int32_t kLargest = 393216;

class SamplePath : public LinkedTest {
 protected:
  // Restarts the radio without stopping it first, so each run also follows whatever the last one
  // left behind. The number of callbacks is set by the length of stream 0; the other streams must
  // be long enough for as many.
  std::vector<Signal> Hear(const std::vector<int32_t>& sizes, const std::vector<Signal>& streams,
                           int32_t receivers = 2) {
    SetStreams(sizes);
    // The result is not checked, because some sizes used here give 16 although the radio runs.
    Start(Record(receivers));
    Send(streams);
    return heard;
  }

  // The yardstick for the other runs: one stream, one receiver, and callbacks of exactly one
  // block.
  Signal HearInBlocks(const Signal& stream) { return Hear({kBlock}, {stream}, 1)[0]; }
};

Signal First(const Signal& x, size_t n) { return {x.begin(), x.begin() + n}; }

TEST_F(SamplePath, EveryCallbackSizeGivesTheSameUnbrokenSignal) {
  const Signal a = RandomSignal(3 * kLargest, 1), b = RandomSignal(3 * kLargest, 2);
  const Signal wantA = HearInBlocks(a), wantB = HearInBlocks(b);
  // Most runs end inside a block, which the next start must forget.
  for (const auto& [size, calls] : {std::array{1, kBlock + 5},
                                    {4096, 8},
                                    {12287, 4},
                                    {16384, 5},
                                    {2 * kBlock, 2},
                                    {kLargest - 1, 3},
                                    {kLargest, 1}}) {
    const std::vector got = Hear({size, size}, {First(a, size * calls), b});
    // The integer division drops the unfinished block: 8 callbacks of 4096 make 32768 samples,
    // which is 2 whole blocks and 3072 outputs.
    const size_t outputs = size * calls / kBlock * 1536;
    EXPECT_TRUE(SameBits(got[0], First(wantA, outputs))) << size;
    EXPECT_TRUE(SameBits(got[1], First(wantB, outputs))) << size;
  }
}

TEST_F(SamplePath, AShorterStreamEndsInSilenceAndALongerOneLosesItsSurplus) {
  // Stream 0 reaches a whole block after every `calls` callbacks, and the streams are levelled.
  const struct {
    int32_t size0, size1, calls;
  } cases[] = {{kBlock, 0, 1},  {kBlock, 5000, 1}, {16384, 14000, 1},  {16384, 20000, 1},
               {4096, 1000, 3}, {4096, 5000, 3},   {6144, kLargest, 2}};
  const Signal loud = RandomSignal(6 * kLargest);
  for (const auto& c : cases) {
    // What each stream brings per round. For sizes 4096 and 5000 with 3 calls, stream 0 brings
    // 12288 and stream 1 15000, of which the last 2712 are lost. With 1000 it brings 3000, and
    // 9288 zeros follow.
    const size_t wanted = c.size0 * c.calls, sent = c.size1 * c.calls;
    Signal levelled(3 * wanted);
    for (size_t i = 0; i < 3; ++i) {
      std::copy_n(&loud[i * sent], std::min(sent, wanted), &levelled[i * wanted]);
    }
    // The expected signal goes through the first receiver and the tested one through the second,
    // so both chains must work identically.
    const Signal want = HearInBlocks(levelled);
    const Signal got = Hear({c.size0, c.size1}, {First(loud, 3 * wanted), loud})[1];
    EXPECT_TRUE(SameBits(got, want)) << c.size0 << " " << c.size1;
  }
}

// The buffer ends with the third stream, so the sanitizer sees if that is sought in the wrong
// place.
TEST_F(SamplePath, AThirdStreamOfAnySizeChangesNothing) {
  const Signal a = RandomSignal(2 * kBlock, 1), b = RandomSignal(2 * kBlock, 2);
  const Signal c = RandomSignal(4 * kBlock, 3);
  // Stream 1 is a sample short in each callback, so the bridge has to fill it up while it skips
  // the third stream.
  const std::vector want = Hear({kBlock, kBlock - 1}, {a, b});
  for (const int32_t size : {100, 2 * kBlock}) {
    const std::vector got = Hear({kBlock, kBlock - 1, size}, {a, b, c});
    for (size_t j = 0; j < got.size(); ++j)
      EXPECT_TRUE(SameBits(got[j], want[j])) << size << " " << j;
  }
}

TEST_F(SamplePath, NothingOfAnEarlierStartIsHeard) {
  const Signal loud = RandomSignal(kBlock);
  Hear({kBlock, kBlock}, {loud, loud});
  // Two receivers but a single stream: the second buffer must be silent, with nothing left from
  // the loud run before.
  EXPECT_EQ(dsp::RelativeError(Hear({kBlock}, {loud})[1], dsp::ExactSignal(1536)), 0);
  Hear({kBlock, kBlock}, {loud, loud});
  // The other way round, two streams but one receiver, and this time the zeros must match bit for
  // bit.
  EXPECT_TRUE(SameBits(Hear({kBlock, kBlock}, {loud, loud}, 1)[1], Signal(1536)));
}

TEST_F(SamplePath, StreamsThatAreNeverDrainedStayInsideTheirAccumulators) {
  // Stream 0 brings nothing, so no block ever completes, while two others bring nearly 32 blocks
  // or more in each of the five callbacks.
  SetStreams({0, kLargest, 0, kLargest - 1});
  Start();
  const Signal buffer(2 * kLargest - 1);
  for (int call = 0; call < 5; ++call) script.callback(0, 0, 0, buffer.data());
  EXPECT_TRUE(heard[0].empty());
}

TEST_F(SamplePath, TheLowByteOfTheRateIndexCounts) {
  SetStreams({kBlock});
  const Signal input = RandomSignal(kBlock);
  const auto hear = [&](int32_t rateIndex, int32_t chunk) {
    Start(Record(1, rateIndex, chunk));
    Send({input});
    return heard[0];
  };
  // -254 is 0xFFFFFF02, so its low byte is 2. Low bytes beyond 2, such as 3 and the 255 of -1,
  // count as rate 0. The chunk follows the meant rate, so that Listen reads as much as is
  // delivered.
  for (const auto& [given, meant] : {std::array{0x101, 1}, {-254, 2}, {3, 0}, {-1, 0}}) {
    EXPECT_TRUE(SameBits(hear(given, 512 << meant), hear(meant, 512 << meant))) << given;
  }
}

}  // namespace
}  // namespace tovrex
