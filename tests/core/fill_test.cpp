#include "dsp/core/fill.h"

#include "tests/core/bytes.h"
#include "tests/core/fake_processor.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"

namespace tovrex::dsp {
namespace {

/// A routine that fills with zeros, or with elements whose bytes count up from 1.
struct Filler {
  const char* name;
  int element;
  void* (*fill)(void* dst, int32_t n);
  bool zeros = false;
};

template <auto& Routine, auto... Value>
void* With(void* dst, int32_t n) {
  return Routine(Value..., dst, n);
}

constexpr int64_t kLow = 0x0807060504030201, kHigh = 0x100F0E0D0C0B0A09;
constexpr int32_t kWord = 0x04030201;

const std::vector<Filler> kNarrow = {{"ZeroBytes", 1, ZeroBytes, true},
                                     {"Fill16", 2, With<Fill16, 0x0201>},
                                     {"Fill32", 4, With<Fill32, kWord>},
                                     {"Fill64", 8, With<Fill64, kLow>},
                                     {"Fill128", 16, With<Fill128, kLow, kHigh>}};
const std::vector<Filler> kWide = {{"ZeroBytesAvx", 1, ZeroBytesAvx, true},
                                   {"FillBytesAvx", 1, With<FillBytesAvx, 1>},
                                   {"Fill16Avx", 2, With<Fill16Avx, 0x0201>},
                                   {"Fill32Avx", 4, With<Fill32Avx, kWord>}};
const Filler kZeroStreaming = {"ZeroBytesStreaming", 1, ZeroBytesStreaming, true};
const Filler kFill32Streaming = {"Fill32Streaming", 4, With<Fill32Streaming, kWord>};

bool Fills(const Filler& f, int bytes, int offset) {
  const Fenced<uint8_t> dst(bytes, offset);
  if (f.fill(dst.data(), bytes / f.element) != dst.data()) return false;
  for (int i = 0; i < f.element; ++i) {
    if (dst[i] != (f.zeros ? 0 : i + 1)) return false;
  }
  return !std::memcmp(dst.data(), dst.data() + f.element, bytes - f.element);
}

struct StreamingCase {
  Cache cache;
  int bytes, offset;
  bool streams;
};

void ExpectStreaming(const Filler& f, std::initializer_list<StreamingCase> cases) {
  for (const auto& [cache, bytes, offset, streams] : cases) {
    ProcessorWithCache processor(cache);
    EXPECT_TRUE(Fills(f, bytes, offset)) << f.name << " " << bytes << " " << offset;
    EXPECT_EQ(processor.TakeStreamingRuns(), streams) << f.name << " " << bytes << " " << offset;
  }
}

class RawFill : public LevelTest {};
TEST_AT_LEVELS(RawFill, Level::Sse2, Level::Avx);

TEST_P(RawFill, FillsEverySizeAtEveryAlignment) {
  for (const Filler& f : level() == Level::Sse2 ? kNarrow : kWide) {
    for (int offset = 0; offset < 32; ++offset) {
      for (int bytes = f.element; bytes <= 600; bytes += f.element * kSizeStep) {
        ASSERT_TRUE(Fills(f, bytes, offset)) << f.name << " " << bytes << " " << offset;
      }
      for (const int more : {-1, 0, 1, 32, 63}) {
        ASSERT_TRUE(Fills(f, 32 * KiB + more * f.element, offset)) << f.name << " " << offset;
      }
    }
  }
}

TEST(NarrowFill, ClearingStreamsFromTheSizeOfTheCache) {
  ExpectStreaming(kNarrow[0], {{kCache512K, 512 * KiB, 0, false},
                               {kCache512K, 512 * KiB + 1, 0, true},
                               {kCache512K, 512 * KiB + 30, 1, true},
                               {kCache3M, 3 * MiB - 1, 0, false},
                               {kCache3M, 3 * MiB, 0, true},
                               {kNoCache, 3 * MiB, 5, false}});
}

TEST(NarrowFill, FillingStreamsAboveTheSizeOfTheCache) {
  for (const Filler& f : std::vector(kNarrow.begin() + 1, kNarrow.end())) {
    const int e = f.element;
    ExpectStreaming(f, {{kCache512K, MiB, 0, false},
                        {kCache512K, MiB + e, 0, true},
                        {kCache512K, MiB + 7 * e, e == 2 ? 2 : e / 2, true},
                        {kCache512K, MiB + 7 * e, 1, false},
                        {kCache3M, 3 * MiB, 0, false},
                        {kCache3M, 3 * MiB + e, 0, true},
                        {kNoCache, MiB + e, e, false}});
  }
}

class WideFill : public LevelTest {};
TEST_AT_LEVELS(WideFill, Level::Avx);

TEST_P(WideFill, StreamsAboveTwoMiBAndTheSizeOfTheCache) {
  for (const Filler& f : {kZeroStreaming, kFill32Streaming}) {
    const int e = f.element;
    ExpectStreaming(f, {{kCache512K, 2 * MiB, 0, false},
                        {kCache512K, 2 * MiB + e, 0, true},
                        {kCache512K, 2 * MiB + 128 - 2 * e, e, true},
                        {kCache512K, 2 * MiB + 64, 2, f.zeros},
                        {kCache3M, 3 * MiB, 0, false},
                        {kCache3M, 3 * MiB + e, 32, true},
                        {kNoCache, 3 * MiB, 0, false}});
  }
}

class WordFills : public LevelTest {};
TEST_AT_EVERY_LEVEL(WordFills);

TEST_P(WordFills, CheckAndThenFillByTheLevelsOwnRule) {
  WordFill* fill = Pick(FillWords, FillWordsSse3, FillWordsSse41, FillWordsAvx, FillWordsAvx2);
  const Fenced<int32_t> dst(2 * MiB / 4 + 1);
  EXPECT_EQ(fill(1, nullptr, 0), kNullPointer);
  EXPECT_EQ(fill(1, dst.data(), 0), kBadSize);
  EXPECT_EQ(fill(1, dst.data(), -1), kBadSize);
  EXPECT_TRUE(dst.untouched());

  ProcessorWithCache processor(kCache512K);
  EXPECT_EQ(fill(kWord, dst.data(), dst.size()), kOk);
  EXPECT_EQ(processor.TakeStreamingRuns(), 1);
  EXPECT_TRUE(dst.values() == std::vector(dst.size(), kWord));
  EXPECT_EQ(fill(kWord, dst.data(), dst.size() - 1), kOk);
  EXPECT_EQ(processor.TakeStreamingRuns(), level() < Level::Avx);
}

}  // namespace
}  // namespace tovrex::dsp
