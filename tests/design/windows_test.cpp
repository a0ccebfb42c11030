/*
 * Checks the window functions at each instruction-set level, and the cores beneath them, against
 * weights computed from their formulas. Everything but the refusals and the long Blackman run goes
 * through one routine, which multiplies random input by a window at many lengths and alignments
 * and compares the products. The public entries reach it through a table in the fixture and work
 * in place. The cores reach it through an adapter that derives from the length the end pointers
 * and cosine constants that they expect from their caller.
 */
#include "dsp/design/windows.h"

#include <functional>

#include "dsp/design/window_cores.h"
#include "tests/design/formulas.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {
namespace {

// The formula and the functions under test must be given the same value, so both read it from
// here.
constexpr double kAlpha = -0.16;

// Every remainder of the vector loops, and both sides of each length at which the loop changes.
constexpr int kLengths[] = {3,  4,  5,  6,   7,   8,   9,   18,  19,   20,   22,
                            25, 26, 27, 224, 225, 226, 228, 231, 1025, 1026, 1029};

using Formula = std::function<double(int n, int k)>;

// Binds the kind and leaves a function of length and index, the shape that the comparison takes.
Formula FormulaOf(WindowKind kind) { return std::bind_front(WindowWeight, kind); }
const Formula kBlackman = std::bind_front(BlackmanWeight, kAlpha);

/// Runs `apply(src, dst, n)` over elements of `parts` doubles, at every length and alignment.
void ExpectWindow(const char* name, const Formula& formula, int parts, bool inPlace,
                  const std::function<void(const double*, double*, int)>& apply, int shortest = 3) {
  for (const int n : kLengths) {
    // A length below the shortest would be refused rather than computed, such as 3 for
    // BlackmanOpt.
    if (n < shortest) continue;
    const std::vector<float> random = RandomFloats(n * parts);
    const std::vector<double> input(random.begin(), random.end());
    // Both halves of a complex element get the same weight: with 2 parts, doubles 4 and 5 belong
    // to element 2.
    const auto want = Tabulate(n * parts, [&](int i) { return input[i] * formula(n, i / parts); });
    for (const size_t offset : {0, 8, 16, 24}) {
      SCOPED_TRACE(testing::Message() << name << ", n " << n << ", offset " << offset);
      // Offsets 0, 8, 16 and 24 of the source go with 0, 0, 8 and 8 of the separate output, so the
      // pair meets all four combinations of alignment modulo 16.
      const Fenced<double> src(input, offset), apart(input.size(), offset / 16 * 8);
      const Fenced<double>& dst = inPlace ? src : apart;
      apply(src.data(), dst.data(), n);
      EXPECT_LT(WorstError(dst.values(), want), RecurrenceTolerance(n / 2));
      // Out of place, the source must come through unchanged; in place it holds the result, so
      // there is nothing to compare.
      EXPECT_TRUE(inPlace || src.values() == input);
      // The middle weight of an odd length is 1 and must leave no rounding: n = 5 with 2 parts
      // compares double 4, the first half of element 2.
      EXPECT_TRUE(n % 2 == 0 || dst[n / 2 * parts] == input[n / 2 * parts]);
    }
  }
}

class Windows : public LevelTest {
 protected:
  Window* const bartlett = Pick(WindowBartlett, WindowBartlettSse3, WindowBartlettSse41,
                                WindowBartlettAvx, WindowBartlettAvx2);
  Window* const hamming = Pick(WindowHamming, WindowHammingSse3, WindowHammingSse41,
                               WindowHammingAvx, WindowHammingAvx2);
  Window* const hann =
      Pick(WindowHann, WindowHannSse3, WindowHannSse41, WindowHannAvx, WindowHannAvx2);
  Window* const blackmanOpt = Pick(WindowBlackmanOpt, WindowBlackmanOptSse3, WindowBlackmanOptSse41,
                                   WindowBlackmanOptAvx, WindowBlackmanOptAvx2);
  ParametricWindow* const blackman = Pick(WindowBlackman, WindowBlackmanSse3, WindowBlackmanSse41,
                                          WindowBlackmanAvx, WindowBlackmanAvx2);

  // Must stay below the function pointers, because members are initialised in order of declaration
  // and the table copies them.
  const struct {
    const char* name;
    std::function<Window> apply;
    Formula formula;
    int shortest;
  } entries[5] = {
      {"Bartlett", bartlett, FormulaOf(kBartlett), 3},
      {"Hamming", hamming, FormulaOf(kHamming), 3},
      {"Hann", hann, FormulaOf(kHann), 3},
      {"BlackmanOpt", blackmanOpt, FormulaOf(kBlackmanOpt), 4},
      {"Blackman", [this](double* taps, int n) { return blackman(taps, n, kAlpha); }, kBlackman, 3},
  };
};
TEST_AT_EVERY_LEVEL(Windows);

TEST_P(Windows, FollowTheirFormulas) {
  for (const auto& entry : entries) {
    // The source is ignored because in place it is the same array as the output.
    const auto apply = [&](auto, double* taps, int n) { EXPECT_EQ(entry.apply(taps, n), kOk); };
    ExpectWindow(entry.name, entry.formula, 1, true, apply, entry.shortest);
  }
}

TEST_P(Windows, RefuseNullAndShortArrays) {
  const Fenced<double> taps(3);
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.apply(nullptr, 8), kNullPointer);
    // With both arguments bad, BlackmanOpt reports the length and the others the null pointer.
    EXPECT_EQ(entry.apply(nullptr, 2), entry.shortest == 4 ? kBadSize : kNullPointer);
    // One below the limit: 3 for BlackmanOpt and 2 for the rest.
    EXPECT_EQ(entry.apply(taps.data(), entry.shortest - 1), kBadSize);
  }
  EXPECT_TRUE(taps.untouched());
}

