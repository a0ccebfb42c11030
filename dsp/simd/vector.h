#pragma once

// Vectors and their few operations, for the level that the including file is compiled for.
//
// This header and all that build on it keep their contents in an unnamed namespace. Otherwise the
// linker could hand a copy compiled for AVX to a caller that runs on an older processor.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#ifdef __AVX__
#include <immintrin.h>
#else
#include <emmintrin.h>
#endif

#include "dsp/simd/level.h"

/// For helpers that pass vectors around, which must stay in registers.
#define TOVREX_INLINE [[gnu::always_inline]] inline

namespace tovrex::dsp {
namespace {

#if defined(__AVX2__)
constexpr Level kLevel = Level::Avx2;
#elif defined(__AVX__)
constexpr Level kLevel = Level::Avx;
#elif defined(__SSE4_1__)
constexpr Level kLevel = Level::Sse41;
#elif defined(__SSE3__)
constexpr Level kLevel = Level::Sse3;
#else
constexpr Level kLevel = Level::Sse2;
#endif

// The compiler gives these types lane-wise +, -, * and [lane]. The 32-byte ones need a wide level.
using Float4 [[gnu::vector_size(16)]] = float;
using Float8 [[gnu::vector_size(32)]] = float;
using Double2 [[gnu::vector_size(16)]] = double;
using Double4 [[gnu::vector_size(32)]] = double;

/// The widest vectors of this level.
using Floats = std::conditional_t<IsWide(kLevel), Float8, Float4>;
using Doubles = std::conditional_t<IsWide(kLevel), Double4, Double2>;

template <class V>
using Lane = std::remove_cvref_t<decltype(std::declval<V>()[0])>;

template <class V>
constexpr size_t kLanes = sizeof(V) / sizeof(Lane<V>);

/// The array {f(0), ..., f(N - 1)} in straight-line code. Each index is a compile-time constant.
template <size_t N, class F>
TOVREX_INLINE constexpr auto MakeArray(F f) {
  return [&]<size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
    using Element = decltype(f(std::integral_constant<size_t, 0>{}));
    return std::array<Element, N>{f(std::integral_constant<size_t, I>{})...};
  }
  (std::make_index_sequence<N>{});
}

/// Calls f(0) to f(N - 1) in straight-line code. Each index is a compile-time constant.
template <size_t N, class F>
TOVREX_INLINE void Unroll(F f) {
  [&]<size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
    (f(std::integral_constant<size_t, I>{}), ...);
  }
  (std::make_index_sequence<N>{});
}

// Addresses

/// How far `p` lies past a multiple of `bytes`.
TOVREX_INLINE size_t Misalignment(const void* p, size_t bytes) {
  return reinterpret_cast<uintptr_t>(p) % bytes;
}

/// How far `p` lies before a multiple of `bytes`; 0 if it is on one.
TOVREX_INLINE size_t BytesToBoundary(const void* p, size_t bytes) {
  return -reinterpret_cast<uintptr_t>(p) % bytes;
}

/// Whether all the pointers are multiples of `Bytes`.
template <size_t Bytes>
TOVREX_INLINE bool IsAligned(const auto*... p) {
  return (reinterpret_cast<uintptr_t>(p) | ...) % Bytes == 0;
}

// Loads and stores

/// `Aligned` promises a multiple of the value's size. `Streaming` is an aligned store that bypasses
/// the cache; a run of them ends in `StoreFence`.
enum class Access { Unaligned, Aligned, Streaming };

/// Writes a loop once for both flavours: `WithAccess(aligned, [&]<Access A>() { ... })`.
template <class F>
TOVREX_INLINE void WithAccess(bool aligned, F f) {
  if (aligned) {
    f.template operator()<Access::Aligned>();
  } else {
    f.template operator()<Access::Unaligned>();
  }
}

template <class T, Access A>
struct InMemory {
  using Type[[ gnu::may_alias, gnu::aligned(A == Access::Unaligned ? 1 : sizeof(T)) ]] = T;
};

