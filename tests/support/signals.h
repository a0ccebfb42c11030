#pragma once

// Test signals, and the measures by which results are judged against double precision.

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "dsp/core/sample.h"

namespace tovrex::dsp {

using Signal = std::vector<ComplexSample>;
using Exact = std::complex<double>;
using ExactSignal = std::vector<Exact>;

inline Exact Widen(ComplexSample x) { return {x.re, x.im}; }
inline double Widen(double x) { return x; }

inline ExactSignal Widen(const Signal& x) {
  ExactSignal wide(x.size());
  for (size_t i = 0; i < x.size(); ++i) wide[i] = Widen(x[i]);
  return wide;
}

/// Uniform in [-1, 1), and the same on every platform.
inline std::vector<float> RandomFloats(size_t n, unsigned seed = 1) {
  std::mt19937 bits(seed);
  std::vector<float> x(n);
  for (float& value : x) value = static_cast<float>(static_cast<int32_t>(bits()) >> 7) * 0x1p-24f;
  return x;
}

inline Signal RandomSignal(size_t n, unsigned seed = 1) {
  const std::vector<float> parts = RandomFloats(2 * n, seed);
  Signal x(n);
  for (size_t i = 0; i < n; ++i) x[i] = {parts[2 * i], parts[2 * i + 1]};
  return x;
}

/// The RMS of the error over the RMS of `want`. Compare it with EXPECT_LT, which a NaN fails.
template <class Got, class Want>
double RelativeError(const std::vector<Got>& got, const std::vector<Want>& want) {
  if (got.size() != want.size()) return std::numeric_limits<double>::infinity();
  double error = 0, power = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    error += std::norm(Widen(got[i]) - want[i]);
    power += std::norm(want[i]);
  }
  return error == 0 ? 0 : std::sqrt(error / power);
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || !std::memcmp(a.data(), b.data(), a.size() * sizeof(T)));
}

}  // namespace tovrex::dsp
