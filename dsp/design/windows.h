#pragma once

// Symmetric windows. Each multiplies taps k and n - 1 - k by w(k) for k < n / 2, and leaves the
// centre of an odd n alone. Below, t = 2 pi / (n - 1), and n >= 3.

#include <cstdint>

#include "dsp/core/operations.h"

namespace tovrex::dsp {

using Window = Status(double* taps, int32_t n);
using ParametricWindow = Status(double* taps, int32_t n, double alpha);

/// w(k) = 2k / (n - 1).
template <Level>
Window WindowBartlettAt;

/// `kHamming`: w(k) = 0.54 - 0.46 cos(kt). `kHann`: w(k) = 0.5 - 0.5 cos(kt).
template <Level, WindowKind>
Window WindowRaisedCosineAt;

/// w(k) = (1 + alpha) / 2 - 0.5 cos(kt) - alpha / 2 * cos(2kt).
template <Level>
ParametricWindow WindowBlackmanAt;

/// Blackman with alpha = -0.5 / (1 + cos t), which makes w(1) zero as well as w(0). Needs n >= 4,
/// and tests that before the pointer.
template <Level>
Window WindowBlackmanOptAt;

inline constexpr auto& WindowBartlett = WindowBartlettAt<Level::Sse2>;
inline constexpr auto& WindowBartlettSse3 = WindowBartlettAt<Level::Sse3>;
inline constexpr auto& WindowBartlettSse41 = WindowBartlettAt<Level::Sse41>;
inline constexpr auto& WindowBartlettAvx = WindowBartlettAt<Level::Avx>;
inline constexpr auto& WindowBartlettAvx2 = WindowBartlettAt<Level::Avx2>;

inline constexpr auto& WindowHamming = WindowRaisedCosineAt<Level::Sse2, kHamming>;
inline constexpr auto& WindowHammingSse3 = WindowRaisedCosineAt<Level::Sse3, kHamming>;
inline constexpr auto& WindowHammingSse41 = WindowRaisedCosineAt<Level::Sse41, kHamming>;
inline constexpr auto& WindowHammingAvx = WindowRaisedCosineAt<Level::Avx, kHamming>;
inline constexpr auto& WindowHammingAvx2 = WindowRaisedCosineAt<Level::Avx2, kHamming>;

inline constexpr auto& WindowHann = WindowRaisedCosineAt<Level::Sse2, kHann>;
inline constexpr auto& WindowHannSse3 = WindowRaisedCosineAt<Level::Sse3, kHann>;
inline constexpr auto& WindowHannSse41 = WindowRaisedCosineAt<Level::Sse41, kHann>;
inline constexpr auto& WindowHannAvx = WindowRaisedCosineAt<Level::Avx, kHann>;
inline constexpr auto& WindowHannAvx2 = WindowRaisedCosineAt<Level::Avx2, kHann>;

inline constexpr auto& WindowBlackman = WindowBlackmanAt<Level::Sse2>;
inline constexpr auto& WindowBlackmanSse3 = WindowBlackmanAt<Level::Sse3>;
inline constexpr auto& WindowBlackmanSse41 = WindowBlackmanAt<Level::Sse41>;
inline constexpr auto& WindowBlackmanAvx = WindowBlackmanAt<Level::Avx>;
inline constexpr auto& WindowBlackmanAvx2 = WindowBlackmanAt<Level::Avx2>;

inline constexpr auto& WindowBlackmanOpt = WindowBlackmanOptAt<Level::Sse2>;
inline constexpr auto& WindowBlackmanOptSse3 = WindowBlackmanOptAt<Level::Sse3>;
inline constexpr auto& WindowBlackmanOptSse41 = WindowBlackmanOptAt<Level::Sse41>;
inline constexpr auto& WindowBlackmanOptAvx = WindowBlackmanOptAt<Level::Avx>;
inline constexpr auto& WindowBlackmanOptAvx2 = WindowBlackmanOptAt<Level::Avx2>;

}  // namespace tovrex::dsp
