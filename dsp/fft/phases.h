#pragma once

// A transform of 4A points in three calls, A >= 32. A phase makes the A-point transforms of x[4m]
// and x[4m + 1]; a second one, with its source 2 points and its destination 2A points further on,
// those of x[4m + 2] and x[4m + 3]; a stage joins the four. In between the points lie in four-wide
// split blocks (see medium.h). Twiddle lists and work areas are 16-byte aligned.

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/fft/kernels/direction.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// Entry i is 2 rev_b(i) for i < A/4 = 2^b, followed by a 0.
using PhaseOrderList = const int32_t*;

/// The SSE3 twiddle table of A points.
using PhaseTwiddleList = const float*;

/// The twiddles of one radix-4 pass, from the stage's first position on: six floats a position.
using StageTwiddleList = const float*;

/// `dst` takes 2A points and may be `src`. `work` needs 16A bytes, unless `dst` is 16-byte aligned
/// and differs from `src`.
using InterleavedPhase = void(const ComplexSample* src, ComplexSample* dst, int32_t quarter,
                              PhaseTwiddleList twiddles, PhaseOrderList order, void* work);

/// `dst` is 16-byte aligned and apart from the sources.
using PlanarPhase = void(const float* srcRe, const float* srcIm, ComplexSample* dst,
                         int32_t quarter, PhaseTwiddleList twiddles, PhaseOrderList order);

/// Joins the first `count` positions of four transforms that lie `span` points apart, in natural
/// order. Both numbers are multiples of 4. `src` is 16-byte aligned and stays unchanged.
using InterleavedStage = void(const ComplexSample* src, ComplexSample* dst, int32_t span,
                              int32_t count, StageTwiddleList twiddles);
using PlanarStage = void(const ComplexSample* src, float* dstRe, float* dstIm, int32_t span,
                         int32_t count, StageTwiddleList twiddles);

template <Level, Direction>
InterleavedPhase FftToBlocks;

inline constexpr auto& FftForwardToBlocks = FftToBlocks<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseToBlocks = FftToBlocks<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardToBlocksSse41 = FftToBlocks<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseToBlocksSse41 = FftToBlocks<Level::Sse3, Direction::Inverse>;

template <Level, Direction>
PlanarPhase FftPlanarToBlocks;

inline constexpr auto& FftForwardPlanarToBlocks =
    FftPlanarToBlocks<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInversePlanarToBlocks =
    FftPlanarToBlocks<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardPlanarToBlocksSse41 =
    FftPlanarToBlocks<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInversePlanarToBlocksSse41 =
    FftPlanarToBlocks<Level::Sse3, Direction::Inverse>;

template <Level, Direction>
InterleavedStage FftInterleavedStage;

inline constexpr auto& FftStageToInterleaved = FftInterleavedStage<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftStageToInterleavedInverse =
    FftInterleavedStage<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftStageToInterleavedSse41 =
    FftInterleavedStage<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftStageToInterleavedInverseSse41 =
    FftInterleavedStage<Level::Sse3, Direction::Inverse>;

template <Level, Direction>
PlanarStage FftPlanarStage;

inline constexpr auto& FftStageToPlanar = FftPlanarStage<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftStageToPlanarInverse = FftPlanarStage<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftStageToPlanarSse41 = FftPlanarStage<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftStageToPlanarInverseSse41 =
    FftPlanarStage<Level::Sse3, Direction::Inverse>;

}  // namespace tovrex::dsp
