#pragma once

// The transforms of medium.h on separate arrays of real and imaginary parts, with the same tables
// and the same results bit for bit. `work` always needs 8n bytes, 16-byte aligned.

#include <cstdint>

#include "dsp/fft/kernels/direction.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// At least 8 points. The destination arrays may be the source arrays.
using PlanarMediumTransform = void(const float* srcRe, const float* srcIm, float* dstRe,
                                   float* dstIm, int32_t n, const float* twiddles,
                                   const int32_t* bitReverseTable, void* work);

/// At least 32 points, in place, from bit-reversed to natural order.
using PlanarPassesTransform = void(float* re, float* im, int32_t n, const float* twiddles,
                                   void* work);

template <Level, Direction>
PlanarMediumTransform FftMediumPlanar;

inline constexpr auto& FftForwardMediumPlanar = FftMediumPlanar<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftInverseMediumPlanar = FftMediumPlanar<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftForwardMediumPlanarSse3 =
    FftMediumPlanar<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseMediumPlanarSse3 =
    FftMediumPlanar<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardMediumPlanarSse41 =
    FftMediumPlanar<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseMediumPlanarSse41 =
    FftMediumPlanar<Level::Sse3, Direction::Inverse>;

template <Level, Direction>
PlanarPassesTransform FftPassesPlanar;

inline constexpr auto& FftForwardPassesPlanar = FftPassesPlanar<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftInversePassesPlanar = FftPassesPlanar<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftForwardPassesPlanarSse3 =
    FftPassesPlanar<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInversePassesPlanarSse3 =
    FftPassesPlanar<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardPassesPlanarSse41 =
    FftPassesPlanar<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInversePassesPlanarSse41 =
    FftPassesPlanar<Level::Sse3, Direction::Inverse>;

}  // namespace tovrex::dsp
