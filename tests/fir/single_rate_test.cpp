/*
 * Tests the single-rate filter against Convolve at two depths. SingleRateKernels calls the inner
 * kernel directly on windows of varied length and alignment. SingleRate drives whole filters
 * through their state, in lists of calls whose sizes help to decide between the direct form and
 * the transform, both in place and into a separate array.
 */
#include <numeric>

#include "tests/fir/reference.h"
#include "tests/support/single_rate_state.h"

namespace tovrex::dsp {
namespace {

using SingleRateKernels = LevelTest;

TEST_P(SingleRateKernels, MatchTheSumAtEveryCountAndAlignment) {
  const auto kernel = Pick(FirKernelSingleRate, FirKernelSingleRateSse3, FirKernelSingleRateSse41,
                           FirKernelSingleRateAvx, FirKernelSingleRateAvx2);
  for (const size_t tapCount : {1, 2, 3, 4, 5, 6, 7, 8, 12, 33}) {
    const Signal taps = RandomSignal(tapCount);
    const auto spread = SpreadTaps(taps);
    // Sixteen bytes past a multiple of 64, the table is aligned for 16-byte loads but not for
    // 32-byte ones.
    const Fenced<SingleRateTap> table({spread.begin(), spread.end()}, 16);
    for (const size_t n : {0, 1, 2, 3, 4, 5, 7, 8, 10, 13, 16, 19, 41}) {
      // The first tapCount - 1 samples are the history, which Convolve takes apart from the input,
      // while the kernel gets one unbroken window.
      const Signal window = RandomSignal(tapCount - 1 + n, 2);
      const auto input = window.end() - n;
      const ExactSignal want = Convolve(taps, {window.begin(), input}, {input, window.end()});
      for (const size_t xOffset : {0, 4, 8, 16, 24}) {
        for (const size_t yOffset : {0, 4, 8, 16, 24}) {
          const Fenced<ComplexSample> x(window, xOffset), y(n, yOffset);
          kernel(table.data(), x.data(), y.data(), n, tapCount);
          ASSERT_LT(RelativeError(y.values(), want), kFilterTolerance)
              << tapCount << " taps, " << n << " outputs, offsets " << xOffset << " " << yOffset;
        }
      }
    }
  }
}

TEST_AT_LEVELS(SingleRateKernels, Level::Sse2, Level::Avx, Level::Avx2);

class SingleRate : public FilterTest {
 protected:
  static void Check(size_t tapCount, int fftOrder, const std::vector<int>& calls) {
    const Signal taps = RandomSignal(tapCount), history = RandomSignal(tapCount, 2);
    const Signal input = RandomSignal(std::reduce(calls.begin(), calls.end()), 3);
    const ExactSignal want = Convolve(taps, history, input);
    for (const bool inPlace : {false, true}) {
      SingleRateFilter filter(level(), taps, history, fftOrder, /*delayPos=*/3);
      EXPECT_LT(RelativeError(FilterInCalls(&filter.state, input, calls, inPlace), want),
                kFilterTolerance)
          << tapCount << " taps, order " << fftOrder << ", in place " << inPlace;
    }
  }
};

TEST_P(SingleRate, DirectFormMatchesTheSum) {
  Check(1, 0, {1, 4, 5, 300});
  // Calls shorter than the filter test the carried history: the call of 300 needs six earlier
  // samples, which come from the calls of 8, 1 and 2 before it.
  Check(7, 0, {9, 8, 1, 2, 300, 3});
  Check(16, 0, {16, 17, 5, 40});
  Check(7, -1, {300, kSingleRateScratch + 300});
}

TEST_P(SingleRate, OverlapSaveAndDirectFormTakeTurns) {
  // Of the 2^7 points, 32 repeat earlier samples, which leaves 96. So 288 is three full blocks,
  // 289 is one output more, and 255 just misses the 256 at which the transform takes over.
  Check(33, 7, {256, 10, 288, 255, 289, 320, 1});  // 96 outputs a block
  Check(33, 9, {256, 3, 480, 481, 40});            // one block or just over
  Check(1, 3, {257, 2});
  Check(8, 4, {300, 2});  // the shortest transform for these taps
}

TEST_P(SingleRate, FiltersInPlaceInChunks) { Check(9, 6, {2 * kSingleRateScratch + 300, 20}); }

TEST_P(SingleRate, OnlyLongBlocksMeetAFailingTransform) {
  SingleRateFilter filter(level(), RandomSignal(5), Signal(5), 5);
  const int32_t chunk = level() >= Level::Avx ? 4224 : 4096;
  Signal x(chunk + 256), y(256);
  filter.plan.spec.kind = 0;
  EXPECT_EQ(Filter(x.data(), y.data(), 255, &filter.state), kOk);
  EXPECT_EQ(Filter(x.data(), y.data(), 256, &filter.state), kWrongKind);
  // In place, the expected status turns on what is left after one chunk: 255 more samples still
  // give kOk, 256 give kWrongKind.
  EXPECT_EQ(Filter(x.data(), x.data(), chunk + 255, &filter.state), kOk);
  EXPECT_EQ(Filter(x.data(), x.data(), chunk + 256, &filter.state), kWrongKind);
  filter.state.fftSpec = nullptr;
  EXPECT_EQ(Filter(x.data(), y.data(), 256, &filter.state), kNullPointer);
}

TEST_AT_EVERY_LEVEL(SingleRate);

}  // namespace
}  // namespace tovrex::dsp
