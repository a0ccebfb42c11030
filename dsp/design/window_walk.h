#pragma once

// The walk from both ends to the middle that every window core makes. A window is a generator:
// each call gives the next weight (a double or a long double) or a vector of the next few.

#include <cstddef>
#include <type_traits>

#include "dsp/design/cosine.h"
#include "dsp/design/window_cores.h"

namespace tovrex::dsp {
namespace {

template <class W>
constexpr size_t kWeightCount = std::is_floating_point_v<W> ? 1 : sizeof(W) / sizeof(double);

/// Multiplies as many elements as there are weights.
template <Access A, class W>
TOVREX_INLINE void Weigh(const double* src, double* dst, W weights) {
  if constexpr (kWeightCount<W> == 1) {
    *dst = static_cast<double>(*src * weights);
  } else {
    Store<A>(dst, Load<W, A>(src) * weights);
  }
}

template <Access A, class W>
TOVREX_INLINE void Weigh(const ComplexDouble* src, ComplexDouble* dst, W weights) {
  if constexpr (std::is_same_v<W, long double>) {
    Weigh<A>(&src->re, &dst->re, weights);
    Weigh<A>(&src->im, &dst->im, weights);
  } else if constexpr (std::is_same_v<W, double>) {
    Store<A>(dst, Load<Double2, A>(src) * weights);
  } else {
    Weigh<A>(src, dst, weights[0]);
    Weigh<A>(src + 1, dst + 1, weights[1]);
  }
}

template <class W>
TOVREX_INLINE W Reversed(W weights) {
  if constexpr (kWeightCount<W> == 4) return Shuffle<3, 2, 1, 0>(weights);
  if constexpr (kWeightCount<W> == 2) return Shuffle<1, 0>(weights);
  return weights;
}

/// The end elements of a source and of its destination.
template <class T>
struct Ends {
  const T* srcFirst;
  const T* srcLast;
  T* dstFirst;
  T* dstLast;

  /// Weighs the elements from position `k` inwards, at both ends.
  template <Access A, class W>
  TOVREX_INLINE void Step(size_t k, W weights) const {
    const size_t back = k + kWeightCount<W> - 1;
    if constexpr (IsWide(kLevel) && kWeightCount<W> == 2) {
      // Both ends fit in one vector.
      const auto taps = Shuffle<0, 1, 2, 3>(Load<W, A>(srcFirst + k), Load<W, A>(srcLast - back));
      const auto weighted = taps * Shuffle<0, 1, 1, 0>(weights);
      Store<A>(dstFirst + k, Shuffle<0, 1>(weighted));
      Store<A>(dstLast - back, Shuffle<2, 3>(weighted));
    } else {
      Weigh<A>(srcFirst + k, dstFirst + k, weights);
      Weigh<A>(srcLast - back, dstLast - back, Reversed(weights));
    }
  }
};

/// Weighs `count` elements at each end, from the outermost inwards.
template <class T, class Generator>
void Walk(Ends<T> ends, size_t count, Generator next) {
  constexpr size_t kStride = kWeightCount<decltype(next())>;
  const size_t whole = count - count % kStride;
  if (whole > 0) {
    const bool aligned = IsAligned<sizeof(Doubles)>(ends.srcFirst, ends.srcLast - (kStride - 1),
                                                    ends.dstFirst, ends.dstLast - (kStride - 1));
    WithAccess(aligned, [&]<Access A>() {
      for (size_t k = 0; k < whole; k += kStride) ends.template Step<A>(k, next());
    });
  }
  if constexpr (kStride > 1) {
    const auto rest = next();
    for (size_t k = whole; k < count; ++k) {
      ends.template Step<Access::Unaligned>(k, rest[k - whole]);
    }
  }
}

/// The Blackman weights (alpha + 0.5) - c - 4 alpha c^2, from a chain of c = 0.5 cos(kt).
template <class V>
auto BlackmanWeights(CosineChain<V> cosines, double alpha) {
  const V alphas = V{} + alpha;
  return [cosines, offset = alphas + 0.5, curvature = -4 * alphas]() mutable {
    const V c = cosines.Pop();
    return MulAdd(curvature, c * c, offset - c);
  };
}

}  // namespace
}  // namespace tovrex::dsp
