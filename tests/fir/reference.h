/*
 * Gives the filter tests a slow reference and a way to run the filter under test. Convolve sums
 * widened samples straight from the definition, while FilterInCalls feeds the input through one
 * FirState in separate calls, so that the state has to carry the history from each call to the
 * next.
 */
#pragma once

#include "dsp/core/operations.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {

inline constexpr double kFilterTolerance = 1e-6;

struct Rates {
  int up = 1, upPhase = 0, down = 1, downPhase = 0;
};

/// The defining sum. `history` is what came before `input`, oldest first.
inline ExactSignal Convolve(const Signal& taps, const Signal& history, const Signal& input,
                            Rates r = {}) {
  ExactSignal y(input.size() / r.down * r.up);
  for (int m = 0; m < std::ssize(y); ++m) {
    for (int k = 0; k < std::ssize(taps); ++k) {
      const int time = r.down * m + r.downPhase - k - r.upPhase, j = time / r.up;
      // With 3 up, 2 down and no phases, output 1 is at time 2: tap 2 meets input 0 and tap 5 the
      // newest history sample. Skipping inexact quotients also keeps time -1, whose quotient
      // truncates to 0, from picking input 0.
      if (time % r.up) continue;
      y[m] += Widen(taps[k]) * Widen(j < 0 ? history.at(history.size() + j) : input[j]);
    }
  }
  return y;
}

class FilterTest : public LevelTest {
 protected:
  static Status Filter(const ComplexSample* src, ComplexSample* dst, int32_t n, FirState* state) {
    return Pick(FilterBlockAt<Level::Sse2>, FilterBlockSse3, FilterBlockSse41, FilterBlockAvx,
                FilterBlockAvx2)(src, dst, n, state);
  }

  /// Filters `input` in calls of these numbers of iterations, each in fenced arrays of its own at
  /// changing alignments.
  static Signal FilterInCalls(FirState* state, const Signal& input, const std::vector<int>& calls,
                              bool inPlace, Rates r = {}) {
    Signal output;
    const ComplexSample* next = input.data();
    size_t offset = 0;
    for (const int n : calls) {
      // In place, the array must also hold the outputs, which outnumber the inputs when up exceeds
      // down.
      Fenced<ComplexSample> src(n * std::max(r.down, inPlace ? r.up : 0), offset);
      Fenced<ComplexSample> separate(n * r.up, 3 * offset % 32);
      std::copy_n(next, n * r.down, src.data());
      ComplexSample* dst = inPlace ? src.data() : separate.data();
      EXPECT_EQ(Filter(src.data(), dst, n, state), kOk);
      output.insert(output.end(), dst, dst + n * r.up);
      next += n * r.down;
      offset += 4;
    }
    return output;
  }
};

}  // namespace tovrex::dsp
