// The built library, loaded as a host loads it.

#include <array>
#include <numbers>
#include <numeric>

#include "sim/receiver_library.h"
#include "tests/bridge/fixture.h"

namespace tovrex {
namespace {

using dsp::ExactSignal;

// The reference's last filter: 256 taps of a sinc with its cutoff at 0.23 of the input rate, under
// a window that comes to zero at both ends. At k = 0 the window is (alpha + 1) / 2 - 1 / 2 - alpha
// / 2 = 0. The centre, 127.5, lies between two taps, so the division never meets zero.
std::vector<double> FinalTaps() {
  constexpr double kPi = std::numbers::pi, kAngle = 2 * kPi / 255;
  const double alpha = -0.5 / (1 + std::cos(kAngle));
  std::vector<double> taps(256);
  for (int k = 0; k < 256; ++k) {
    const double window =
        (alpha + 1) / 2 - std::cos(kAngle * k) / 2 - alpha / 2 * std::cos(2 * kAngle * k);
    taps[k] = window * std::sin(2 * kPi * 0.23 * (k - 127.5)) / (k - 127.5);
  }
  return taps;
}

// Filters and keeps every second result: y[m] weighs x[2m] and the samples before it. The bound k
// <= 2m treats whatever precedes the signal as silence. Dividing by the sum of the taps makes the
// response to a constant equal to `gain`.
ExactSignal Halve(const ExactSignal& x, const std::vector<double>& taps, double gain) {
  ExactSignal y(x.size() / 2);
  const double scale = gain / std::accumulate(taps.begin(), taps.end(), 0.0);
  for (size_t m = 0; m < y.size(); ++m) {
    for (size_t k = 0; k < taps.size() && k <= 2 * m; ++k) y[m] += taps[k] * x[2 * m - k];
    y[m] *= scale;
  }
  return y;
}

// Computes in double what the chain should give and returns how far `output` is from it. A factor
// of 8 passes the loop twice, for 8 and 4, and the last filter halves once more, so 12288 samples
// become 1536. A factor of 2 uses the last filter alone, which also carries the scale of 2^31.
double ErrorOfChain(const Signal& output, const Signal& input, int factor) {
  ExactSignal x = dsp::Widen(input);
  for (; factor > 2; factor /= 2) x = Halve(x, {1, 7, 21, 35, 35, 21, 7, 1}, 1);
  return dsp::RelativeError(output, Halve(x, FinalTaps(), 0x1p31));
}

class Library : public BridgeTest {
 protected:
  void SetUp() override { ASSERT_TRUE(rx.Load(LIBRARY_PATH)); }

