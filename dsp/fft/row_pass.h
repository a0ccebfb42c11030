#pragma once

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/fft/kernels/direction.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// One radix-4 pass in place over `groups` groups of 4 `span` points in split blocks, with twiddles
/// laid out as in medium.h. A single group has only the blocks w^p and w^2p, and only for the first
/// half of its positions. `output` is not used. At the narrow levels all is 16-byte aligned.
using RowPass = void(ComplexSample* tile, ComplexSample* output, int32_t span, int32_t groups,
                     const float* twiddles);

/// The narrow levels share one routine.
consteval Level RowPassLevel(Level level) { return IsWide(level) ? level : Level::Sse2; }

template <Level, Direction>
RowPass FftRowPass;

inline constexpr auto& FftRowPassForward = FftRowPass<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftRowPassInverse = FftRowPass<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftRowPassForwardSse3 = FftRowPass<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftRowPassInverseSse3 = FftRowPass<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftRowPassForwardSse41 = FftRowPass<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftRowPassInverseSse41 = FftRowPass<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftRowPassForwardAvx = FftRowPass<Level::Avx, Direction::Forward>;
inline constexpr auto& FftRowPassInverseAvx = FftRowPass<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftRowPassForwardAvx2 = FftRowPass<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftRowPassInverseAvx2 = FftRowPass<Level::Avx2, Direction::Inverse>;

}  // namespace tovrex::dsp
