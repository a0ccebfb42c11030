#pragma once

// The two ways to run `n` >= 1 samples through a single-rate state. They may take turns on one
// stream. The arrays do not overlap.

#include <cstdint>

#include "dsp/core/fir_state.h"
#include "dsp/core/sample.h"
#include "dsp/core/status.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

using DirectRun = void(FirState* state, const ComplexSample* src, ComplexSample* dst, int32_t n);

/// Needs a positive `fftLength`. A transform that fails ends the run with its status.
using OverlapSave = Status(FirState* state, const ComplexSample* src, ComplexSample* dst,
                           int32_t n);

template <Level>
DirectRun FilterSingleRateDirectAt;
template <Level>
OverlapSave FilterSingleRateFftAt;

inline constexpr auto& FilterSingleRateFft = FilterSingleRateFftAt<Level::Sse2>;
inline constexpr auto& FilterSingleRateFftSse3 = FilterSingleRateFftAt<Level::Sse3>;
inline constexpr auto& FilterSingleRateFftSse41 = FilterSingleRateFftAt<Level::Sse41>;
inline constexpr auto& FilterSingleRateFftAvx = FilterSingleRateFftAt<Level::Avx>;
inline constexpr auto& FilterSingleRateFftAvx2 = FilterSingleRateFftAt<Level::Avx2>;

}  // namespace tovrex::dsp
