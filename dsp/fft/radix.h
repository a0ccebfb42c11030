#pragma once

// The decimation-in-time passes over split blocks, for either width.
//
// A pass of span s joins neighbouring transforms of s points. Its twiddles are, for each block of
// positions p < s, the blocks w^p, w^2p and w^3p with w = e^(-2 pi i / 4s); in a radix-2 pass, the
// block w^p with w = e^(-2 pi i / 2s). A table holds its passes by increasing span, from 4 or 8.

#include "dsp/fft/layouts.h"

namespace tovrex::dsp {
namespace {

TOVREX_INLINE constexpr bool IsPowerOfFour(size_t powerOfTwo) { return powerOfTwo & 0x55555555; }

TOVREX_INLINE const float* TwiddlesOfSpan(const float* table, size_t span) {
  return table + 2 * (span - (IsPowerOfFour(span) ? 4 : 8));
}

/// An entry of a gather table. The first is 0 by definition, and is never read.
TOVREX_INLINE size_t Entry(const int32_t* table, size_t i) { return i ? table[i] : 0; }

struct Twiddles {
  Block plain, squared, cubed;
};

TOVREX_INLINE Twiddles LoadTwiddles(const float* p) {
  return {LoadBlock(p), LoadBlock(p + 2 * kWidth), LoadBlock(p + 4 * kWidth)};
}

TOVREX_INLINE Legs<Block> LoadLegs(const ComplexSample* p, size_t span) {
  return {LoadBlock(p), LoadBlock(p + span), LoadBlock(p + 2 * span), LoadBlock(p + 3 * span)};
}

template <Access A = kAreaAccess, class Output>
TOVREX_INLINE void PutLegs(Output out, size_t position, size_t span, const Legs<Block>& x) {
  Unroll<4>([&](size_t leg) { out.template Put<A>(position + leg * span, x[leg]); });
}

/// Exchanges natural and bit-reversed order.
template <class C>
TOVREX_INLINE Legs<C> BitReversed(const Legs<C>& x) {
  return {x[0], x[2], x[1], x[3]};
}

/// Joins four sub-transforms, given in bit-reversed order, into one in natural order.
template <Direction D>
TOVREX_INLINE Legs<Block> Radix4(const Legs<Block>& x, const Twiddles& w) {
  return Dft4<D>(x[0], Twiddle<D>(x[2], w.plain), Twiddle<D>(x[1], w.squared),
                 Twiddle<D>(x[3], w.cubed));
}

/// One radix-4 pass over the `length` points of `area`. `out` may be the area itself.
template <Direction D, Access A, class Output>
TOVREX_INLINE void Radix4PassTo(Output out, const ComplexSample* area, size_t length, size_t span,
                                const float* twiddles) {
  for (size_t group = 0; group < length; group += 4 * span) {
    for (size_t p = 0; p < span; p += kWidth) {
      PutLegs<A>(out, group + p, span,
                 Radix4<D>(LoadLegs(area + group + p, span), LoadTwiddles(twiddles + 6 * p)));
    }
  }
}

template <Direction D, Access A, class Output>
TOVREX_INLINE void Radix2PassTo(Output out, const ComplexSample* area, size_t length, size_t span,
                                const float* twiddles) {
  for (size_t group = 0; group < length; group += 2 * span) {
    for (size_t p = 0; p < span; p += kWidth) {
      const Block even = LoadBlock(area + group + p);
      const Block odd = Twiddle<D>(LoadBlock(area + group + p + span), LoadBlock(twiddles + 2 * p));
      out.template Put<A>(group + p, even + odd);
      out.template Put<A>(group + p + span, even - odd);
    }
  }
}

/// One radix-4 pass in place.
template <Direction D>
void Radix4Pass(ComplexSample* area, size_t length, size_t span, const float* twiddles) {
  const BlockOutput out{area};
  if (span > kWidth) return Radix4PassTo<D, kAreaAccess>(out, area, length, span, twiddles);

  // The shortest span has a single set of twiddles, which stays in registers.
  const Twiddles w = LoadTwiddles(twiddles);
#pragma GCC unroll 2
  for (size_t group = 0; group < length; group += 4 * kWidth) {
    PutLegs(out, group, kWidth, Radix4<D>(LoadLegs(area + group, kWidth), w));
  }
}

/// The passes in place from `span` on, as long as they make transforms of fewer than `limit`
/// points. Returns the next span.
template <Direction D>
TOVREX_INLINE size_t Radix4Passes(ComplexSample* area, size_t length, size_t span, size_t limit,
                                  const float* table) {
  for (; 4 * span < limit; span *= 4)
    Radix4Pass<D>(area, length, span, TwiddlesOfSpan(table, span));
  return span;
}

/// The radix-4 pass that completes the transforms in `area` and delivers them.
template <Direction D, class Output>
void LastRadix4Pass(Output out, const ComplexSample* area, size_t length, size_t span,
                    const float* table) {
  WithAccess(out.aligned(), [&]<Access A>() {
    Radix4PassTo<D, A>(out, area, length, span, TwiddlesOfSpan(table, span));
  });
}

}  // namespace
}  // namespace tovrex::dsp
