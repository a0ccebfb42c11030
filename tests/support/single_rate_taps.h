/*
 * Expands each complex tap, in order, into four-lane real and imaginary rows.
 */
#pragma once

#include "dsp/fir/single_rate_kernel.h"
#include "tests/support/fft_plan.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {

/// The `SingleRateTapTable` of these taps.
inline AlignedVector<SingleRateTap> SpreadTaps(const Signal& taps) {
  AlignedVector<SingleRateTap> table;
  // Alternating signs suit re/im-swapped samples, since i * im * (a + ib) = -im * b + i * im * a;
  // tap 2+3i gives {2,2,2,2}, {-3,3,-3,3}.
  for (const auto [re, im] : taps) table.push_back({{re, re, re, re}, {-im, im, -im, im}});
  return table;
}

}  // namespace tovrex::dsp
