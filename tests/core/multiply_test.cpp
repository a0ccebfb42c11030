#include "dsp/core/multiply_kernels.h"
#include "dsp/core/operations.h"
#include "dsp/core/vectors.h"
#include "tests/core/fake_processor.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {
namespace {

constexpr ComplexSample kFactor = {0.7f, -1.3f};
constexpr int kOffsets[] = {0, 1, 4, 8, 16, 24};
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Judges each element on its own, so that one bad one cannot hide in a long array.
bool IsProduct(const Signal& got, const Signal& a, const Signal& b) {
  for (size_t k = 0; k < got.size(); ++k) {
    const Exact want = Widen(a[k]) * Widen(b[k]);
    if (!(std::norm(Widen(got[k]) - want) <= 0x1p-45 * std::norm(want))) return false;
  }
  return true;
}

class Multiply : public LevelTest {
 protected:
  ConstantProduct* const byConstant =
      Pick(MultiplyByConstantAt<Level::Sse2>, MultiplyByConstantSse3, MultiplyByConstantSse41,
           MultiplyByConstantAvx, MultiplyByConstantAvx2);
  FloatScaling* const scale =
      Pick(ScaleFloats, ScaleFloatsSse3, ScaleFloatsSse41, ScaleFloatsAvx, ScaleFloatsAvx2);
  CheckedSpectrumProduct* const spectrum =
      Pick(MultiplySpectrumChecked, MultiplySpectrumCheckedSse3, MultiplySpectrumCheckedSse41,
           MultiplySpectrumCheckedAvx, MultiplySpectrumCheckedAvx2);

  bool MultipliesByConstant(const Signal& x, int from, int to) const {
    const Fenced<ComplexSample> src(x, from), dst(x.size(), to);
    return byConstant(src.data(), kFactor, dst.data(), x.size()) == kOk &&
           IsProduct(dst.values(), x, Signal(x.size(), kFactor));
  }

