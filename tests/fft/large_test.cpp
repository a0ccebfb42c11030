// The largest orders, on an input whose transform is known in closed form.

#include "dsp/fft/large.h"

#include <cstdio>

#include "tests/fft/reference.h"

namespace tovrex::dsp {
namespace {

class Large : public LevelTest {
 protected:
  /// The chirp e^(pi i (m^2 + 2 s m) / N) has the transform sqrt(N) e^(pi i (1/4 - (k - s)^2 / N)),
  /// and -k in place of k going back. It fills every point on both sides.
  double ChirpError(int order, Direction d, bool inPlace) const {
    constexpr uint64_t kShift = 12345;
    const size_t n = size_t{1} << order;
    const Roots root(order + 1);
    AlignedVector<ComplexSample> x(n), apart(inPlace ? 0 : n);
    ComplexSample* y = inPlace ? x.data() : apart.data();
    for (uint64_t m = 0; m < n; ++m) {
      const Exact value = root(-m * (m + 2 * kShift));
      x[m] = {static_cast<float>(value.real()), static_cast<float>(value.imag())};
    }

    FftPlan plan(level(), order);
    (d == Direction::Forward ? plan.spec.scaleForward : plan.spec.scaleInverse) = 1;
    plan.spec.scaleFactor = 0.5f;
    const Fenced<char> work(plan.spec.workSize);
    EXPECT_EQ(DriverOf(level())[d](x.data(), y, &plan.spec, work.data()), kOk);

    const Exact gain = std::polar(0.5 * std::sqrt(n), std::numbers::pi / 4);
    double error = 0;
    for (uint64_t k = 0; k < n; ++k) {
      const uint64_t offset = (d == Direction::Forward ? k : -k) - kShift;
      error += std::norm(Widen(y[k]) - gain * root(offset * offset));
    }
    return std::sqrt(error / n / std::norm(gain));
  }
};
TEST_AT_EVERY_LEVEL(Large);

// Also for the orders that are too large to run here.
TEST_P(Large, SplitTablesAreThoseThatRecordsAreBuiltFor) {
  const int32_t* rowBits = Pick(LargeFftRowBits, LargeFftRowBitsSse3, LargeFftRowBitsSse41,
                                LargeFftRowBitsAvx, LargeFftRowBitsAvx2);
  const int32_t* columnBits =
      Pick(LargeFftColumnBits, LargeFftColumnBitsSse3, LargeFftColumnBitsSse41,
           LargeFftColumnBitsAvx, LargeFftColumnBitsAvx2);
  for (int i = 0; i < std::ssize(LargeFftRowBits); ++i) {
    const int order = 16 + i;
    EXPECT_EQ(rowBits[i], CutOf(level(), order).rowBits) << order;
    EXPECT_EQ(columnBits[i], CutOf(level(), order).columnBits) << order;
  }
}

TEST_P(Large, EachWayOfCuttingTheArray) {
#if defined(_WIN32)
  const int first = Pick(17, 17, 18, 19, 19), last = first;
#elif defined(__SANITIZE_ADDRESS__)
  const int first = 20, last = 21;
#else
  const int first = 21, last = Pick(23, 23, 25, 23, 23);  // SSE4.1 has its longest rows at 25
#endif
  for (int order = first; order <= last; ++order) {
    EXPECT_LT(ChirpError(order, Direction::Forward, false), kTolerance) << order;
    EXPECT_LT(ChirpError(order, Direction::Inverse, true), kTolerance) << order;
  }
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)
TEST_P(Large, FirstOrderWhoseRowsAreCutAgain) {
  for (Direction d : kDirections) {
    EXPECT_LT(ChirpError(Pick(24, 24, 26, 27, 27), d, true), kTolerance);
  }
}

// Takes 13 GiB and some minutes: run it with --gtest_also_run_disabled_tests.
TEST_P(Large, DISABLED_UpToOrder30) {
  for (int order = 24; order <= 30; ++order) {
    const double error = ChirpError(order, Direction::Forward, true);
    std::printf("order %d: relative error %.3g\n", order, error);
    EXPECT_LT(error, kTolerance);
  }
}
#endif

}  // namespace
}  // namespace tovrex::dsp
