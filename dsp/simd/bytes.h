#pragma once

// Registers as carriers of bytes, whose meaning does not matter.

#include <cstddef>
#include <cstdint>
#include <tuple>

#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

template <class T, size_t Bytes>
struct VectorOf {
  using Type [[gnu::vector_size(Bytes)]] = T;
};

/// What one load or store of 1, 2, 4, 8, 16 or 32 bytes moves.
template <size_t Bytes>
using Unit =
    std::tuple_element_t<__builtin_ctz(Bytes),
                         std::tuple<uint8_t, uint16_t, uint32_t, uint64_t, Float4, Float8>>;

/// The widest vector, filled with the bytes of the integers over and over.
template <class T>
TOVREX_INLINE Floats RepeatBytes(T first, auto... others) {
  using V = typename VectorOf<T, sizeof(Floats)>::Type;
  return reinterpret_cast<Floats>(Repeat<V>(first, others...));
}

/// The first bytes of a vector.
template <size_t Bytes, class V>
TOVREX_INLINE Unit<Bytes> FirstBytes(V v) {
  if constexpr (Bytes == sizeof(V)) {
    return v;
  } else if constexpr (Bytes == sizeof(Float4)) {
    return Shuffle<0, 1, 2, 3>(v);
  } else {
    return reinterpret_cast<typename VectorOf<Unit<Bytes>, sizeof(V)>::Type>(v)[0];
  }
}

/// The sixteen bytes that begin 4, 8 or 12 bytes into `low` and go on in `high`.
template <int Shift>
TOVREX_INLINE Float4 ShiftBytes(Float4 low, Float4 high) {
  using Words = VectorOf<uint32_t, sizeof(Float4)>::Type;
  constexpr int kLane = Shift / 4;
  return reinterpret_cast<Float4>(Shuffle<kLane, kLane + 1, kLane + 2, kLane + 3>(
      reinterpret_cast<Words>(low), reinterpret_cast<Words>(high)));
}

}  // namespace
}  // namespace tovrex::dsp
