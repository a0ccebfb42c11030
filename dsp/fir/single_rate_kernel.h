#pragma once

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// A tap h, spread so that h x = rowA * x + rowB * (x with its parts swapped), lane by lane.
struct alignas(16) SingleRateTap {
  float rowA[4];  ///< re, re, re, re
  float rowB[4];  ///< -im, im, -im, im
};

/// Entry 0 multiplies the newest sample.
using SingleRateTapTable = SingleRateTap[];

/// y[i] = the sum of h[k] x[i + L - 1 - k], for i < n and L = `tapCount` >= 1. It reads just those
/// n + L - 1 samples, which `y` must not overlap.
using SingleRateKernel = void(const SingleRateTapTable taps, const ComplexSample* x,
                              ComplexSample* y, uint32_t n, uint32_t tapCount);

SingleRateKernel FirKernelSingleRate;
template <Level>
SingleRateKernel FirKernelSingleRateWide;

inline constexpr auto& FirKernelSingleRateSse3 = FirKernelSingleRate;
inline constexpr auto& FirKernelSingleRateSse41 = FirKernelSingleRate;
inline constexpr auto& FirKernelSingleRateAvx = FirKernelSingleRateWide<Level::Avx>;
inline constexpr auto& FirKernelSingleRateAvx2 = FirKernelSingleRateWide<Level::Avx2>;

}  // namespace tovrex::dsp
