#pragma once

// Vectors of complex values in their two forms, and the butterflies that every transform is made
// of. The order of the operations is part of the results: levels and layouts agree bit for bit
// because they all come here.

#include <array>

#include "dsp/fft/kernels/direction.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// The float nearest to the square root of one half.
constexpr float kRootHalf = 0.70710677f;

/// Complex values with their real parts in one vector and their imaginary parts in another.
template <class V>
struct Split {
  V re, im;

  TOVREX_INLINE Split operator+(Split b) const { return {re + b.re, im + b.im}; }
  TOVREX_INLINE Split operator-(Split b) const { return {re - b.re, im - b.im}; }
};

/// Complex values as they lie in an array of `ComplexSample`.
template <class V>
struct Interleaved {
  V v;

  TOVREX_INLINE Interleaved operator+(Interleaved b) const { return {v + b.v}; }
  TOVREX_INLINE Interleaved operator-(Interleaved b) const { return {v - b.v}; }
};

template <class C>
using Legs = std::array<C, 4>;

template <class C>
TOVREX_INLINE std::array<C, 2> SumAndDifference(C a, C b) {
  return {a + b, a - b};
}

/// The first layer of a butterfly. A caller that folds a scale into it brings its own.
struct PlainLayer {
  TOVREX_INLINE auto operator()(auto a, auto b) const { return SumAndDifference(a, b); }
};

/// x times -i going forward, times +i going back. Exact.
template <Direction D, class V>
TOVREX_INLINE Split<V> QuarterTurn(Split<V> x) {
  return D == Direction::Forward ? Split<V>{x.im, -x.re} : Split<V>{-x.im, x.re};
}

template <Direction D, class V>
TOVREX_INLINE Interleaved<V> QuarterTurn(Interleaved<V> x) {
  const V signs = D == Direction::Forward ? Repeat<V>(0.0f, -0.0f) : Repeat<V>(-0.0f, 0.0f);
  return {FlipSigns(SwapPairs(x.v), signs)};
}

/// x times w going forward, times its conjugate going back.
template <Direction D, class V>
TOVREX_INLINE Split<V> Twiddle(Split<V> x, Split<V> w) {
  if constexpr (D == Direction::Forward) {
    return {MulSub(x.re, w.re, x.im * w.im), MulAdd(x.im, w.re, x.re * w.im)};
  } else {
    return {MulAdd(x.re, w.re, x.im * w.im), MulSub(x.im, w.re, x.re * w.im)};
  }
}

/// The 4-point transform, natural order in and out.
template <Direction D, class C, class Layer = PlainLayer>
TOVREX_INLINE Legs<C> Dft4(C x0, C x1, C x2, C x3, Layer firstLayer = {}) {
  const auto [a, b] = firstLayer(x0, x2);
  const auto [s, d] = firstLayer(x1, x3);
  return {a + s, b + QuarterTurn<D>(d), a - s, b - QuarterTurn<D>(d)};
}

/// The 8-point transform, natural order in and out.
template <Direction D, class V, class Layer = PlainLayer>
TOVREX_INLINE std::array<Interleaved<V>, 8> Dft8(const std::array<Interleaved<V>, 8>& x,
                                                 Layer firstLayer = {}) {
  const auto [s04, d04] = firstLayer(x[0], x[4]);
  const auto [s62, d62] = firstLayer(x[6], x[2]);
  const auto [s15, d15] = firstLayer(x[1], x[5]);
  const auto [s73, d73] = firstLayer(x[7], x[3]);

  const auto [y0, y4] = SumAndDifference(s04 + s62, s73 + s15);
  const auto [y6, y2] = SumAndDifference(s04 - s62, QuarterTurn<D>(s73 - s15));

  const V r = Repeat<V>(kRootHalf);
  const Interleaved<V> p{MulAdd(d73.v, r, d15.v * r)}, q{MulSub(d73.v, r, d15.v * r)};
  const auto [y7, y1] = SumAndDifference(d04 + p, QuarterTurn<D>(d62 + q));
  const auto [y5, y3] = SumAndDifference(d04 - p, QuarterTurn<D>(q - d62));
  return {y0, y1, y2, y3, y4, y5, y6, y7};
}

/// Transposes a 4 x 4 matrix of complex values, one row in each 32-byte vector.
template <class V>
TOVREX_INLINE Legs<Interleaved<V>> TransposePoints(const Legs<Interleaved<V>>& x) {
  const auto [y0, y2] = TransposeHalves(ShuffleQuads<0, 1, 4, 5>(x[0].v, x[1].v),
                                        ShuffleQuads<0, 1, 4, 5>(x[2].v, x[3].v));
  const auto [y1, y3] = TransposeHalves(ShuffleQuads<2, 3, 6, 7>(x[0].v, x[1].v),
                                        ShuffleQuads<2, 3, 6, 7>(x[2].v, x[3].v));
  return {{{y0}, {y1}, {y2}, {y3}}};
}

}  // namespace
}  // namespace tovrex::dsp
