#pragma once

// Cosines of evenly spaced angles by cos(x + a) = 2 cos(a) cos(x) - cos(x - a).

#include <cstddef>
#include <numbers>

#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

/// Two successive values of a cosine, in each lane if `V` is a vector.
template <class V>
struct CosineChain {
  V older;
  V newer;
  V coefficient;  ///< twice the cosine of the angle between them

  /// Moves on a step and returns the value gained.
  TOVREX_INLINE V Extend() {
    const V next = MulSub(coefficient, newer, older);
    older = newer;
    return newer = next;
  }

  /// Moves on a step and returns the value left behind.
  TOVREX_INLINE V Pop() {
    const V first = older;
    Extend();
    return first;
  }
};

/// x[m] = coefficient * x[m - Lag] - x[m - 2 Lag] for `begin` <= m < `end`, at any alignment.
template <ptrdiff_t Lag>
void ContinueCosine(double* x, ptrdiff_t begin, ptrdiff_t end, double coefficient) {
  for (ptrdiff_t m = begin; m < end; ++m) {
    Store(x + m, MulSub(coefficient, Load<double>(x + m - Lag), Load<double>(x + m - 2 * Lag)));
  }
}

}  // namespace
}  // namespace tovrex::dsp