  bool Scales(std::vector<float> x, int offset) const {
    const Fenced array(x, offset);
    for (float& value : x) value *= 0.3f;
    return scale(0.3f, array.data(), x.size()) == kOk && SameBits(array.values(), x);
  }
};
TEST_AT_EVERY_LEVEL(Multiply);

TEST_P(Multiply, ComplexProductsAtEverySizeAndAlignment) {
  for (int n = 1; n <= 45; ++n) {
    const Signal a = RandomSignal(n, 1), b = RandomSignal(n, 2);
    for (const int to : kOffsets) {
      for (const int from : kOffsets) {
        ASSERT_TRUE(MultipliesByConstant(a, from, to)) << n << " " << from << " " << to;
        const Fenced h(a, from), y(b, to);
        ASSERT_EQ(spectrum(h.data(), y.data(), n), kOk);
        ASSERT_TRUE(IsProduct(y.values(), a, b)) << n << " " << from << " " << to;
      }
      const Fenced x(a, to), y(b, to);
      byConstant(x.data(), kFactor, x.data(), n);
      ASSERT_TRUE(IsProduct(x.values(), a, Signal(n, kFactor))) << n << " in place " << to;
      spectrum(y.data(), y.data(), n);
      ASSERT_TRUE(IsProduct(y.values(), b, b)) << n << " in place " << to;
    }
  }
}

TEST_P(Multiply, APowerOfTwoScalesExactly) {
  Signal x = RandomSignal(37), y(37);
  byConstant(x.data(), {0x1p31f, 0}, y.data(), 37);
  for (ComplexSample& value : x) value = {value.re * 0x1p31f, value.im * 0x1p31f};
  EXPECT_TRUE(SameBits(y, x));
}

TEST_P(Multiply, NarrowLevelsStreamLongAlignedProducts) {
  FakeProcessor processor(0);
  const int first = level() == Level::Sse2 ? 4 * 8193 : 4 * 16385;
  const struct {
    int n, from, to;
    bool streams;
  } cases[] = {{first - 1, 0, 0, false},
               {first, 0, 0, true},
               {first + 3, 8, 8, true},
               {first, 8, 0, false},
               {first, 0, 4, false}};
  for (const auto& c : cases) {
    EXPECT_TRUE(MultipliesByConstant(RandomSignal(c.n), c.from, c.to)) << c.n;
    EXPECT_EQ(processor.TakeStreamingRuns(), c.streams && level() < Level::Avx) << c.n;
  }
}

TEST_P(Multiply, ScalesFloatsAtEverySizeAndAlignment) {
  for (int n = 1; n <= 65; ++n) {
    for (int offset = 0; offset < 32; offset += 2) {
      ASSERT_TRUE(Scales(RandomFloats(n), offset)) << n << " " << offset;
    }
  }
  EXPECT_TRUE(Scales(RandomFloats(262144 + 13), 4)) << "with prefetch";
}

TEST_P(Multiply, ScalesOfOneAndZeroDoNotMultiply) {
  const std::vector<uint32_t> signalling(20, 0x7F800001);
  for (const float factor : {1.0f, 0.0f, -0.0f}) {
    const Fenced x(signalling);
    EXPECT_EQ(scale(factor, reinterpret_cast<float*>(x.data()), 20), kOk);
    EXPECT_EQ(x.values(), factor == 1 ? signalling : std::vector<uint32_t>(20));
  }
  float x = 1;
  scale(std::nanf(""), &x, 1);
  EXPECT_TRUE(std::isnan(x));
}

TEST_P(Multiply, RefusesNullBeforeABadSize) {
  const Fenced<ComplexSample> y(1);
  for (const int32_t n : {0, -1}) {
    EXPECT_EQ(byConstant(nullptr, kFactor, y.data(), n), kNullPointer);
    EXPECT_EQ(byConstant(&kFactor, kFactor, nullptr, n), kNullPointer);
    EXPECT_EQ(byConstant(&kFactor, kFactor, y.data(), n), kBadSize);
    EXPECT_EQ(spectrum(nullptr, y.data(), n), kNullPointer);
    EXPECT_EQ(spectrum(&kFactor, nullptr, n), kNullPointer);
    EXPECT_EQ(spectrum(&kFactor, y.data(), n), kBadSize);
    EXPECT_EQ(scale(1, nullptr, n), kNullPointer);
    EXPECT_EQ(scale(1, &y[0].re, n), kBadSize);
  }
  EXPECT_TRUE(y.untouched());
}

TEST_P(Multiply, OnlyWideLevelsSpreadAnInfiniteImaginaryPart) {
  ComplexSample x = {1, 1};
  byConstant(&x, {1, kInfinity}, &x, 1);
  EXPECT_EQ(std::isnan(x.re), level() >= Level::Avx);
}

class WideMultiply : public Multiply {};
TEST_AT_LEVELS(WideMultiply, Level::Avx, Level::Avx2);

TEST_P(WideMultiply, OverlappingArraysGoOneElementAfterAnother) {
  // An overlap of one element shows only where a single step would take the whole array.
  for (const int n : {8, 40}) {
    for (int distance = -n; distance <= n; ++distance) {
      const int to = n, from = to - distance;
      Signal want(3 * n, {2, 0});
      const Fenced x(want), y(want);
      for (int k = 0; k < n; ++k) want[to + k].re = 2 * want[from + k].re;
      byConstant(&x[from], {2, 0}, &x[to], n);
      EXPECT_TRUE(SameBits(x.values(), want)) << n << " " << distance;
      spectrum(&y[from], &y[to], n);
      EXPECT_TRUE(SameBits(y.values(), want)) << n << " " << distance;
    }
  }
}

class ArrayProduct : public LevelTest {};
TEST_AT_LEVELS(ArrayProduct, Level::Sse3);

TEST_P(ArrayProduct, MultipliesAtEverySizeAndAlignment) {
  for (int n = 1; n <= 13; ++n) {
    const Signal x = RandomSignal(n, 1), y = RandomSignal(n, 2);
    for (int offsets = 0; offsets < 27; ++offsets) {
      const Fenced<ComplexSample> a(x, offsets % 3 * 4), b(y, offsets / 3 % 3 * 4);
      const Fenced<ComplexSample> dst(n, offsets / 9 * 4);
      MultiplyComplexArrays(a.data(), b.data(), dst.data(), n);
      ASSERT_TRUE(IsProduct(dst.values(), x, y)) << n << " " << offsets;
    }
  }
}

}  // namespace
}  // namespace tovrex::dsp
