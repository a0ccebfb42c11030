#pragma once

// The order in which the four-wide transforms run the passes after their first.

#include "dsp/fft/radix.h"

namespace tovrex::dsp {
namespace {

/// SSE2 sweeps the whole area with every pass. The later levels finish one cache-sized chunk at a
/// time.
constexpr bool kChunked = kLevel != Level::Sse2;
constexpr size_t kChunkLength = 2048;

/// An odd order has one factor of 2 that the radix-4 passes leave over. SSE2 takes it first, in
/// 8-point transforms; the later levels take it last, in a radix-2 pass.
constexpr bool kOddOrdersEndInRadix2 = kLevel != Level::Sse2;

TOVREX_INLINE bool StartsWithOctets(size_t n) {
  return !kOddOrdersEndInRadix2 && !IsPowerOfFour(n);
}

template <Direction D, class Output>
void LastRadix2Pass(Output out, const ComplexSample* area, size_t length, size_t span,
                    const float* table) {
  WithAccess(out.aligned(), [&]<Access A>() {
    Radix2PassTo<D, A>(out, area, length, span, TwiddlesOfSpan(table, span));
  });
}

/// Completes the `n`-point transforms that fill the `length` points of `area`, and delivers them.
/// `prepare(first, last)` has to bring those positions as far as transforms of `firstSpan` points.
template <Direction D, class Output, class F>
void CompleteTransforms(Output out, ComplexSample* area, size_t length, size_t n, size_t firstSpan,
                        const float* table, F prepare) {
  const size_t chunk = kChunked && length > kChunkLength ? kChunkLength : length;
  size_t span = firstSpan;
  for (size_t start = 0; start < length; start += chunk) {
    prepare(start, start + chunk);
    span = Radix4Passes<D>(area + start, chunk, firstSpan, chunk < n ? chunk : n, table);
  }
  span = Radix4Passes<D>(area, length, span, n, table);
  if (kOddOrdersEndInRadix2 && 2 * span == n) {
    return LastRadix2Pass<D>(out, area, length, span, table);
  }
  LastRadix4Pass<D>(out, area, length, span, table);
}

/// The same after a first pass over the whole area.
template <Direction D, class Output>
void CompleteTransforms(Output out, ComplexSample* area, size_t length, size_t n, size_t firstSpan,
                        const float* table) {
  CompleteTransforms<D>(out, area, length, n, firstSpan, table, [](size_t, size_t) {});
}

}  // namespace
}  // namespace tovrex::dsp
