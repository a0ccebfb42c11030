/*
 * Computes direct-form complex FIR outputs, two to a vector. The entry point aligns `y` where it
 * can, picks the load and store forms once for the whole run, and hands up to four taps to a loop
 * of fixed size and longer filters to a loop over tap blocks.
 */
#include "dsp/fir/single_rate_kernel.h"

#include "dsp/fir/tap_sums.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

TOVREX_INLINE Float4 Product(const SingleRateTap& tap, Float4 x) {
  return Load<Float4, Access::Aligned>(tap.rowA) * x +
         Load<Float4, Access::Aligned>(tap.rowB) * SwapPairs(x);
}

/// What the taps from `last` downward add to the two outputs whose windows start at x and x + 1.
template <size_t Taps, Access In>
TOVREX_INLINE Float4 BlockSum(const SingleRateTap* last, const ComplexSample* x) {
  return PairwiseSum<Taps>([&](auto j) {
    // A sample is 8 bytes, so only even j keep the alignment of x. Callers must therefore advance
    // x by whole pairs.
    constexpr Access kAccess = j % 2 ? Access::Unaligned : In;
    return Product(*(last - j), Load<Float4, kAccess>(x + j));
  });
}

template <size_t Taps, Access In, Access Out>
void ShortFilter(const SingleRateTap* taps, const ComplexSample* x, ComplexSample* y, size_t n) {
  constexpr size_t kPairsPerStep = Taps <= 2 ? 4 : 2;
  const SingleRateTap* last = taps + Taps - 1;
  const size_t stepped = InSteps<kPairsPerStep, 2>(
      0, n, [&](size_t i) { Store<Out>(y + i, BlockSum<Taps, In>(last, x + i)); });
  for (size_t i = stepped; i < n; ++i) {
    StoreLow(y + i,
             PairwiseSum<Taps>([&](size_t j) { return Product(*(last - j), LoadLow(x + i + j)); }));
  }
}

template <Access In, Access Out>
void LongFilter(const SingleRateTap* taps, size_t tapCount, const ComplexSample* x,
                ComplexSample* y, size_t n) {
  const size_t paired = InSteps<1, 2>(0, n, [&](size_t i) {
    Float4 sum = {};
    ForEachTapBlock(tapCount, [&]<size_t Taps>(size_t done) {
      // The oldest sample takes the last tap: with 6 taps, x[i] to x[i + 3] meet taps 5 to 2, then
      // x[i + 4] and x[i + 5] meet taps 1 and 0.
      sum += BlockSum<Taps, In>(taps + (tapCount - 1 - done), x + i + done);
    });
    Store<Out>(y + i, sum);
  });
  SingleOutputs(taps, tapCount, x + paired, y + paired, n - paired);
}

}  // namespace

void FirKernelSingleRate(const SingleRateTapTable taps, const ComplexSample* x, ComplexSample* y,
                         uint32_t n, uint32_t tapCount) {
  if (n == 0) return;
  // One output moves `y` by 8 bytes onto a boundary. It moves `x` too, so the alignment of `x` is
  // tested afterwards. No whole number of outputs could cure another misalignment.
  if (Misalignment(y, sizeof(Float4)) == sizeof(ComplexSample)) {
    SingleOutputs(taps, tapCount, x++, y++, 1);
    --n;
  }
  WithAccess(IsAligned<sizeof(Float4)>(x), [&]<Access In>() {
    WithAccess(IsAligned<sizeof(Float4)>(y), [&]<Access Out>() {
      if (tapCount > kBlockTaps) return LongFilter<In, Out>(taps, tapCount, x, y, n);
      // With 1 to 4 taps this makes exactly one call, which turns the count into a compile-time
      // constant.
      ForEachTapBlock(tapCount,
                      [&]<size_t Taps>(size_t) { ShortFilter<Taps, In, Out>(taps, x, y, n); });
    });
  });
}

}  // namespace tovrex::dsp
