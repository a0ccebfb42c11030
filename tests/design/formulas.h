#pragma once

// The closed formulas by which the design's recurrences are judged.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "dsp/core/operations.h"

namespace tovrex::dsp {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

/// {f(0), ..., f(n - 1)}.
std::vector<double> Tabulate(int n, auto f) {
  std::vector<double> values(n);
  for (int k = 0; k < n; ++k) values[k] = f(k);
  return values;
}

/// Infinite if a value is a NaN.
inline double WorstError(const std::vector<double>& got, const std::vector<double>& want) {
  double worst = 0;
  for (size_t k = 0; k < want.size(); ++k) {
    const double error = std::abs(got.at(k) - want[k]);
    worst = std::isnan(error) ? HUGE_VAL : std::max(worst, error);
  }
  return worst;
}

/// The error of `n` steps of the cosine recurrence grows with n squared at worst.
inline double RecurrenceTolerance(int n) { return 2e-15 + 1e-16 * n * n; }

inline double BlackmanWeight(double alpha, int n, int k) {
  const double angle = 2 * kPi * k / (n - 1);
  return (1 + alpha) / 2 - 0.5 * std::cos(angle) - alpha / 2 * std::cos(2 * angle);
}

inline double WindowWeight(int window, int n, int k) {
  const double t = 2 * kPi / (n - 1);
  if (window == kBartlett) return 2.0 * std::min(k, n - 1 - k) / (n - 1);
  if (window == kBlackmanOpt) return BlackmanWeight(-0.5 / (1 + std::cos(t)), n, k);
  if (window == kHamming) return 0.54 - 0.46 * std::cos(k * t);
  if (window == kHann) return 0.5 - 0.5 * std::cos(k * t);
  return 1;
}

}  // namespace tovrex::dsp
