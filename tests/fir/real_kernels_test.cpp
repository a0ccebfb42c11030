/*
 * Compares the kernels for real samples with sums worked out in double precision. Each test makes
 * random taps and samples, has Dot compute the wanted outputs, runs one kernel and hands its
 * outputs to Matches. The kernels write into Fenced arrays, so a stray write fails the test and an
 * output left unwritten shows up as a NaN. The quad, stride and offset tests also check the
 * position that the kernel returns.
 */
#include "dsp/fir/real_kernels.h"

#include "tests/support/fenced.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {
namespace {

// Every remainder modulo 8 occurs, as do the counts below 4, for which the stride and offset tests
// lay out their taps differently.
constexpr int kTapCounts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 23};

/// The sum of x[k] * taps[k * step].
double Dot(const float* x, const float* taps, int tapCount, int step = 1) {
  double sum = 0;
  // A product of two floats is exact in double, so only the additions round.
  for (int k = 0; k < tapCount; ++k) sum += double{x[k]} * taps[k * step];
  return sum;
}

/// An absolute bound, because a lone output may be near zero.
testing::AssertionResult Matches(const Fenced<float>& y, const std::vector<double>& want) {
  const std::vector<float> got = y.values();
  for (size_t i = 0; i < got.size(); ++i) {
    // A NaN fails this comparison, so an output left unwritten is reported.
    if (std::abs(got[i] - want.at(i)) < 2e-6) continue;
    return testing::AssertionFailure() << "output " << i << " is " << got[i] << ", not " << want[i];
  }
  return testing::AssertionSuccess();
}

TEST(RealKernels, StepFiltersAStream) {
  for (const int tapCount : kTapCounts) {
    const int n = 3 * tapCount + 1;
    const Fenced<float> taps(RandomFloats(tapCount)), ring(std::vector<float>(2 * tapCount)), y(n);
    std::vector<float> x = RandomFloats(n, 2);
    // These zeros stand for the cleared delay line, so the window of output i starts at x[i] and
    // its newest sample is x[i + tapCount - 1].
    x.insert(x.begin(), tapCount - 1, 0);
    FirState state{};
    state.tapCount = tapCount;
    state.tapsReversed = reinterpret_cast<ComplexSample*>(taps.data());
    state.delayLine = reinterpret_cast<ComplexSample*>(ring.data());
    std::vector<double> want;
    for (int i = 0; i < n; ++i) {
      FirStepReal(&state, x[i + tapCount - 1], y.data() + i);
      want.push_back(Dot(&x[i], taps.data(), tapCount));
    }
    EXPECT_TRUE(Matches(y, want)) << tapCount << " taps";
    EXPECT_EQ(state.delayPos, n % tapCount);
  }
}

TEST(RealKernels, DirectMatchesTheSumAtEveryCountAndAlignment) {
  for (const int tapCount : kTapCounts) {
    const std::vector<float> taps = RandomFloats(tapCount);
    const Fenced<float> rows(4 * tapCount);
    for (int i = 0; i < 4 * tapCount; ++i) rows[i] = taps[i / 4];
    for (const int n : {0, 1, 2, 3, 4, 7, 8, 13, 16, 31, 47}) {
      const std::vector<float> window = RandomFloats(n + tapCount - 1, 2);
      std::vector<double> want(n);
      // The rows hold the taps in natural order, each four times, so the oldest sample of a window
      // meets the last tap.
      for (int i = 0; i < n; ++i) want[i] = Dot(&window[i], &taps.back(), tapCount, -1);
      for (const size_t xOffset : {0, 4, 8, 12}) {
        for (const size_t yOffset : {0, 2, 4, 8, 12}) {
          const Fenced<float> x(window, xOffset), y(n, yOffset);
          FirKernelRealDirect(rows.data(), x.data(), y.data(), n, tapCount);
          ASSERT_TRUE(Matches(y, want))
              << tapCount << " taps, " << n << " outputs, offsets " << xOffset << " " << yOffset;
        }
      }
    }
  }
}

