#pragma once

// How the direct-form kernels group their taps and add up their products.

#include "dsp/fir/single_rate_kernel.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

constexpr size_t kBlockTaps = 4;

/// 1, 2, 4 or 8 floats, in the low lanes of a vector whose other lanes are zero.
template <size_t N>
TOVREX_INLINE auto LoadFloats(const void* p) {
  if constexpr (N == 1) {
    return Float4{Load<float>(p)};
  } else if constexpr (N == 2) {
    return LoadLow(p);
  } else {
    return Load<std::conditional_t<N == 4, Float4, Float8>>(p);
  }
}

/// Calls `f<Taps>(done)` for each block of `kBlockTaps` taps, then for the 1 to 3 that may be left.
/// `done` counts the taps before the block.
template <class F>
TOVREX_INLINE void ForEachTapBlock(size_t tapCount, F f) {
  size_t done = 0;
  for (; tapCount - done >= kBlockTaps; done += kBlockTaps) f.template operator()<kBlockTaps>(done);
  Unroll<kBlockTaps - 1>([&](auto k) {
    if (tapCount - done == k + 1) f.template operator()<k + 1>(done);
  });
}

/// term(0) + ... + term(N - 1), added in pairs.
template <size_t N, size_t First = 0>
TOVREX_INLINE auto PairwiseSum(auto term) {
  if constexpr (N == 1) {
    return term(std::integral_constant<size_t, First>{});
  } else {
    return PairwiseSum<N / 2, First>(term) + PairwiseSum<N - N / 2, First + N / 2>(term);
  }
}

/// Calls f(i), f(i + Stride) and so on, `Count` at a time while that many fit below `n`. Returns
/// the index that it stopped at.
template <size_t Count, size_t Stride>
TOVREX_INLINE size_t InSteps(size_t i, size_t n, auto f) {
  for (; n - i >= Count * Stride; i += Count * Stride) {
    Unroll<Count>([&](size_t k) { f(i + k * Stride); });
  }
  return i;
}

/// Adds to `sum` the complex outputs whose windows start at `x` and the samples after it.
template <size_t Outputs, class V>
TOVREX_INLINE V AddTapByTap(V sum, const SingleRateTap* taps, size_t tapCount,
                            const ComplexSample* x) {
  for (size_t j = 0; j < tapCount; ++j) {
    const SingleRateTap& tap = taps[tapCount - 1 - j];
    const V samples = LoadFloats<2 * Outputs>(x + j);
    sum = MulAdd(LoadRepeated<V>(tap.rowB), SwapPairs(samples),
                 sum + LoadRepeated<V>(tap.rowA) * samples);
  }
  return sum;
}

/// Makes `n` complex outputs one at a time.
TOVREX_INLINE void SingleOutputs(const SingleRateTap* taps, size_t tapCount, const ComplexSample* x,
                                 ComplexSample* y, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    StoreLow(y + i, AddTapByTap<1>(Float4{}, taps, tapCount, x + i));
  }
}

}  // namespace
}  // namespace tovrex::dsp
