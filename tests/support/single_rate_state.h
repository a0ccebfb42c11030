#pragma once

#include <numbers>
#include <stdexcept>

#include "dsp/core/fir_state.h"
#include "tests/support/fenced.h"
#include "tests/support/fft_plan.h"
#include "tests/support/signals.h"
#include "tests/support/single_rate_taps.h"

namespace tovrex::dsp {

/// Builds and owns a single-rate state, whose buffers are fenced and as small as they may be.
class SingleRateFilter {
 public:
  /// `history` has as many samples as `taps`, oldest first. An `fftOrder` that is not positive
  /// means direct form only, and becomes the `fftLength`.
  SingleRateFilter(Level level, const Signal& taps, const Signal& history, int fftOrder,
                   int32_t delayPos = 0)
      : plan(level, std::max(fftOrder, 0)),
        table_(SpreadTaps(taps)),
        delayLine_(delayPos + taps.size() + Capacity(taps)),
        spectrum_(Spectrum(taps, size_t{1} << plan.spec.order)),
        block_(spectrum_.size()),
        work_(plan.spec.workSize) {
    state.kind = FirTagSingleRate;
    state.tapCount = taps.size();
    state.phaseRows = reinterpret_cast<ComplexSample*>(table_.data());
    state.delayLine = delayLine_.data();
    state.delayPos = delayPos;
    state.inputCapacity = Capacity(taps);
    state.scratch = scratch_.data();
    std::copy(history.begin(), history.end(), state.delayLine + delayPos);
    if (fftOrder <= 0) {
      state.fftLength = fftOrder;
      return;
    }

    if (block_.size() < 2 * taps.size() - 1) throw std::invalid_argument("transform too short");
    state.fftLength = block_.size();
    state.fftSpec = &plan.spec;
    state.tapsSpectrum = spectrum_.data();
    state.blockBuffer = block_.data();
    state.fftWork = work_.data();
  }

  FftPlan plan;
  FirState state{};

 private:
  static size_t Capacity(const Signal& taps) { return (taps.size() + 3) / 4 * 4; }

  /// Includes the 1 / n of the inverse transform.
  static Signal Spectrum(const Signal& taps, size_t n) {
    Signal spectrum(n);
    for (size_t k = 0; k < n; ++k) {
      const Exact turn = std::polar(1.0, -2 * std::numbers::pi * k / n);
      Exact sum = 0;
      for (size_t m = taps.size(); m-- > 0;) sum = sum * turn + Widen(taps[m]);
      spectrum[k] = {static_cast<float>(sum.real() / n), static_cast<float>(sum.imag() / n)};
    }
    return spectrum;
  }

  AlignedVector<SingleRateTap> table_;
  Fenced<ComplexSample> delayLine_, spectrum_, block_, scratch_{kSingleRateScratch};
  Fenced<char> work_;
};

}  // namespace tovrex::dsp
