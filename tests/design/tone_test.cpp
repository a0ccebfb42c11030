/*
 * Checks the tone generators at each instruction-set level against a cosine computed sample by
 * sample. Most of the accuracy work goes through one fixture method, which generates a tone,
 * checks the phase handed back and returns the worst error for the test to bound. The other tests
 * feed a returned phase into a second call and pin down the order in which bad arguments are
 * reported.
 */
#include "dsp/design/tone.h"

#include "tests/design/formulas.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"

namespace tovrex::dsp {
namespace {

class Tone : public LevelTest {
 protected:
  static constexpr double kMagnitude = 0.75;
  static constexpr double kPhase = 1.25;

  ToneGenerator* const generate =
      Pick(ToneCosine, ToneCosineSse3, ToneCosineSse41, ToneCosineAvx, ToneCosineAvx2);

  /// How far a tone that starts `offset` bytes past an aligned address is from the cosine.
  double Error(int n, double frequency, int hint, size_t offset = 0) {
    const Fenced<double> tone(n, offset);
    double phase = kPhase;
    EXPECT_EQ(generate(tone.data(), n, kMagnitude, frequency, &phase, hint), kOk);
    const auto angle = [&](int k) { return 2 * kPi * frequency * k + kPhase; };
    // The phase handed back is that of sample n, the first one not written, reduced to one turn.
    // The tolerance grows with the length, from 2e-15 at n = 1.
    EXPECT_NEAR(phase, std::fmod(angle(n), 2 * kPi), 1e-15 * (n + 1));
    return WorstError(tone.values(),
                      Tabulate(n, [&](int k) { return kMagnitude * std::cos(angle(k)); }));
  }
};
TEST_AT_EVERY_LEVEL(Tone);

TEST_P(Tone, IsTheCosineAndHandsBackTheNextPhase) {
  for (const int hint : {kToneInBlocks, kTonePlain}) {
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 2048, 2049, 2057, 5000}) {
      // An offset of 4 bytes is half a double, so the array is not even aligned for its own
      // elements.
      for (const size_t offset : {0, 4, 8}) {
        for (const double frequency : {0.0, 0.013, 0.37}) {
          EXPECT_LT(Error(n, frequency, hint, offset), 5e-15 * n)
              << "hint " << hint << ", n " << n << ", offset " << offset << ", f " << frequency;
        }
      }
    }
  }
}

TEST_P(Tone, OnlyBlockModeBoundsTheErrorOfALongSlowTone) {
  // The bound is the one for 2048 samples, although the tone has 100,000 and covers only a tenth
  // of a turn. The other hints must exceed it, which shows that they do not run in blocks.
  const double bound = RecurrenceTolerance(2048);
  EXPECT_LT(Error(100'000, 1e-6, kToneInBlocks), bound);
  for (const int hint : {0, 2}) EXPECT_GT(Error(100'000, 1e-6, hint), bound);
}

TEST_P(Tone, HandsBackAPhaseThatItAccepts) {
  // These tones end on a whole turn, give or take a rounding.
  for (int period = 3; period < 20; ++period) {
    for (int n = period; n < 50 * period; n += period) {
      std::vector<double> tone(n);
      double phase = 0;
      ASSERT_EQ(generate(tone.data(), n, 1, 1.0 / period, &phase, kTonePlain), kOk);
      // Overwrites tone[0] with the sample that follows the tone. A phase rounded to 2 pi or to
      // just below 0 would be refused here.
      ASSERT_EQ(generate(tone.data(), 1, 1, 1.0 / period, &phase, kTonePlain), kOk) << n;
      EXPECT_NEAR(tone[0], 1, 1e-15);
    }
  }
}

TEST_P(Tone, ChecksItsArgumentsInOrder) {
  const Fenced<double> tone(4);
  // The output is valid, so the null reported is the phase pointer, ahead of three other bad
  // arguments.
  EXPECT_EQ(generate(tone.data(), 0, 0, -1, nullptr, kTonePlain), kNullPointer);
  for (double phase : {-0.1, 2 * kPi, kNan}) {
    for (const double magnitude : {0.0, -1.0, kNan}) {
      // Each call below still has every later argument wrong, so the code returned shows which
      // check comes first: magnitude, frequency, phase, output pointer, then length.
      EXPECT_EQ(generate(nullptr, 0, magnitude, -1, &phase, kTonePlain), kBadToneMagnitude);
    }
    for (const double frequency : {-0.1, 0.5, kNan}) {
      EXPECT_EQ(generate(nullptr, 0, 1, frequency, &phase, kTonePlain), kBadToneFrequency);
    }
    EXPECT_EQ(generate(nullptr, 0, 1, 0.1, &phase, kTonePlain), kBadTonePhase);
  }
  double phase = kPhase;
  EXPECT_EQ(generate(nullptr, 0, 1, 0.1, &phase, kTonePlain), kNullPointer);
  for (const int n : {0, -1}) {
    EXPECT_EQ(generate(tone.data(), n, 1, 0.1, &phase, kTonePlain), kBadSize);
  }
  EXPECT_EQ(phase, kPhase);
  EXPECT_TRUE(tone.untouched());
}

}  // namespace
}  // namespace tovrex::dsp
