#pragma once

// Unscaled transforms that fit the caches, on tables that are passed as arguments. Nothing is
// checked. They work on split blocks: a vector of 4 real parts (8 at the wide levels), then a
// vector of their imaginary parts. rev_b(k) is k with its low b bits reversed.
//
// `twiddles` holds the passes by increasing span s. For each block of positions p < s it has the
// split blocks w^p, w^2p and w^3p, with w = e^(-2 pi i / 4s); span 4 is four wide at every level.
// Even orders have the spans 4, 16, ..., n/4 and odd ones 8, 32, ..., n/4. But at SSE3 and SSE4.1
// odd orders have 4, 16, ..., n/8, and then the blocks e^(-2 pi i p / n) for p < n/2.
//
// At the narrow levels `twiddles` and `work` are 16-byte aligned.

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/fft/kernels/direction.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// `n` = 2^order points, natural order in and out: at least 8, or 128 at the wide levels. `src` may
/// equal `dst`. `work` needs 8n bytes, unless `dst` is aligned to a vector and differs from `src`.
/// Entry k of `bitReverseTable` is 2 rev_(order - 2)(k) for k < n/4, followed by a 0; at the wide
/// levels it is 4 rev_order(8k) for k < n/32.
using MediumTransform = void(const ComplexSample* src, ComplexSample* dst, int32_t n,
                             const float* twiddles, const int32_t* bitReverseTable, void* work);

/// In place, from bit-reversed to natural order: at least 32 points, or 128 at the wide levels. The
/// result is interleaved if `flag` is 1, and in split blocks otherwise. `work` needs 8n bytes,
/// unless `data` is aligned to a vector.
using PassesTransform = void(ComplexSample* data, int32_t n, const float* twiddles, void* work,
                             int32_t flag);

/// SSE4.1 has the routines of SSE3.
consteval Level MediumLevel(Level level) { return level == Level::Sse41 ? Level::Sse3 : level; }

template <Level, Direction>
MediumTransform FftMedium;

inline constexpr auto& FftForwardMedium = FftMedium<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftInverseMedium = FftMedium<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftForwardMediumSse3 = FftMedium<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseMediumSse3 = FftMedium<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardMediumSse41 = FftMedium<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseMediumSse41 = FftMedium<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardMediumAvx = FftMedium<Level::Avx, Direction::Forward>;
inline constexpr auto& FftInverseMediumAvx = FftMedium<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftForwardMediumAvx2 = FftMedium<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftInverseMediumAvx2 = FftMedium<Level::Avx2, Direction::Inverse>;

template <Level, Direction>
PassesTransform FftPasses;

inline constexpr auto& FftForwardPasses = FftPasses<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftInversePasses = FftPasses<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftForwardPassesSse3 = FftPasses<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInversePassesSse3 = FftPasses<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardPassesSse41 = FftPasses<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInversePassesSse41 = FftPasses<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardPassesAvx = FftPasses<Level::Avx, Direction::Forward>;
inline constexpr auto& FftInversePassesAvx = FftPasses<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftForwardPassesAvx2 = FftPasses<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftInversePassesAvx2 = FftPasses<Level::Avx2, Direction::Inverse>;

}  // namespace tovrex::dsp
