#pragma once

// Kernels that filter real samples. Taps in window order have the one for the oldest sample first.
// Inputs and outputs do not overlap. Every level runs the same SSE2 code.

#include <cstdint>

#include "dsp/core/fir_state.h"

namespace tovrex::dsp {

/// Filters one sample. Of the record it uses `tapCount` L; `tapsReversed`, as L floats in window
/// order, 16-byte aligned; `delayLine`, as a ring of L floats that is stored twice over; and
/// `delayPos`, where in the ring the next sample goes.
void FirStepReal(FirState* state, float x, float* y);

/// y[i] = the sum of h[k] x[i + L - 1 - k], for i < n. `taps` is 16-byte aligned and holds each
/// h[k] four times. `y` needs no alignment at all.
void FirKernelRealDirect(const float* taps, const float* x, float* y, uint32_t n,
                         uint32_t tapCount);

// The next three take a position in `x` and return the one at which to continue. A table has an
// entry for each place in its period, and `*tableEnd` is added to the position after each period.
// Every call starts a new period.

/// Makes four outputs from each window, and moves on by a table entry before each. `rows` is
/// 16-byte aligned and has L rows of four floats for each place: the outputs' taps, side by side in
/// window order. `count` is a multiple of 4.
int32_t FirKernelRealQuad(const float* rows, const float* x, float* y, int32_t count,
                          const int32_t* table, const int32_t* tableEnd, int32_t position,
                          int32_t tapCount);

/// Output i has its window at position + i * stride. `taps` is 16-byte aligned, in window order;
/// for L < 4 it has four sets, which the outputs use in turn. `count` is a multiple of 4.
int32_t FirKernelRealStride(const float* taps, const float* x, float* y, int32_t count,
                            int32_t position, int32_t tapCount, int32_t stride);

/// Each output has its window at the position plus its place's entry, and its place's set of L
/// `taps` in window order. For L < 4, `count` and the period are multiples of 4.
int32_t FirKernelRealOffsets(const float* taps, const float* x, float* y, int32_t count,
                             const int32_t* table, const int32_t* tableEnd, int32_t position,
                             int32_t tapCount);

inline constexpr auto& FirStepRealSse3 = FirStepReal;
inline constexpr auto& FirStepRealSse41 = FirStepReal;
inline constexpr auto& FirStepRealAvx = FirStepReal;
inline constexpr auto& FirStepRealAvx2 = FirStepReal;

inline constexpr auto& FirKernelRealQuadSse3 = FirKernelRealQuad;
inline constexpr auto& FirKernelRealQuadSse41 = FirKernelRealQuad;
inline constexpr auto& FirKernelRealQuadAvx = FirKernelRealQuad;
inline constexpr auto& FirKernelRealQuadAvx2 = FirKernelRealQuad;

inline constexpr auto& FirKernelRealStrideSse3 = FirKernelRealStride;
inline constexpr auto& FirKernelRealStrideSse41 = FirKernelRealStride;
inline constexpr auto& FirKernelRealStrideAvx = FirKernelRealStride;
inline constexpr auto& FirKernelRealStrideAvx2 = FirKernelRealStride;

inline constexpr auto& FirKernelRealOffsetsSse3 = FirKernelRealOffsets;
inline constexpr auto& FirKernelRealOffsetsSse41 = FirKernelRealOffsets;
inline constexpr auto& FirKernelRealOffsetsAvx = FirKernelRealOffsets;
inline constexpr auto& FirKernelRealOffsetsAvx2 = FirKernelRealOffsets;

}  // namespace tovrex::dsp
