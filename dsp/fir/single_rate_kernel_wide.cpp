// The single-rate kernel of the AVX levels. It makes one pass over the outputs for each block of
// taps, so that the block's rows stay in registers.

#include <algorithm>

#include "dsp/fir/single_rate_kernel.h"
#include "dsp/fir/tap_sums.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

constexpr size_t kGroup = sizeof(Float8) / sizeof(ComplexSample);

/// A block's rows in window order. The B rows are swapped, so that their products need no swapped
/// samples and only their sum is swapped back.
template <class V, size_t Taps>
struct BlockRows {
  V a[Taps], b[Taps];

  explicit BlockRows(const SingleRateTap* taps) {
    Unroll<Taps>([&](size_t j) {
      a[j] = LoadRepeated<V>(taps[Taps - 1 - j].rowA);
      b[j] = SwapPairs(LoadRepeated<V>(taps[Taps - 1 - j].rowB));
    });
  }

  /// The block's products with samples(0) to samples(Taps - 1), plus partial() if `Add`.
  template <bool Add>
  V Sum(auto samples, auto partial) const {
    V sum = b[0] * samples(0);
    Unroll<Taps - 1>([&](size_t j) { sum = MulAdd(b[j + 1], samples(j + 1), sum); });
    sum = SwapPairs(sum);
    // The partial sum starts a second chain, which shortens the first.
    V second = Add ? partial() : V{};
    Unroll<Taps>([&](size_t j) {
      V& chain = Add && j >= Taps / 2 ? second : sum;
      chain = MulAdd(a[j], samples(j), chain);
    });
    return Add ? sum + second : sum;
  }
};

/// Makes the first `n` outputs, whole groups, from loads that start `Lead` samples before `x`.
/// They reach to x[n + 3 - Lead].
template <size_t Taps, bool Add, size_t Lead>
void GroupPass(const SingleRateTap* taps, const ComplexSample* x, ComplexSample* y, size_t n) {
  if (n == 0) return;
  const BlockRows<Float8, Taps> rows(taps);
  x -= Lead;
  WithAccess(IsAligned<sizeof(Float8)>(x), [&]<Access In>() {
    auto low = Load<Float8, In>(x);
    for (size_t i = 0; i < n; i += kGroup) {
      const auto high = Load<Float8, In>(x + i + kGroup);
      const Float8 middle = Shuffle<4, 5, 6, 7, 8, 9, 10, 11>(low, high);
      const Float8 shifted[] = {low, ShuffleQuads<2, 3, 4, 5>(low, middle), middle,
                                ShuffleQuads<2, 3, 4, 5>(middle, high), high};
      Store<Access::Aligned>(
          y + i, rows.template Sum<Add>([&](size_t j) { return shifted[Lead + j]; },
                                        [&] { return Load<Float8, Access::Aligned>(y + i); }));
      low = high;
    }
  });
}

/// Stores in `y`, or adds to it, the products of a block of 2 to 4 taps.
template <size_t Taps, bool Add>
void BlockPass(const SingleRateTap* taps, const ComplexSample* x, ComplexSample* y, size_t n) {
  size_t i = n - n % kGroup;
  if (kLevel == Level::Avx && Taps == kBlockTaps && Add && !IsAligned<sizeof(Float4)>(x)) {
    // After an earlier block x[-1] is inside the window, and loads from there are better aligned.
    GroupPass<Taps, Add, 1>(taps, x, y, i);
  } else {
    i -= std::min(i, kGroup);  // The last group's loads could pass the end of the window.
    GroupPass<Taps, Add, 0>(taps, x, y, i);
  }
  const BlockRows<Float4, Taps> rows(taps);
  const auto sum = [&]<size_t Outputs>() {
    return rows.template Sum<Add>([&](size_t j) { return LoadFloats<2 * Outputs>(x + i + j); },
                                  [&] { return LoadFloats<2 * Outputs>(y + i); });
  };
  for (; n - i >= 2; i += 2) Store<Access::Aligned>(y + i, sum.template operator()<2>());
  if (i < n) StoreLow(y + i, sum.template operator()<1>());
}

template <bool Add>
void OneTapPass(const SingleRateTap* tap, const ComplexSample* x, ComplexSample* y, size_t n) {
  const SingleRateTap held = *tap;  // No store to `y` can change a copy.
  const auto group = [&](size_t i) {
    const Float8 partial = Add ? Load<Float8, Access::Aligned>(y + i) : Float8{};
    Store<Access::Aligned>(y + i, AddTapByTap<kGroup>(partial, &held, 1, x + i));
  };
  for (size_t i = InSteps<1, kGroup>(InSteps<4, kGroup>(0, n, group), n, group); i < n; ++i) {
    StoreLow(y + i, AddTapByTap<1>(Add ? LoadLow(y + i) : Float4{}, &held, 1, x + i));
  }
}

template <size_t Taps, bool Add>
void Pass(const SingleRateTap* taps, const ComplexSample* x, ComplexSample* y, size_t n) {
  if constexpr (Taps == 1) {
    OneTapPass<Add>(taps, x, y, n);
  } else {
    BlockPass<Taps, Add>(taps, x, y, n);
  }
}

void AlignedForm(const SingleRateTap* taps, size_t tapCount, const ComplexSample* x,
                 ComplexSample* y, size_t n) {
  const size_t head = std::min(n, BytesToBoundary(y, sizeof(Float8)) / sizeof(ComplexSample));
  SingleOutputs(taps, tapCount, x, y, head);
  if (head == n) return;
  ForEachTapBlock(tapCount, [&]<size_t Taps>(size_t done) {
    const SingleRateTap* block = taps + (tapCount - done - Taps);
    if (done == 0) return Pass<Taps, false>(block, x + head, y + head, n - head);
    Pass<Taps, true>(block, x + head + done, y + head, n - head);
  });
}

}  // namespace

template <Level>
void FirKernelSingleRateWide(const SingleRateTapTable taps, const ComplexSample* x,
                             ComplexSample* y, uint32_t n, uint32_t tapCount) {
  if (IsAligned<sizeof(ComplexSample)>(x, y)) return AlignedForm(taps, tapCount, x, y, n);
  for (; n >= kGroup; n -= kGroup, x += kGroup, y += kGroup) {
    Store(y, AddTapByTap<kGroup>(Float8{}, taps, tapCount, x));
  }
  SingleOutputs(taps, tapCount, x, y, n);
}

template SingleRateKernel FirKernelSingleRateWide<kLevel>;

}  // namespace tovrex::dsp
