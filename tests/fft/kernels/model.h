#pragma once

// The arithmetic of the kernels, one value at a time and with twiddle factors
// from the C library. It shares no code with them, and they must match it bit for bit.

#include <cmath>
#include <numbers>

#include "dsp/simd/level.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {

inline ComplexSample operator+(ComplexSample a, ComplexSample b) {
  return {a.re + b.re, a.im + b.im};
}
inline ComplexSample operator-(ComplexSample a, ComplexSample b) {
  return {a.re - b.re, a.im - b.im};
}
inline ComplexSample operator*(ComplexSample a, float s) { return {a.re * s, a.im * s}; }

inline Signal operator*(Signal x, float s) {
  for (ComplexSample& value : x) value = value * s;
  return x;
}

struct KernelModel {
  static constexpr float kRoot = std::numbers::sqrt2 / 2;

  Level level;
  bool inverse = false;

  /// Whether a kernel multiplies column j of its first stage by a twiddle factor in row k.
  bool Multiplies(size_t n, size_t j, size_t k) const {
    if (n < 16) return false;
    if (IsWide(level) && n < 64) return k != 0;
    return j < (IsWide(level) ? 4 : 2) ? j != 0 : k != 0;
  }

  /// The transform. A scale of 1 changes nothing, so it stands for the plain kernels too.
  Signal operator()(const Signal& x, float scale) const {
    const size_t n = x.size(), rows = n == 64 ? 8 : 4, columns = n / rows;
    if (n < 16) return Short(x) * scale;
    const bool scaleFirst = IsWide(level) && n >= 32;
    const bool scaleMidway = !IsWide(level) && n == 16;

    std::vector<Signal> matrix(rows, Signal(columns));
    for (size_t j = 0; j < columns; ++j) {
      Signal column(rows);
      for (size_t k = 0; k < rows; ++k) column[k] = x[k * columns + j];
      column = Butterfly(column, scaleFirst ? scale : 1, 1);
      for (size_t k = 0; k < rows; ++k) {
        matrix[k][j] = Multiplies(n, j, k) ? Twiddle(column[k], j * k, n) : column[k];
      }
    }
    Signal y(n);
    for (size_t k = 0; k < rows; ++k) {
      const Signal row = IsWide(level) && n == 32
                             ? ByHalves(matrix[k])
                             : Butterfly(matrix[k], 1, scaleMidway ? scale : 1);
      for (size_t m = 0; m < columns; ++m) y[k + rows * m] = row[m];
    }
    return scaleFirst || scaleMidway ? y : y * scale;
  }

  Signal Short(const Signal& x) const {
    if (x.size() == 1) return x;
    if (x.size() == 2) return {x[0] + x[1], x[0] - x[1]};
    if (x.size() == 4) return Butterfly(x, 1, 1);
    const Signal f = Butterfly({x[0], x[2], x[4], x[6]}, 1, 1),
                 g = Butterfly({x[1], x[3], x[5], x[7]}, 1, 1);
    const Signal t = {g[0], (g[1] + Turn(g[1])) * kRoot, Turn(g[2]), (g[3] - Turn(g[3])) * -kRoot};
    Signal y(8);
    for (size_t k = 0; k < 8; ++k) y[k] = k < 4 ? f[k] + t[k] : f[k - 4] - t[k - 4];
    return y;
  }

  /// a * s + c, rounded once where the level fuses.
  ComplexSample MulAdd(ComplexSample a, float s, ComplexSample c) const {
    if (level != Level::Avx2) return a * s + c;
    // A double holds the product exactly.
    return {float(double{a.re} * s + c.re), float(double{a.im} * s + c.im)};
  }

  /// a times -i going forward, times +i going back.
  ComplexSample Turn(ComplexSample a) const {
    return inverse ? ComplexSample{-a.im, a.re} : ComplexSample{a.im, -a.re};
  }

  ComplexSample Twiddle(ComplexSample a, size_t e, size_t n) const {
    const double angle = 2 * std::numbers::pi * e / n;
    ComplexSample cross = Turn(a) * std::sin(angle);
    if (IsWide(level) && e == 0) cross.im = -cross.im;  // The sine is +0 in both lanes.
    return MulAdd(a, 4 * e == n ? 0 : std::cos(angle), cross);
  }

  /// Radix 8 as radix 2 and then radix 4.
  Signal ByHalves(const Signal& x) const {
    const Signal even = Butterfly({x[0] + x[4], x[1] + x[5], x[2] + x[6], x[3] + x[7]}, 1, 1);
    const Signal q = {x[0] - x[4], x[1] - x[5], x[2] - x[6], x[3] - x[7]};
    const ComplexSample r = MulAdd(q[3], -kRoot, q[1] * kRoot),
                        s = MulAdd(q[3], kRoot, q[1] * kRoot);
    const ComplexSample u = q[0] + r, v = q[0] - r, g = Turn(q[2] + s), h = Turn(q[2] - s);
    return {even[0], u + g, even[1], v - h, even[2], v + h, even[3], u - g};
  }

  /// Radix 4 or 8, with a scale on either side of the first layer.
  Signal Butterfly(const Signal& x, float before, float after) const {
    const auto layer = [&](size_t a, size_t b) {
      return std::pair{MulAdd(x[a], before, x[b] * before) * after,
                       MulAdd(x[a], before, x[b] * -before) * after};
    };
    if (x.size() == 4) {
      const auto [s, d] = layer(0, 2);
      const auto [t, e] = layer(1, 3);
      return {s + t, d + Turn(e), s - t, d - Turn(e)};
    }
    const auto [s04, d04] = layer(0, 4);
    const auto [s15, d15] = layer(1, 5);
    const auto [s26, d26] = layer(6, 2);
    const auto [s37, d73] = layer(7, 3);
    const ComplexSample u = MulAdd(d73, kRoot, d15 * kRoot), v = MulAdd(d73, kRoot, d15 * -kRoot);
    const ComplexSample g = Turn(s37 - s15), t0 = Turn(d26 + v), t1 = Turn(v - d26);
    return {s04 + s26 + (s37 + s15), d04 + u - t0, s04 - s26 - g, d04 - u - t1,
            s04 + s26 - (s37 + s15), d04 - u + t1, s04 - s26 + g, d04 + u + t0};
  }
};

}  // namespace tovrex::dsp
