#pragma once

// Routines on arrays of `n` elements, at any alignment. Each reports `kNullPointer`, then
// `kBadSize` for `n` < 1. The size in bytes need not fit an `int32_t`.

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/core/status.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// The arrays may overlap in a move, but not in a copy.
using ComplexCopy = Status(const ComplexSample* src, ComplexSample* dst, int32_t n);

/// Clears elements of eight bytes: complex samples or doubles.
using ComplexClear = Status(void* dst, int32_t n);
using FloatClear = Status(float* dst, int32_t n);

/// dst[i] *= scale. A scale of 1 touches nothing, and one of 0 gives +0 whatever was there.
using FloatScaling = Status(float scale, float* dst, int32_t n);

/// y[k] *= h[k]. At the narrow levels the two arrays are the same or do not overlap. The wide
/// levels take any overlap one element at a time, upwards, so a `y` that starts inside `h` has its
/// earlier results read again.
using CheckedSpectrumProduct = Status(const ComplexSample* h, ComplexSample* y, int32_t n);

template <Level>
ComplexCopy CopyComplexAt;
template <Level>
ComplexCopy MoveComplexAt;
template <Level>
ComplexClear ZeroComplexAt;
template <Level>
FloatClear ZeroFloatsAt;
template <Level>
FloatScaling ScaleFloatsAt;
template <Level>
CheckedSpectrumProduct MultiplySpectrumCheckedAt;

inline constexpr auto& CopyComplex = CopyComplexAt<Level::Sse2>;
inline constexpr auto& CopyComplexSse3 = CopyComplexAt<Level::Sse3>;
inline constexpr auto& CopyComplexSse41 = CopyComplexAt<Level::Sse41>;
inline constexpr auto& CopyComplexAvx = CopyComplexAt<Level::Avx>;
inline constexpr auto& CopyComplexAvx2 = CopyComplexAt<Level::Avx2>;

inline constexpr auto& MoveComplex = MoveComplexAt<Level::Sse2>;
inline constexpr auto& MoveComplexSse3 = MoveComplexAt<Level::Sse3>;
inline constexpr auto& MoveComplexSse41 = MoveComplexAt<Level::Sse41>;
inline constexpr auto& MoveComplexAvx = MoveComplexAt<Level::Avx>;
inline constexpr auto& MoveComplexAvx2 = MoveComplexAt<Level::Avx2>;

inline constexpr auto& ZeroComplex = ZeroComplexAt<Level::Sse2>;
inline constexpr auto& ZeroComplexSse3 = ZeroComplexAt<Level::Sse3>;
inline constexpr auto& ZeroComplexSse41 = ZeroComplexAt<Level::Sse41>;
inline constexpr auto& ZeroComplexAvx = ZeroComplexAt<Level::Avx>;
inline constexpr auto& ZeroComplexAvx2 = ZeroComplexAt<Level::Avx2>;

inline constexpr auto& ZeroFloats = ZeroFloatsAt<Level::Sse2>;
inline constexpr auto& ZeroFloatsSse3 = ZeroFloatsAt<Level::Sse3>;
inline constexpr auto& ZeroFloatsSse41 = ZeroFloatsAt<Level::Sse41>;
inline constexpr auto& ZeroFloatsAvx = ZeroFloatsAt<Level::Avx>;
inline constexpr auto& ZeroFloatsAvx2 = ZeroFloatsAt<Level::Avx2>;

inline constexpr auto& ScaleFloats = ScaleFloatsAt<Level::Sse2>;
inline constexpr auto& ScaleFloatsSse3 = ScaleFloatsAt<Level::Sse3>;
inline constexpr auto& ScaleFloatsSse41 = ScaleFloatsAt<Level::Sse41>;
inline constexpr auto& ScaleFloatsAvx = ScaleFloatsAt<Level::Avx>;
inline constexpr auto& ScaleFloatsAvx2 = ScaleFloatsAt<Level::Avx2>;

inline constexpr auto& MultiplySpectrumChecked = MultiplySpectrumCheckedAt<Level::Sse2>;
inline constexpr auto& MultiplySpectrumCheckedSse3 = MultiplySpectrumCheckedAt<Level::Sse3>;
inline constexpr auto& MultiplySpectrumCheckedSse41 = MultiplySpectrumCheckedAt<Level::Sse41>;
inline constexpr auto& MultiplySpectrumCheckedAvx = MultiplySpectrumCheckedAt<Level::Avx>;
inline constexpr auto& MultiplySpectrumCheckedAvx2 = MultiplySpectrumCheckedAt<Level::Avx2>;

}  // namespace tovrex::dsp