/// Reads a vector or a scalar, whatever type the memory has.
template <class T, Access A = Access::Unaligned>
TOVREX_INLINE T Load(const void* p) {
  return *static_cast<const typename InMemory<T, A>::Type*>(p);
}

/// `Load` for a vector that has several uses. Left to itself the compiler loads it anew for each,
/// which pays only on the 32-bit target, with its eight registers.
template <class V, Access A>
TOVREX_INLINE V LoadOnce(const void* p) {
  V v = Load<V, A>(p);
  if constexpr (sizeof(void*) == 8) asm("" : "+x"(v));
  return v;
}

TOVREX_INLINE void StreamBytes(void* p, Float4 v) { _mm_stream_ps(static_cast<float*>(p), v); }
#ifdef __AVX__
TOVREX_INLINE void StreamBytes(void* p, Float8 v) { _mm256_stream_ps(static_cast<float*>(p), v); }
#endif

template <Access A = Access::Unaligned, class T>
TOVREX_INLINE void Store(void* p, T value) {
  if constexpr (A == Access::Streaming) {
    StreamBytes(p, reinterpret_cast<std::conditional_t<sizeof(T) == 16, Float4, Float8>>(value));
  } else {
    *static_cast<typename InMemory<T, A>::Type*>(p) = value;
  }
}

TOVREX_INLINE void StoreFence() { _mm_sfence(); }

/// Prefetches the line `bytes` past `p`, which need not exist.
TOVREX_INLINE void Prefetch(const void* p, size_t bytes) {
  __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(p) + bytes));
}

/// The same for data that is used once.
TOVREX_INLINE void PrefetchOnce(const void* p, size_t bytes) {
  __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(p) + bytes), 0, 0);
}

// Halves of a vector

/// Eight bytes into lanes 0 and 1; the others are zero.
TOVREX_INLINE Float4 LoadLow(const void* p) {
  return _mm_castsi128_ps(_mm_loadl_epi64(static_cast<const __m128i*>(p)));
}

/// A vector whose two halves come from two places.
template <class V>
V LoadHalves(const void* low, const void* high);

template <>
TOVREX_INLINE Float4 LoadHalves(const void* low, const void* high) {
  return _mm_loadh_pi(LoadLow(low), static_cast<const __m64*>(high));
}

TOVREX_INLINE void StoreLow(void* p, Float4 v) { _mm_storel_pi(static_cast<__m64*>(p), v); }
TOVREX_INLINE void StoreHigh(void* p, Float4 v) { _mm_storeh_pi(static_cast<__m64*>(p), v); }

#ifdef __AVX__
template <>
TOVREX_INLINE Float8 LoadHalves(const void* low, const void* high) {
  return _mm256_set_m128(Load<Float4>(high), Load<Float4>(low));
}

TOVREX_INLINE void StoreLow(void* p, Float8 v) { Store(p, Float4{_mm256_castps256_ps128(v)}); }
TOVREX_INLINE void StoreHigh(void* p, Float8 v) { Store(p, Float4{_mm256_extractf128_ps(v, 1)}); }
#endif

/// The same sixteen bytes in each 16-byte part of a vector.
template <class V>
TOVREX_INLINE V LoadRepeated(const void* p) {
  return Load<V>(p);
}

#ifdef __AVX__
template <>
TOVREX_INLINE Float8 LoadRepeated(const void* p) {
  return _mm256_broadcast_ps(static_cast<const __m128*>(p));
}
#endif

// Lanes

/// The values, repeated until they fill the vector: `Repeat<V>(x)` has x in every lane.
template <class V>
TOVREX_INLINE constexpr V Repeat(auto... values) {
  const Lane<V> pattern[] = {values...};
  return [&]<size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
    return V{pattern[I % sizeof...(values)]...};
  }
  (std::make_index_sequence<kLanes<V>>{});
}

