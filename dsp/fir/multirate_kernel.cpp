#include "dsp/fir/multirate_kernel.h"

#include "dsp/core/fir_state.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// One output in the making: a window, its row in both tables, and four partial sums of each part.
struct Product {
  const ComplexSample *window, *forReal, *forImaginary;
  Float4 re = {}, im = {};

  TOVREX_INLINE void AddTwoTaps(size_t j) {
    const auto x = Load<Float4>(window + j);
    re += x * Load<Float4, Access::Aligned>(forReal + j);
    im += x * Load<Float4, Access::Aligned>(forImaginary + j);
  }

  TOVREX_INLINE void AddOneTap(size_t j) {
    const Float4 x = LoadLow(window + j);
    re += x * LoadLow(forReal + j);
    im += x * LoadLow(forImaginary + j);
  }
};

TOVREX_INLINE Float4 TwoOutputs(Product a, Product b, size_t taps) {
  size_t j = 0;
  for (; j + 8 <= taps; j += 8) {
    Unroll<4>([&](size_t k) { a.AddTwoTaps(j + 2 * k), b.AddTwoTaps(j + 2 * k); });
  }
  for (; j + 2 <= taps; j += 2) a.AddTwoTaps(j), b.AddTwoTaps(j);
  if (j < taps) a.AddOneTap(j), b.AddOneTap(j);
  const auto lanes = TransposeQuads(a.re, a.im, b.re, b.im);
  return (lanes[0] + lanes[2]) + (lanes[1] + lanes[3]);
}

}  // namespace

int32_t FirKernelMultirate(const ComplexSample* phaseRows, const ComplexSample* base,
                           ComplexSample* dst, int32_t count, const int32_t* advanceTable,
                           int32_t upFactor, int32_t position, int32_t branchLength,
                           int32_t rowLength) {
  PeriodWalk walk{advanceTable, kPeriodIterations * upFactor, position};
  const auto next = [&] {
    // Without interpolation all rows are alike, and the first alone needs room in the cache.
    const ComplexSample* row = phaseRows + (upFactor == 1 ? 0 : walk.row * rowLength);
    return Product{base + walk.NextWindow(), row, row + walk.rows * rowLength};
  };
  for (int32_t i = 0; i < count; i += 2) {
    const Product a = next(), b = next();
    Store(dst + i, TwoOutputs(a, b, branchLength));
  }
  return walk.position;
}

}  // namespace tovrex::dsp
