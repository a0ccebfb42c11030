/*
 * Runs the copy and move routines of each instruction set level against memcpy and memmove.
 * LevelTest picks the variant for the level under test, and fenced arrays place the data at chosen
 * offsets. The sweeps cover small sizes and alignments, overlaps, positions within a page and
 * large copies. A fake processor sets the cache size, on which the choice of streaming stores
 * depends.
 */
#include "dsp/core/copy.h"

#include "tests/core/bytes.h"
#include "tests/core/fake_processor.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"

namespace tovrex::dsp {
namespace {

class Copy : public LevelTest {
 protected:
  ByteCopy* const copy =
      Pick(CopyBytes, CopyBytesSse3, CopyBytesSse41, CopyBytesAvx, CopyBytesAvx2);
  ByteMove* const move =
      Pick(MoveBytes, MoveBytesSse3, MoveBytesSse41, MoveBytesAvx, MoveBytesAvx2);
  CheckedByteCopy* const checked =
      Pick(CopyBytesChecked, CopyBytesCheckedSse3, CopyBytesCheckedSse41, CopyBytesCheckedAvx,
           CopyBytesCheckedAvx2);

  bool Copies(const Fenced<uint8_t>& src, int dstOffset) const {
    const Fenced<uint8_t> dst(src.size(), dstOffset);
    return checked(src.data(), dst.data(), src.size()) == kOk &&
           !std::memcmp(src.data(), dst.data(), src.size());
  }

  /// Moves all that fits by `distance` within an array.
  bool Moves(Bytes bytes, int offset, int distance) const {
    // With 10 bytes and a distance of -4, 6 bytes go from index 4 to index 0. The by-value `bytes`
    // takes the same move through memmove, and comparing the whole array also catches writes
    // outside the destination.
    const Fenced<uint8_t> array(bytes, offset);
    const int from = std::max(-distance, 0), to = from + distance;
    const int n = bytes.size() - std::abs(distance);
    move(&array[from], &array[to], n);
    std::memmove(&bytes[to], &bytes[from], n);
    return array.values() == bytes;
  }
};
TEST_AT_EVERY_LEVEL(Copy);

TEST_P(Copy, CopiesEverySizeAtEveryAlignment) {
  for (int n = 1; n <= 300; n += kSizeStep) {
    for (int from = 0; from < 16; ++from) {
      const Fenced src(CountingBytes(n), from);
      for (int to = 0; to < 32; ++to) ASSERT_TRUE(Copies(src, to)) << n << " " << from << " " << to;
    }
  }
}

TEST_P(Copy, CopiesFromEitherSideOfTheDestinationInAPage) {
  constexpr int kPage = 4096, kSize = 255;
  // How far the source lies ahead of the destination within a page. The negative values wrap:
  // -3936 is the same as 160 modulo 4096.
  for (const int ahead : {-3952, -3936, -16, 0, 16, 160, 176}) {
    Bytes want = CountingBytes(5 * kPage);  // wherever in the first page the next one begins
    const Fenced array(want);
    // The distance to the next page boundary. Negating an unsigned address wraps, which is
    // harmless because 4096 divides the range.
    const int page = -reinterpret_cast<uintptr_t>(array.data()) % kPage;
    const int from = page + std::max(ahead, 0), to = page + 2 * kPage + std::max(-ahead, 0);
    EXPECT_EQ(copy(&array[from], &array[to], kSize), &array[to]);
    std::memcpy(&want[to], &want[from], kSize);
    EXPECT_TRUE(array.values() == want) << ahead;
  }
}

TEST_P(Copy, CopiesAndMovesAroundTheSizeForStringMoves) {
  // Goes from one byte below 32 KiB to three above, with every pairing of source and destination
  // modulo 4.
  for (int n = 32 * KiB - 1; n < 32 * KiB + 4; ++n) {
    const Fenced src(CountingBytes(n), n % 4);
    for (int to = 0; to < 4; ++to) ASSERT_TRUE(Copies(src, to)) << n << " " << to;
    for (const int distance : {-64, -4, -2, -1, 1, 4}) {
      ASSERT_TRUE(Moves(CountingBytes(n + std::abs(distance)), 1, distance))
          << n << " " << distance;
    }
  }
}

TEST_P(Copy, MovesOverlappingRangesBothWays) {
  for (int n = 1; n <= 300; n += kSizeStep) {
    // Both signs matter: moving up by 4, a forward copy would overwrite source bytes before
    // reading them, and moving down by 4, a backward one would.
    for (const int distance : {0, 1, -1, 4, -4, 8, -8, 16, -16, 33, -33, 128, -128}) {
      const Bytes bytes = CountingBytes(n + std::abs(distance));
      for (int offset = 0; offset < 32; ++offset) {
        ASSERT_TRUE(Moves(bytes, offset, distance)) << n << " " << offset << " " << distance;
      }
    }
  }
}

// The base level streams from exactly half the cache: 256 KiB of 512 KiB, or 1.5 MiB of 3 MiB, and
// not one byte below. The SSE3 and SSE4.1 columns show other limits, which for some rows also
// depend on the offsets. An unknown cache size means no streaming.
TEST_P(Copy, StreamsOnlyWhatIsLargeAgainstTheCache) {
  const struct {
    Cache cache;
    int n, from, to;
    bool sse2, sse3, sse41;
  } cases[] = {
      {kCache512K, 256 * KiB - 1, 0, 0, false, false, false},
      {kCache512K, 256 * KiB, 0, 0, true, false, false},
      {kCache512K, 256 * KiB + 15, 0, 0, true, true, false},
      {kCache512K, MiB - 1, 4, 0, true, true, false},
      {kCache512K, MiB, 0, 0, true, true, true},
      {kCache512K, MiB + 1000, 7, 3, true, true, true},
      {kCache512K, MiB + 1000, 3, 3, true, true, false},
      {kCache3M, 3 * MiB / 2 - 1, 0, 0, false, false, false},
      {kCache3M, 3 * MiB / 2, 0, 0, true, false, true},
      {kNoCache, MiB + 1, 8, 0, false, false, false},
  };
  for (const auto& c : cases) {
    ProcessorWithCache processor(c.cache);
    EXPECT_TRUE(Copies(Fenced(CountingBytes(c.n), c.from), c.to)) << c.n;
    // The two AVX levels are expected not to stream in any of these cases.
    EXPECT_EQ(processor.TakeStreamingRuns(), Pick(c.sse2, c.sse3, c.sse41, false, false)) << c.n;
  }
}

TEST_P(Copy, RefusesNullBeforeABadSize) {
  const uint8_t src = 0;
  const Fenced<uint8_t> dst(1);
  // Null and size 0 are both wrong here, and the null pointer must be the one reported.
  EXPECT_EQ(checked(nullptr, dst.data(), 0), kNullPointer);
  EXPECT_EQ(checked(&src, nullptr, 0), kNullPointer);
  EXPECT_EQ(checked(&src, dst.data(), 0), kBadSize);
  EXPECT_EQ(checked(&src, dst.data(), -1), kBadSize);
  EXPECT_TRUE(dst.untouched());
}

}  // namespace
}  // namespace tovrex::dsp