/// Picks lanes by number, those of `b` counting on after those of `a`.
template <int... I, class V>
TOVREX_INLINE auto Shuffle(V a, V b) {
  return __builtin_shufflevector(a, b, I...);
}

template <int... I, class V>
TOVREX_INLINE auto Shuffle(V a) {
  return Shuffle<I...>(a, a);
}

/// A four-lane shuffle of floats (0 to 3 from `a`, 4 to 7 from `b`), done in each 16-byte part.
template <int... I, class V>
TOVREX_INLINE V ShuffleQuads(V a, V b) {
  if constexpr (kLanes<V> == 4) {
    return Shuffle<I...>(a, b);
  } else {
    return Shuffle<(I < 4 ? I : I + 4)..., (I < 4 ? I + 4 : I + 8)...>(a, b);
  }
}

/// Exchanges lanes 0 and 1, 2 and 3, and so on: the two parts of interleaved complex floats.
template <class V>
TOVREX_INLINE V SwapPairs(V v) {
  return ShuffleQuads<1, 0, 3, 2>(v, v);
}

/// The low 16 bytes of `a` and of `b`; the high 16 bytes of both.
template <class V>
TOVREX_INLINE std::array<V, 2> TransposeHalves(V a, V b) {
  return {Shuffle<0, 1, 2, 3, 8, 9, 10, 11>(a, b), Shuffle<4, 5, 6, 7, 12, 13, 14, 15>(a, b)};
}

/// Transposes a 4 x 4 matrix of floats, in each 16-byte part.
template <class V>
TOVREX_INLINE std::array<V, 4> TransposeQuads(V a, V b, V c, V d) {
  const V abLow = ShuffleQuads<0, 4, 1, 5>(a, b), abHigh = ShuffleQuads<2, 6, 3, 7>(a, b);
  const V cdLow = ShuffleQuads<0, 4, 1, 5>(c, d), cdHigh = ShuffleQuads<2, 6, 3, 7>(c, d);
  return {ShuffleQuads<0, 1, 4, 5>(abLow, cdLow), ShuffleQuads<2, 3, 6, 7>(abLow, cdLow),
          ShuffleQuads<0, 1, 4, 5>(abHigh, cdHigh), ShuffleQuads<2, 3, 6, 7>(abHigh, cdHigh)};
}

// Arithmetic

/// Flips the sign of the lanes in which `signs` holds -0.0 rather than 0.0. Exact, also for NaN.
template <class V>
TOVREX_INLINE V FlipSigns(V v, V signs) {
  using Bits = decltype(v < signs);
  return reinterpret_cast<V>(reinterpret_cast<Bits>(v) ^ reinterpret_cast<Bits>(signs));
}

/// a * b + c, for vectors and scalars: rounded once at `Level::Avx2`, twice at the others.
template <class V>
TOVREX_INLINE V MulAdd(V a, V b, V c) {
  return a * b + c;
}

#ifdef __FMA__
TOVREX_INLINE float MulAdd(float a, float b, float c) { return __builtin_fmaf(a, b, c); }
TOVREX_INLINE double MulAdd(double a, double b, double c) { return __builtin_fma(a, b, c); }
TOVREX_INLINE Float4 MulAdd(Float4 a, Float4 b, Float4 c) { return _mm_fmadd_ps(a, b, c); }
TOVREX_INLINE Float8 MulAdd(Float8 a, Float8 b, Float8 c) { return _mm256_fmadd_ps(a, b, c); }
TOVREX_INLINE Double2 MulAdd(Double2 a, Double2 b, Double2 c) { return _mm_fmadd_pd(a, b, c); }
TOVREX_INLINE Double4 MulAdd(Double4 a, Double4 b, Double4 c) { return _mm256_fmadd_pd(a, b, c); }
#endif

/// a * b - c, rounded like `MulAdd`.
template <class V>
TOVREX_INLINE V MulSub(V a, V b, V c) {
  return MulAdd(a, b, -c);
}

}  // namespace
}  // namespace tovrex::dsp
