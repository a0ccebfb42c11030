#pragma once

// The job of an element-wise product of floats or of complex samples.

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "dsp/core/jobs.h"
#include "dsp/core/sample.h"
#include "dsp/simd/bytes.h"

namespace tovrex::dsp {
namespace {

/// `Bytes` of an operand from element `i` on. A constant is the same everywhere, and a single
/// complex sample lies in the low half of a vector.
template <size_t Bytes, Access A, class Operand>
TOVREX_INLINE auto Fetch(Operand x, size_t i) {
  using V =
      std::conditional_t<Bytes == sizeof(float), float, Unit<std::max(Bytes, sizeof(Float4))>>;
  if constexpr (std::is_same_v<Operand, ComplexSample>) {
    return Repeat<V>(x.re, x.im);
  } else if constexpr (std::is_same_v<Operand, V>) {
    return x;
  } else if constexpr (std::is_same_v<Operand, float>) {
    return Repeat<V>(x);
  } else if constexpr (Bytes == sizeof(ComplexSample)) {
    return LoadLow(x + i);
  } else {
    return Load<V, A>(x + i);
  }
}

template <class V>
TOVREX_INLINE V ComplexProduct(V a, V b) {
  const V re = ShuffleQuads<0, 0, 2, 2>(b, b), im = ShuffleQuads<1, 1, 3, 3>(b, b);
  return MulAdd(a, re, SwapPairs(a) * FlipSigns(im, Repeat<V>(-0.0f, 0.0f)));
}

/// dst[k] = a[k] * b[k], or a[k] * b if `b` is a constant. `n` counts elements.
template <class T, class Operand>
struct Product {
  static constexpr bool kTwoArrays = std::is_pointer_v<Operand>;

  const T* a;
  Operand b;
  T* dst;
  size_t n;

  Product(const T* left, Operand right, T* to, size_t count)
      : a(left), b(right), dst(to), n(count) {}

  /// Reads all `Count` elements before it writes one.
  template <size_t Count, Access From = Access::Unaligned, Access To = Access::Unaligned>
  TOVREX_INLINE void Take() {
    constexpr size_t kBytes = std::min(Count * sizeof(T), sizeof(Floats));
    constexpr size_t kEach = kBytes / sizeof(T);
    decltype(Fetch<kBytes, From>(a, 0)) results[Count / kEach];
    Unroll<Count / kEach>([&](size_t i) {
      const auto x = Fetch<kBytes, From>(a, i * kEach), y = Fetch<kBytes, From>(b, i * kEach);
      if constexpr (std::is_same_v<T, float>) {
        results[i] = x * y;
      } else {
        results[i] = ComplexProduct(x, y);
      }
    });
    Unroll<Count / kEach>([&](size_t i) {
      if constexpr (kBytes == sizeof(ComplexSample)) {
        StoreLow(dst, results[i]);
      } else {
        Store<To>(dst + i * kEach, results[i]);
      }
    });
    a += Count;
    if constexpr (kTwoArrays) b += Count;
    dst += Count;
    n -= Count;
  }

  bool SourcesAligned() const {
    if constexpr (kTwoArrays) return IsAligned<16>(a, b);
    return IsAligned<16>(a);
  }

  /// Whether taking single elements can align the destination.
  bool CanAlign() const { return IsAligned<sizeof(T)>(dst); }
};

}  // namespace
}  // namespace tovrex::dsp
