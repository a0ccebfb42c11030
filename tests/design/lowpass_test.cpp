/*
 * Checks the low-pass designs at each instruction-set level against a windowed sinc worked out tap
 * by tap from its formula. The fixture picks the design function for the level, and one helper
 * runs it into a fenced array and compares values, symmetry and gain. The tests feed that helper a
 * grid of lengths, cutoffs and windows, then cutoffs just below a limit. The last one checks that
 * refused calls and a failed allocation leave the output alone.
 */
#include <numeric>

#include "tests/design/formulas.h"
#include "tests/support/allocator_spy.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {
namespace {

// The centre is (n - 1) / 2: for n = 5, tap 2 has m = 0 and takes the limit 2 * cutoff instead of
// 0 / 0, while for n = 6 the centre is 2.5 and m is never 0. Dividing by the absolute sum keeps
// the signs of the taps.
std::vector<double> WindowedSinc(double cutoff, int n, int window, bool normalise) {
  std::vector<double> taps = Tabulate(n, [&](int k) {
    const double m = k - (n - 1) / 2.0;
    const double ideal = m == 0 ? 2 * cutoff : std::sin(2 * kPi * cutoff * m) / (kPi * m);
    return ideal * WindowWeight(window, n, k);
  });
  const double gain = normalise ? std::abs(std::accumulate(taps.begin(), taps.end(), 0.0)) : 1;
  for (double& tap : taps) tap /= gain;
  return taps;
}

class Lowpass : public LevelTest {
 protected:
  LowpassDesign* const design = Pick(DesignLowpassAt<Level::Sse2>, DesignLowpassSse3,
                                     DesignLowpassSse41, DesignLowpassAvx, DesignLowpassAvx2);

  void ExpectWindowedSinc(double cutoff, int n, int window, int normalise) {
    SCOPED_TRACE(testing::Message() << "cutoff " << cutoff << ", " << n << " taps, window "
                                    << window << ", normalise " << normalise);
    const AllocatorSpy spy;
    const Fenced<double> taps(n, 8 * (n % 3));
    ASSERT_EQ(design(cutoff, taps.data(), n, window, normalise), kOk);
    const std::vector<double> got = taps.values();
    EXPECT_LT(WorstError(got, WindowedSinc(cutoff, n, window, normalise)), RecurrenceTolerance(n));
    EXPECT_TRUE(SameBits(got, {got.rbegin(), got.rend()}));
    if (normalise) {
      EXPECT_NEAR(std::accumulate(got.begin(), got.end(), 0.0), 1, 1e-14);
    } else if (n % 2) {
      // The window must leave the middle tap exactly as it is: n = 5 checks tap 2.
      EXPECT_EQ(got[n / 2], 2 * cutoff);
    }
  }
};
TEST_AT_EVERY_LEVEL(Lowpass);

TEST_P(Lowpass, IsTheWindowedSinc) {
  for (const int n : {5, 6, 7, 8, 9, 22, 255, 256, 1027}) {
    for (const double cutoff : {0.1, 0.23, 0.25, 0.49}) {
      for (int window = -1; window <= 4; ++window) {
        // Any nonzero value asks for normalising, hence the -2.
        for (const int normalise : {0, -2}) ExpectWindowedSinc(cutoff, n, window, normalise);
      }
    }
  }
}

TEST_P(Lowpass, TakesCutoffsWhosePhaseRoundsToAWholeTurn) {
  for (const auto& [bound, n] : {std::pair{0.25, 31}, {0.5, 32}}) {
    double cutoff = bound;
    for (int below = 0; below < 4; ++below) {
      // Stepping before the first use leaves out the bound itself, as a cutoff of 0.5 is refused.
      cutoff = std::nextafter(cutoff, 0.0);
      // Leaves other sines in the block that the next design is likely to be given.
      ExpectWindowedSinc(0.1, n, kHamming, 0);
      ExpectWindowedSinc(cutoff, n, kHamming, 0);
    }
  }
}

TEST_P(Lowpass, WritesNothingWhenItFails) {
  const AllocatorSpy spy(1);
  const Fenced<double> taps(8);
  // The cutoff and the length are bad too, so the null check has to come first.
  EXPECT_EQ(design(0.5, nullptr, 4, kHann, 1), kNullPointer);
  for (const int n : {4, 0, -8}) EXPECT_EQ(design(0.2, taps.data(), n, kHann, 1), kBadSize) << n;
  for (const double cutoff : {0.0, -0.1, 0.5, kNan}) {
    EXPECT_EQ(design(cutoff, taps.data(), 8, kHann, 1), kBadSize) << cutoff;
  }
  // The refused calls must not use up the failing request, which is meant for the valid call
  // below.
  EXPECT_EQ(spy.requests, 0);
  EXPECT_EQ(design(0.2, taps.data(), 8, kHann, 1), kNullPointer) << "no memory";
  EXPECT_TRUE(taps.untouched());
}

}  // namespace
}  // namespace tovrex::dsp
