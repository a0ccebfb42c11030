#include "dsp/fir/multirate_kernel.h"

#include <algorithm>

#include "dsp/core/fir_state.h"
#include "dsp/simd/sliding.h"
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
  const auto addTwoTaps = [&](size_t first) {
    a.AddTwoTaps(first);
    b.AddTwoTaps(first);
  };
  size_t j = 0;
  for (; j + 8 <= taps; j += 8) Unroll<4>([&](size_t k) { addTwoTaps(j + 2 * k); });
  for (; j + 2 <= taps; j += 2) addTwoTaps(j);
  if (j < taps) {
    a.AddOneTap(j);
    b.AddOneTap(j);
  }
  const auto lanes = TransposeQuads(a.re, a.im, b.re, b.im);
  return (lanes[0] + lanes[2]) + (lanes[1] + lanes[3]);
}

/// The partial sums of four outputs, each as (re, im) of the even taps and (re, im) of the odd.
using FourSums = std::array<Float4, 4>;

TOVREX_INLINE void AddRealTap(FourSums& sums, float tap, const ComplexSample* x, size_t down) {
  Unroll<4>([&](size_t k) { sums[k] += LoadLow(x + k * down) * tap; });
}

/// Four windows that lie one vector apart, so that each vector is loaded once for all of them.
struct SlidingWindows {
  const Float4* pairs;
  const ComplexSample* x;
  std::array<Float4, 3> held = {Load<Float4>(x), Load<Float4>(x + 2), Load<Float4>(x + 4)};

  /// Adds the products of the next `N` pairs of taps, and moves on past them.
  template <size_t N>
  TOVREX_INLINE void Take(FourSums& sums) {
    Unroll<N>([&](size_t j) { SlideProducts(sums, held, x + 6 + 2 * j, pairs[j]); });
    pairs += N;
    x += 2 * N;
  }
};

/// `pairs` holds two taps in each vector, as (a, a, b, b).
template <bool Halving>
TOVREX_INLINE void AddRealPairs(FourSums& sums, const Float4* pairs, size_t count,
                                const ComplexSample* x, size_t down) {
  if (!Halving) {
    for (size_t j = 0; j < count; ++j, x += 2) {
      Unroll<4>([&](size_t k) { sums[k] += Load<Float4>(x + k * down) * pairs[j]; });
    }
    return;
  }
  SlidingWindows windows{pairs, x};
  const Float4* end = pairs + count / 8 * 8;
  while (windows.pairs != end) windows.Take<8>(sums);
  if (count & 4) windows.Take<4>(sums);
  if (count & 2) windows.Take<2>(sums);
  if (count & 1) windows.Take<1>(sums);
}

/// The most real taps that are spread over vectors at a time. Longer rows take several sweeps.
constexpr size_t kSweepTaps = 256;

/// From this many taps on it pays to take one alone so that no load straddles two cache lines.
constexpr size_t kTapsWorthAligning = 32;

/// Stores in `dst`, or adds to it, `count` outputs of real taps whose windows lie `down` apart.
/// `Halving` promises that `down` is 2.
template <bool Halving>
[[gnu::noinline]] void SweepRealTaps(const ComplexSample* row, size_t taps, const ComplexSample* x,
                                     size_t down, ComplexSample* dst, size_t count, bool add) {
  if (Halving) down = 2;
  const size_t lead = taps >= kTapsWorthAligning && !IsAligned<sizeof(Float4)>(x);
  const size_t pairCount = (taps - lead) / 2;
  Float4 pairs[kSweepTaps / 2];
  for (size_t j = 0; j < pairCount; ++j) {
    pairs[j] = Shuffle<0, 0, 2, 2>(Load<Float4>(row + lead + 2 * j));
  }
  for (size_t i = 0; i < count; i += 4) {
    const ComplexSample* window = x + i * down;
    FourSums sums = {};
    if (lead) AddRealTap(sums, row[0].re, window, down);
    AddRealPairs<Halving>(sums, pairs, pairCount, window + lead, down);
    if ((taps - lead) % 2) AddRealTap(sums, row[taps - 1].re, window + taps - 1, down);
    Unroll<2>([&](size_t k) {
      const Float4 a = sums[2 * k], b = sums[2 * k + 1];
      const Float4 y = Shuffle<0, 1, 4, 5>(a, b) + Shuffle<2, 3, 6, 7>(a, b);
      Store(dst + i + 2 * k, add ? y + Load<Float4>(dst + i + 2 * k) : y);
    });
  }
}

}  // namespace

int32_t FirKernelMultirate(const ComplexSample* phaseRows, const ComplexSample* base,
                           ComplexSample* dst, int32_t count, const int32_t* advanceTable,
                           int32_t upFactor, int32_t position, int32_t branchLength,
                           int32_t rowLength) {
  if (count == 0) return position;
  const size_t taps = branchLength;
  PeriodWalk walk{advanceTable, kPeriodIterations * upFactor, position};

  // Without interpolation all rows are alike, and the first serves for all.
  const int32_t rowStep = upFactor == 1 ? 0 : rowLength;
  const auto isReal = [](const ComplexSample& tap) { return tap.im == 0; };
  if (upFactor == 1 && std::all_of(phaseRows, phaseRows + taps, isReal)) {
    const int32_t window = walk.NextWindow(), down = walk.NextWindow() - window;
    const auto sweep = down == 2 ? SweepRealTaps<true> : SweepRealTaps<false>;
    for (size_t j = 0; j < taps; j += kSweepTaps) {
      sweep(phaseRows + j, std::min(taps - j, kSweepTaps), base + window + j, down, dst, count,
            j > 0);
    }
    return position + count * down;
  }

  const auto next = [&] {
    const ComplexSample* row = phaseRows + walk.row * rowStep;
    return Product{base + walk.NextWindow(), row, row + walk.rows * rowLength};
  };
  for (int32_t i = 0; i < count; i += 2) {
    const Product a = next(), b = next();
    Store(dst + i, TwoOutputs(a, b, taps));
  }
  return walk.position;
}

}  // namespace tovrex::dsp