/// What a core is called with.
template <class T>
struct Call {
  const T* src;
  T* dst;
  int n;
  // The members from here on are computed from the three above, so they must stay below them and n
  // must exceed 1. For n = 5 the angle step is a quarter turn: cosine and s1 are 0 up to rounding,
  // s2 is -2 and step is 0.5.
  const T* srcLast = src + n - 1;
  T* dstLast = dst + n - 1;
  double cosine = std::cos(2 * kPi / (n - 1));
  // The multiplier of the recurrence cos((k + 1)a) = 2 cos(a) cos(ka) - cos((k - 1)a); s2 is the
  // same for twice the angle.
  double s1 = 2 * cosine;
  double s2 = 2 * std::cos(4 * kPi / (n - 1));
  double step = 2.0 / (n - 1);
};

constexpr bool kInPlace = true, kApart = false;

template <class T>
void ExpectCore(const char* name, const Formula& formula, bool inPlace, auto core) {
  // The comparison works in doubles, so a complex element counts as 2 parts while n stays a number
  // of elements.
  ExpectWindow(name, formula, sizeof(T) / 8, inPlace, [&](const double* src, double* dst, int n) {
    core(Call<T>{reinterpret_cast<const T*>(src), reinterpret_cast<T*>(dst), n});
  });
}

// The entries cover the real cores in place.

void ExpectCosineCores(WindowKind kind, double amplitude, CosineCoreCopy copy,
                       CosineCoreComplex complex, CosineCoreComplexCopy complexCopy) {
  ExpectCore<double>("copy", FormulaOf(kind), kApart, [&](auto c) {
    copy(c.src, c.srcLast, c.dst, c.dstLast, c.n, c.s2, amplitude * c.cosine, c.s1);
  });
  ExpectCore<ComplexDouble>("complex", FormulaOf(kind), kInPlace, [&](auto c) {
    // This core takes the number of pairs, 3 for n = 7, where the copying ones take the full
    // length. It also takes s1 before the scaled cosine, and as both are doubles the compiler
    // would not notice a swap.
    complex(c.dst, c.dstLast, c.n / 2, c.s1, amplitude * c.cosine);
  });
  ExpectCore<ComplexDouble>("complex copy", FormulaOf(kind), kApart, [&](auto c) {
    complexCopy(c.src, c.srcLast, c.dst, c.dstLast, c.n, amplitude * c.cosine, c.s1);
  });
}

TEST(WindowCores, Hamming) {
  // 0.46 is the factor of the cosine in the Hamming window, 0.54 - 0.46 cos.
  ExpectCosineCores(kHamming, 0.46, HammingCoreCopy, HammingCoreComplex, HammingCoreComplexCopy);
}

TEST(WindowCores, Hann) {
  ExpectCosineCores(kHann, 0.5, HannCoreCopy, HannCoreComplex, HannCoreComplexCopy);
}

TEST(WindowCores, Bartlett) {
  ExpectCore<double>("copy", FormulaOf(kBartlett), kApart, [](auto c) {
    BartlettCoreCopy(c.src, c.srcLast, c.dst, c.dstLast, c.n, c.step);
  });
  ExpectCore<ComplexDouble>("complex", FormulaOf(kBartlett), kInPlace,
                            [](auto c) { BartlettCoreComplex(c.dst, c.dstLast, c.n / 2, c.step); });
  ExpectCore<ComplexDouble>("complex copy", FormulaOf(kBartlett), kApart, [](auto c) {
    BartlettCoreComplexCopy(c.src, c.srcLast, c.dst, c.dstLast, c.n, c.step);
  });
}

TEST(WindowCores, Blackman) {
  ExpectCore<double>("copy", kBlackman, kApart, [](auto c) {
    BlackmanCore(c.src, c.srcLast, c.dst, c.dstLast, c.n, kAlpha, c.cosine / 2, c.s1, c.s2);
  });
  for (const bool inPlace : {kInPlace, kApart}) {
    // The NaN stands in the place of s2: a core that used it would spoil its results, so this
    // shows that the complex one does not.
    ExpectCore<ComplexDouble>("complex", kBlackman, inPlace, [](auto c) {
      BlackmanCoreComplex(c.src, c.srcLast, c.dst, c.dstLast, c.n, kAlpha, c.cosine / 2, c.s1,
                          kNan);
    });
  }
}

TEST(WindowCores, LongBlackmanRunsInExtendedPrecision) {
  // Volatile keeps the sum from being folded by the compiler, so it is rounded as the running unit
  // is set. Extended precision can hold 1 + 2^-60, double precision cannot.
  const volatile long double one = 1;
  if (one + 0x1p-60L == one) GTEST_SKIP() << "the x87 unit rounds to double precision";

  // With an input of ones the output is the window itself, and an alpha of 0 reduces Blackman to
  // 0.5 - 0.5 cos.
  std::vector<double> taps(1026, 1);
  const Call<double> c{taps.data(), taps.data(), 1026};
  BlackmanCore(c.src, c.srcLast, c.dst, c.dstLast, c.n, 0, c.cosine / 2, c.s1, c.s2);
  // The angle that the rounded s1 stands for, so that only the recurrence's own error is left.
  const long double angle = 2 * std::asin(std::sqrt(2.0L - c.s1) / 2);
  // As s1 is 2 cos(a), 2 - s1 is 4 sin^2(a / 2), which gives the angle above. Only the first half
  // of the window is worked out.
  const auto want = Tabulate(c.n / 2, [&](int k) { return 0.5 - 0.5 * std::cos(k * angle); });
  EXPECT_LT(WorstError(taps, want), 1e-15);
}

}  // namespace
}  // namespace tovrex::dsp
