#pragma once

// The narrow levels' element-wise products. They need `n` >= 1 and check nothing. Arrays may have
// any alignment, and are the same as the destination or do not overlap it.

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// dst[k] = src[k] * factor. A long, aligned product bypasses the cache.
using ConstantKernel = void(const ComplexSample* src, ComplexSample factor, ComplexSample* dst,
                            int32_t n);

/// dst[i] *= scale.
using FloatKernel = void(float scale, float* dst, int32_t n);

/// y[k] *= h[k].
using SpectrumKernel = void(const ComplexSample* h, ComplexSample* y, int32_t n);

/// dst[k] = a[k] * b[k].
using ArrayKernel = void(const ComplexSample* a, const ComplexSample* b, ComplexSample* dst,
                         int32_t n);

// SSE4.1 has nothing to add to the SSE3 forms.
template <Level>
ConstantKernel MultiplyByConstantKernelAt;
template <Level>
FloatKernel MultiplyFloatsAt;
template <Level>
SpectrumKernel MultiplySpectrumAt;
template <Level>
ArrayKernel MultiplyComplexArraysAt;

inline constexpr auto& MultiplyByConstantKernel = MultiplyByConstantKernelAt<Level::Sse2>;
inline constexpr auto& MultiplyByConstantKernelSse3 = MultiplyByConstantKernelAt<Level::Sse3>;
inline constexpr auto& MultiplyByConstantKernelSse41 = MultiplyByConstantKernelSse3;

inline constexpr auto& MultiplyFloats = MultiplyFloatsAt<Level::Sse2>;
inline constexpr auto& MultiplyFloatsSse3 = MultiplyFloatsAt<Level::Sse3>;
inline constexpr auto& MultiplyFloatsSse41 = MultiplyFloatsSse3;

inline constexpr auto& MultiplySpectrum = MultiplySpectrumAt<Level::Sse2>;
inline constexpr auto& MultiplySpectrumSse3 = MultiplySpectrumAt<Level::Sse3>;
inline constexpr auto& MultiplySpectrumSse41 = MultiplySpectrumSse3;

inline constexpr auto& MultiplyComplexArrays = MultiplyComplexArraysAt<Level::Sse3>;
inline constexpr auto& MultiplyComplexArraysSse3 = MultiplyComplexArrays;
inline constexpr auto& MultiplyComplexArraysSse41 = MultiplyComplexArrays;

}  // namespace tovrex::dsp
