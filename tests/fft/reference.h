#pragma once

// What the transforms' tests share: the double-precision transform and the data layouts.

#include <bit>
#include <numbers>

#include "dsp/fft/driver.h"
#include "tests/support/fenced.h"
#include "tests/support/fft_plan.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {

inline constexpr double kTolerance = 3e-7;
inline constexpr Direction kDirections[] = {Direction::Forward, Direction::Inverse};

/// The two directions of a routine.
template <class F>
struct Twins {
  F* forward;
  F* inverse;

  F* operator[](Direction d) const { return d == Direction::Forward ? forward : inverse; }
};

inline Twins<FftDriver> DriverOf(Level level) {
  const Twins<FftDriver> drivers[] = {{FftForwardComplex, FftInverseComplex},
                                      {FftForwardComplexSse3, FftInverseComplexSse3},
                                      {FftForwardComplexSse41, FftInverseComplexSse41},
                                      {FftForwardComplexAvx, FftInverseComplexAvx},
                                      {FftForwardComplexAvx2, FftInverseComplexAvx2}};
  return drivers[static_cast<int>(level)];
}

template <class T>
std::vector<T> BitReversed(const std::vector<T>& x) {
  std::vector<T> y(x.size());
  for (size_t k = 0; k < x.size(); ++k) y[k] = x[ReverseBits(k, std::countr_zero(x.size()))];
  return y;
}

/// Joins the transforms of `length` points that fill `x` in bit-reversed order, by the textbook's
/// radix-2 steps.
inline ExactSignal Joined(ExactSignal x, size_t length, Direction d) {
  const double turn = d == Direction::Forward ? -std::numbers::pi : std::numbers::pi;
  for (size_t half = length; half < x.size(); half *= 2) {
    ExactSignal w(half);
    for (size_t j = 0; j < half; ++j) w[j] = std::polar(1.0, turn * j / half);
    for (size_t start = 0; start < x.size(); start += 2 * half) {
      for (size_t j = start; j < start + half; ++j) {
        const Exact odd = x[j + half] * w[j - start];
        x[j + half] = x[j] - odd;
        x[j] += odd;
      }
    }
  }
  return x;
}

inline ExactSignal Transformed(const Signal& x, Direction d) {
  return Joined(Widen(BitReversed(x)), 1, d);
}

/// An offset that aligns an array to the level's vectors and to nothing wider.
inline size_t JustAligned(Level level) { return BlockWidth(level) * sizeof(float); }

/// The points that split blocks of that width hold.
inline Signal FromBlocks(const Signal& blocks, size_t width) {
  std::vector<float> parts(2 * blocks.size());
  std::memcpy(parts.data(), blocks.data(), parts.size() * sizeof(float));
  Signal x(blocks.size());
  for (size_t p = 0; p < x.size(); ++p) {
    const size_t re = 2 * p - p % width;
    x[p] = {parts[re], parts[re + width]};
  }
  return x;
}

/// Which of two planes lies 4 bytes off alignment.
enum Misaligned { kNeither, kRealPlane, kImaginaryPlane };

/// Separate arrays of real and imaginary parts.
struct Planes {
  Planes(size_t n, Misaligned plane)
      : re(n, plane == kRealPlane ? 4 : 0), im(n, plane == kImaginaryPlane ? 4 : 0) {}

  Planes(const Signal& x, Misaligned plane) : Planes(x.size(), plane) {
    for (size_t p = 0; p < x.size(); ++p) re[p] = x[p].re, im[p] = x[p].im;
  }

  Signal values() const {
    Signal x(re.size());
    for (size_t p = 0; p < x.size(); ++p) x[p] = {re[p], im[p]};
    return x;
  }

  Fenced<float> re, im;
};

}  // namespace tovrex::dsp
