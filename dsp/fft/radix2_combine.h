#pragma once

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/fft/kernels/direction.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// Joins the transforms of `subLength` points that fill `data` in bit-reversed order into one of
/// `n` points, in place and interleaved. `twiddles` holds e^(-2 pi i k / n) for k < n/4. `strip`
/// is a power of two up to `subLength`; half as many positions, but at least one, are worked on
/// together. It has no effect on the result.
using Radix2Combination = void(ComplexSample* data, int32_t n, int32_t subLength,
                               const ComplexSample* twiddles, int32_t strip);

template <Level, Direction>
Radix2Combination FftRadix2CombineAt;

/// At SSE2 they also take a flag, which has no effect.
void FftRadix2Combine(ComplexSample* data, int32_t n, int32_t subLength,
                      const ComplexSample* twiddles, int32_t strip, int32_t flag);
void FftRadix2CombineInverse(ComplexSample* data, int32_t n, int32_t subLength,
                             const ComplexSample* twiddles, int32_t strip, int32_t flag);

inline constexpr auto& FftRadix2CombineSse3 = FftRadix2CombineAt<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftRadix2CombineInverseSse3 =
    FftRadix2CombineAt<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftRadix2CombineSse41 = FftRadix2CombineAt<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftRadix2CombineInverseSse41 =
    FftRadix2CombineAt<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftRadix2CombineAvx = FftRadix2CombineAt<Level::Avx, Direction::Forward>;
inline constexpr auto& FftRadix2CombineInverseAvx =
    FftRadix2CombineAt<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftRadix2CombineAvx2 = FftRadix2CombineAt<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftRadix2CombineInverseAvx2 =
    FftRadix2CombineAt<Level::Avx2, Direction::Inverse>;

}  // namespace tovrex::dsp
