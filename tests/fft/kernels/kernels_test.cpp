#include "dsp/fft/kernels/table.h"
#include "tests/fft/kernels/model.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"

namespace tovrex::dsp {
namespace {

static_assert(KernelGroupStart(Level::Sse2, Direction::Forward, true) == 6);
static_assert(KernelGroupStart(Level::Sse41, Direction::Inverse, false) == 60);
static_assert(KernelGroupStart(Level::Avx, Direction::Inverse, false) == 86);
static_assert(KernelGroupStart(Level::Avx2, Direction::Inverse, true) == 121);

/// Not a power of two, so that the place of the scale shows in the result.
constexpr float kScale = 0.3f;

/// One entry of the table, and what it should compute.
struct Kernel {
  FftKernelEntry entry;
  size_t n;
  bool inverse, scaled;

  float scale() const { return scaled ? kScale : 1; }

  void operator()(const ComplexSample* src, ComplexSample* dst) const {
    if (scaled) {
      entry.scaled(src, dst, kScale);
    } else {
      entry.plain(src, dst);
    }
  }

  Signal operator()(const Signal& x, size_t srcOffset = 0, size_t dstOffset = 0) const {
    const Fenced<ComplexSample> src(x, srcOffset), dst(n, dstOffset);
    (*this)(src.data(), dst.data());
    EXPECT_TRUE(SameBits(src.values(), x));
    return dst.values();
  }
};

class FftKernels : public LevelTest {
 protected:
  static void ForEachKernel(void (*check)(const Kernel&)) {
    int index = Pick(0, 24, 48, 72, 100);
    for (int group = 0; group < 4; ++group) {
      for (size_t n = 1; n <= (IsWide(level()) ? 64 : 32); n *= 2, ++index) {
        SCOPED_TRACE(testing::Message() << "entry " << index << ", " << n << " points");
        check({FftKernelTable[index], n, group >= 2, group % 2 == 1});
      }
    }
  }
};

Signal Conjugate(Signal x) {
  for (ComplexSample& value : x) value.im = -value.im;
  return x;
}

TEST_P(FftKernels, MatchTheDefiningSum) {
  ForEachKernel([](const Kernel& kernel) {
    const Signal x = RandomSignal(kernel.n);
    const double step = (kernel.inverse ? 2 : -2) * std::numbers::pi / kernel.n;
    ExactSignal want(kernel.n);
    for (size_t k = 0; k < kernel.n; ++k) {
      for (size_t m = 0; m < kernel.n; ++m) {
        want[k] += Widen(x[m]) * std::polar<double>(kernel.scale(), step * (m * k));
      }
    }
    EXPECT_LT(RelativeError(kernel(x), want), 3e-7);
  });
}

// The signs of zeros apart, the model is the same for all levels but for the scale and the fused
// products. Going back by the conjugate of its forward transform also ties the directions together.
TEST_P(FftKernels, RoundLikeTheModel) {
  ForEachKernel([](const Kernel& kernel) {
    const KernelModel model{level()};
    for (unsigned seed = 1; seed <= 8; ++seed) {
      const Signal x = RandomSignal(kernel.n, seed) * 0.7f;  // fills the mantissas, so sums round
      const Signal want = kernel.inverse ? Conjugate(model(Conjugate(x), kernel.scale()))
                                         : model(x, kernel.scale());
      EXPECT_TRUE(SameBits(kernel(x), want));
    }
  });
}

// Each sum is -0 only if both its terms are, so few outputs are and it takes many inputs to see.
TEST_P(FftKernels, GiveZerosTheSignsOfTheModel) {
  ForEachKernel([](const Kernel& kernel) {
    const KernelModel model{level(), kernel.inverse};
    for (unsigned seed = 1; seed <= 200; ++seed) {
      const Signal x = RandomSignal(kernel.n, seed) * 0.0f;
      ASSERT_TRUE(SameBits(kernel(x), model(x, kernel.scale()))) << seed;
    }
  });
}

TEST_P(FftKernels, GiveTheSameBitsWhereverTheArraysLie) {
  ForEachKernel([](const Kernel& kernel) {
    const Signal x = RandomSignal(kernel.n), want = kernel(x);
    for (size_t offset : {0, 4, 8, 16}) {
      EXPECT_TRUE(SameBits(kernel(x, offset, 0), want)) << offset;
      EXPECT_TRUE(SameBits(kernel(x, 0, offset), want)) << offset;
    }
    for (int shift : {0, -4, -1, 1, 4}) {
      if (shift != 0 && kernel.n < 4) continue;
      const Fenced<ComplexSample> area(kernel.n + 8);
      ComplexSample *src = &area[4], *dst = src + shift;
      std::copy(x.begin(), x.end(), src);
      kernel(src, dst);
      EXPECT_TRUE(SameBits(Signal(dst, dst + kernel.n), want)) << shift;
    }
  });
}

TEST_P(FftKernels, TakeAConstantToOneValueAndPositiveZeros) {
  ForEachKernel([](const Kernel& kernel) {
    // A fused scale leaves its rounding error in the first differences.
    if (kernel.scaled && level() == Level::Avx2 && kernel.n >= 32) return;
    const ComplexSample c = {0.7f, -1.9f};
    Signal want(kernel.n);
    want[0] = c * kernel.scale() * kernel.n;
    EXPECT_TRUE(SameBits(kernel(Signal(kernel.n, c)), want));
  });
}

// Input j < N / rows reaches only column j, and row k only the outputs k modulo the rows. An
// infinity shows whether the factor 1 was applied there, which leaves a NaN in the other part.
TEST_P(FftKernels, TurnAnInfinityToNaNOnlyWhereTheyMultiplyByOne) {
  ForEachKernel([](const Kernel& kernel) {
    const size_t rows = kernel.n == 64 ? 8 : 4;
    const auto respond = [&](size_t j) {
      Signal x(kernel.n);
      x[j].re = INFINITY;
      return kernel(x);
    };
    const auto expect = [&](ComplexSample y, size_t j, size_t k) {
      EXPECT_EQ(y.re, INFINITY);
      EXPECT_TRUE(KernelModel{level()}.Multiplies(kernel.n, j, k) ? std::isnan(y.im) : y.im == 0)
          << j << ", " << k;
    };
    const Signal y = respond(0);
    for (size_t m = 0; m < kernel.n; ++m) expect(y[m], 0, m % rows);
    for (size_t j = 1; j < kernel.n / rows; ++j) expect(respond(j)[0], j, 0);
  });
}

TEST_AT_EVERY_LEVEL(FftKernels);

TEST(Dft1, CopiesBitsWithoutArithmetic) {
  const std::vector<uint32_t> signallingNanAndMinusZero = {0x7F812345, 0x80000000};
  const Fenced<uint32_t> src(signallingNanAndMinusZero), dst(2);
  Dft1(reinterpret_cast<ComplexSample*>(src.data()), reinterpret_cast<ComplexSample*>(dst.data()));
  EXPECT_EQ(dst.values(), signallingNanAndMinusZero);
}

}  // namespace
}  // namespace tovrex::dsp