  sim::ReceiverLibrary rx;
};

TEST_F(Library, DescribesTheRadio) {
  SdrInfo info = {}, again = {};
  EXPECT_EQ(rx.GetSdrInfo(&info), 16);
  rx.GetSdrInfo(&again);
  EXPECT_STREQ(info.deviceName, "QUARN TOVREX 1.0");
  // Compares the pointers, not the text: both calls must hand out the same string.
  EXPECT_TRUE(info.deviceName == again.deviceName);
  EXPECT_EQ(info.maxReceivers, 2);
  EXPECT_EQ(std::to_array(info.sampleRates), (std::array{48000.f, 96000.f, 192000.f}));
  EXPECT_EQ(rx.GetSdrInfo(nullptr), 0);
  rx.SetCtrlBits(-1);
  EXPECT_EQ(rx.ReadPort(1), 0);
  // None of the calls above may reach the driver.
  EXPECT_EQ(Calls(), "");
}

TEST_F(Library, StartsTunesAndStopsTheRadio) {
  RxStartInfo record = Record();
  EXPECT_EQ(rx.StartRx(&record), 0);
  EXPECT_EQ(Calls(), kOpenCalls + kStartCalls);

  rx.SetRxFrequency(INT32_MAX, 0);
  rx.SetRxFrequency(-7, 1);
  // Just outside the two receivers on either side, so neither call may appear in the log.
  for (int32_t receiver : {-1, 2}) rx.SetRxFrequency(1, receiver);
  EXPECT_EQ(Calls(), "SetHWLO(0,2147483647.0) SetHWLO(1,-7.0) ");
  // StartHW left the script a pointer to the library's own frequencies, so later tuning shows
  // through it. Streams 2 and 3 stay at 0.
  EXPECT_EQ(std::vector(script.frequencies, script.frequencies + 4),
            (std::vector<double>{INT32_MAX, -7, 0, 0}));

  // Stopping leaves the driver bound, so tuning still reaches it.
  rx.StopRx();
  rx.SetRxFrequency(5, 0);
  EXPECT_EQ(Calls(), kStopCalls + "SetHWLO(0,5.0) ");
}

TEST_F(Library, DeliversEachRateAsTheReferenceDoes) {
  script.setConfiguration = kNo;  // spares the wait
  // Three callbacks of 8192 carry the 24576 samples, so the boundaries of callbacks and of
  // 12288-sample blocks do not coincide.
  SetStreams({8192, 8192});
  const std::vector streams = {RandomSignal(2 * kBlock, 1), RandomSignal(2 * kBlock, 2)};
  for (const int32_t rateIndex : {2, 1, 0}) {
    SCOPED_TRACE(rateIndex);
    // The chunk grows as the factor shrinks: index 0 divides by 8 into chunks of 512, index 2
    // divides by 2 into chunks of 2048.
    RxStartInfo record = Record(2, rateIndex, 512 << rateIndex);
    ASSERT_EQ(rx.StartRx(&record), 0);
    Send(streams);
    rx.StopRx();
    for (int j : {0, 1}) EXPECT_LT(ErrorOfChain(heard[j], streams[j], 8 >> rateIndex), 5e-7);
    for (int j = 2; j < 8; ++j) EXPECT_TRUE(dsp::SameBits(heard[j], Signal(heard[0].size())));
  }
}

#ifdef __i386__
// Calls `function` with four words on a stack that is `skew` bytes off a multiple of 16, and
// returns how many bytes of them it removed.
[[gnu::naked]] int CallSkewed(uintptr_t /*function*/, const uintptr_t* /*words*/, int /*skew*/) {
  // Pushes the words last to first, so words[0] becomes the first argument; their 16 bytes leave
  // the skew as it was. EBX keeps the stack pointer from before the call, and the difference
  // afterwards is what the callee popped. `leave` restores the stack from EBP, however much that
  // was.
  asm("push %ebp; mov %esp, %ebp; push %ebx;"
      "and $-16, %esp; sub 16(%ebp), %esp;"
      "mov 12(%ebp), %eax; push 12(%eax); push 8(%eax); push 4(%eax); push (%eax);"
      "mov %esp, %ebx; call *8(%ebp); mov %esp, %eax; sub %ebx, %eax;"
      "mov -4(%ebp), %ebx; leave; ret");
}

template <class Function, class... Arguments>
int BytesRemoved(int skew, Function* function, Arguments... arguments) {
  // Words without an argument are zero. The C-style cast is there because the arguments mix
  // pointers and integers.
  const uintptr_t words[4] = {(uintptr_t)arguments...};
  return CallSkewed(reinterpret_cast<uintptr_t>(function), words, skew);
}

TEST_F(Library, KeepsItsCallingConventionsOnAStackAlignedToFourBytes) {
  script.setConfiguration = kNo;
  SetStreams({kBlock});
  const Signal input = RandomSignal(kBlock);
  for (const int skew : {4, 8, 12}) {
    SCOPED_TRACE(skew);
    SdrInfo info;
    RxStartInfo record = Record(1);
    EXPECT_EQ(BytesRemoved(skew, rx.GetSdrInfo, &info), 4);
    EXPECT_EQ(BytesRemoved(skew, rx.StartRx, &record), 4);
    EXPECT_EQ(BytesRemoved(skew, rx.SetRxFrequency, 9, 1), 8);
    EXPECT_EQ(BytesRemoved(skew, rx.SetCtrlBits, 0), 4);
    EXPECT_EQ(BytesRemoved(skew, rx.ReadPort, 0), 4);
    // The driver's callback leaves its four arguments to the caller, unlike the library's entries,
    // which remove four bytes for each argument.
    EXPECT_EQ(BytesRemoved(skew, script.callback, 0, 0, 0, input.data()), 0);
    EXPECT_EQ(BytesRemoved(skew, rx.StopRx), 0);
    // The log shows that the arguments arrived intact as well: 9 and 1 became SetHWLO(1,9.0).
    EXPECT_EQ(Calls(), kOpenCalls + kStartCalls + "SetHWLO(1,9.0) " + kStopCalls);
    EXPECT_LT(ErrorOfChain(heard[0], input, 8), 5e-7);
  }
}
#endif

}  // namespace
}  // namespace tovrex