TEST(RealKernels, QuadFollowsItsSteps) {
  const int32_t steps[] = {1, 0, 3, -1};
  // The first three steps are each added before a group of four outputs, the fourth after the
  // third group: 2 + 1 = 3, 3 + 0 = 3, 3 + 3 = 6, then 6 - 1 = 5 and 5 + 1 = 6 again. So 24
  // outputs end at 9 - 1 = 8, and 28 at 8 + 1 = 9.
  const int windows[] = {3, 3, 6, 6, 6, 9, 9};  // from position 2
  for (const int tapCount : kTapCounts) {
    const Fenced<float> rows(RandomFloats(3 * 4 * tapCount));
    const Fenced<float> x(RandomFloats(9 + tapCount, 2), 4);
    for (const auto& [count, end] : {std::pair{0, 2}, {24, 8}, {28, 9}}) {
      const Fenced<float> y(count, 4);
      std::vector<double> want(count);
      for (int i = 0; i < count; ++i) {
        want[i] = Dot(&x[windows[i / 4]], &rows[i / 4 % 3 * 4 * tapCount + i % 4], tapCount, 4);
      }
      EXPECT_EQ(
          FirKernelRealQuad(rows.data(), x.data(), y.data(), count, steps, steps + 3, 2, tapCount),
          end);
      EXPECT_TRUE(Matches(y, want)) << tapCount << " taps";
    }
  }
}

TEST(RealKernels, StrideSpacesItsWindows) {
  for (const int tapCount : kTapCounts) {
    // Short filters take four sets of taps in turn, output i using set i % 4. From 4 taps on, one
    // set serves all outputs.
    const int sets = tapCount < 4 ? 4 : 1;
    const Fenced<float> taps(RandomFloats(sets * tapCount));
    for (const auto& [count, stride] : {std::pair{0, 1}, {4, 1}, {12, 3}}) {
      const Fenced<float> x(RandomFloats(2 + (count - 1) * stride + tapCount, 2), 4), y(count, 4);
      std::vector<double> want(count);
      for (int i = 0; i < count; ++i) {
        want[i] = Dot(&x[2 + i * stride], &taps[i % sets * tapCount], tapCount);
      }
      EXPECT_EQ(FirKernelRealStride(taps.data(), x.data(), y.data(), count, 2, tapCount, stride),
                2 + count * stride);
      EXPECT_TRUE(Matches(y, want)) << tapCount << " taps";
    }
  }
}

TEST(RealKernels, OffsetsFollowTheirTable) {
  const int32_t offsets[] = {-2, 0, 0, 5, 1, 3, 2, 4, 6};
  for (const int tapCount : kTapCounts) {
    // The entry after the period says how far the position moves in a full period. With a period
    // of 5 it moves by 3, so 14 outputs return 2 + 2 * 3 = 8: the four left over do not move it.
    const int period = tapCount < 4 ? 8 : 5, advance = offsets[period];
    const Fenced<float> taps(RandomFloats(period * tapCount), 4);
    const Fenced<float> x(RandomFloats(2 + 2 * advance + 5 + tapCount, 2), 4);
    for (const int count : {0, 2 * period, 2 * period + 4}) {
      const Fenced<float> y(count, 4);
      std::vector<double> want(count);
      for (int i = 0; i < count; ++i) {
        want[i] = Dot(&x[2 + i / period * advance + offsets[i % period]],
                      &taps[i % period * tapCount], tapCount);
      }
      EXPECT_EQ(FirKernelRealOffsets(taps.data(), x.data(), y.data(), count, offsets,
                                     offsets + period, 2, tapCount),
                2 + count / period * advance);
      EXPECT_TRUE(Matches(y, want)) << tapCount << " taps";
    }
  }
}

}  // namespace
}  // namespace tovrex::dsp
