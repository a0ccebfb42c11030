#pragma once

#include <cstdint>

#include "dsp/core/fir_state.h"
#include "dsp/core/sample.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// Runs `n` >= 1 iterations of a multirate state: nD samples in, nU out. Both counts fit an
/// `int32_t`, and the arrays do not overlap.
using MultirateRun = void(FirState* state, const ComplexSample* src, ComplexSample* dst, int32_t n);

template <Level>
MultirateRun FilterMultirateDirectAt;

inline constexpr auto& FilterMultirateDirect = FilterMultirateDirectAt<Level::Sse2>;
inline constexpr auto& FilterMultirateDirectSse3 = FilterMultirateDirectAt<Level::Sse3>;
inline constexpr auto& FilterMultirateDirectSse41 = FilterMultirateDirectAt<Level::Sse41>;
inline constexpr auto& FilterMultirateDirectAvx = FilterMultirateDirectAt<Level::Avx>;
inline constexpr auto& FilterMultirateDirectAvx2 = FilterMultirateDirectAt<Level::Avx2>;

}  // namespace tovrex::dsp
