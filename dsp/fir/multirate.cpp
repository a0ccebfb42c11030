#include "dsp/fir/multirate.h"

#include <algorithm>

#include "dsp/core/vectors.h"
#include "dsp/fir/multirate_kernel.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

int32_t RunPeriods(const FirState& s, const ComplexSample* base, int32_t position,
                   ComplexSample* dst, int32_t count) {
  return FirKernelMultirate(s.phaseRows, base, dst, count, s.advanceTable, s.upFactor, position,
                            s.branchLength, s.rowLength);
}

/// Makes any number of outputs one at a time, and reads nothing from base[end] on.
void RunTail(const FirState& s, const ComplexSample* base, int32_t position, int32_t end,
             ComplexSample* dst, int32_t count) {
  PeriodWalk walk{s.advanceTable, kPeriodIterations * s.upFactor, position};
  for (int32_t i = 0; i < count; ++i) {
    const ComplexSample* row = s.phaseRows + walk.row * s.rowLength;
    const int32_t window = walk.NextWindow();
    const int32_t taps = std::min(s.branchLength, end - window);
    ComplexSample sum = {};
    for (int32_t j = 0; j < taps; ++j) {
      const ComplexSample x = base[window + j], conjugate = row[j];
      sum.re += MulAdd(x.re, conjugate.re, x.im * conjugate.im);
      sum.im += MulSub(x.im, conjugate.re, x.re * conjugate.im);
    }
    dst[i] = sum;
  }
}

}  // namespace

template <Level>
void FilterMultirateDirectAt(FirState* state, const ComplexSample* src, ComplexSample* dst,
                             int32_t n) {
  const FirState& s = *state;
  const int32_t inputs = n * s.downFactor, outputs = n * s.upFactor, history = s.branchLength;
  const int32_t period = kPeriodIterations * s.upFactor, wholePeriods = outputs - outputs % period;
  ComplexSample* line = s.delayLine;

  if (inputs <= s.inputCapacity) {
    CopyComplexAt<kLevel>(src, line + history, inputs);
    // A short branch multiplies this sample by zero, which would not hide a stale NaN.
    line[history + inputs] = {};
    const int32_t position = RunPeriods(s, line, 0, dst, wholePeriods);
    RunTail(s, line, position, history + inputs, dst + wholePeriods, outputs - wholePeriods);
    MoveComplexAt<kLevel>(line + inputs, line, history);
    return;
  }

  const int32_t head = s.headOutputs;
  CopyComplexAt<kLevel>(src, line + history, s.inputCapacity);
  int32_t position = RunPeriods(s, line, 0, dst, head) - history;
  MoveComplexAt<kLevel>(src + inputs - history, line, history);

  // The tail takes the last period too, in which a short branch's window may pass the input's end.
  const int32_t tail = std::max(head, wholePeriods - period);
  position = RunPeriods(s, src, position, dst + head, tail - head);
  RunTail(s, src, position, inputs, dst + tail, outputs - tail);
}

template MultirateRun FilterMultirateDirectAt<kLevel>;

}  // namespace tovrex::dsp
