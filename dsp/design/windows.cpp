/*
 * Checks the arguments of each window, derives the constants its core expects and has the taps
 * multiplied in place. Bartlett and Blackman branch on the level, since their wide cores take only
 * the array and its length, plus alpha for Blackman; the raised cosines use one core at every
 * level. The last window only computes an alpha and forwards it.
 */
#include "dsp/design/windows.h"

#include <cmath>

#include "dsp/design/cosine.h"
#include "dsp/design/window_cores.h"

namespace tovrex::dsp {
namespace {

constexpr int32_t kShortestWindow = 3;

Status Check(const double* taps, int32_t n) {
  if (!taps) return kNullPointer;
  return n < kShortestWindow ? kBadSize : kOk;
}

/// cos(multiple * t) for a window of `n` taps.
double StepCosine(double multiple, int32_t n) { return std::cos(multiple * kTwoPi / (n - 1)); }

}  // namespace

template <Level>
Status WindowBartlettAt(double* taps, int32_t n) {
  if (const Status status = Check(taps, n)) return status;
  if constexpr (IsWide(kLevel)) {
    BartlettCoreWide<kLevel>(taps, n);
  } else if (n == kShortestWindow) {
    taps[0] = taps[2] = 0;
  } else {
    BartlettCore(taps, taps + n - 1, n / 2, 2.0 / (n - 1));
  }
  return kOk;
}

template <Level, WindowKind Kind>
Status WindowRaisedCosineAt(double* taps, int32_t n) {
  if (const Status status = Check(taps, n)) return status;
  const double cosine = StepCosine(1, n);
  RaisedCosineCore<Kind>(taps, taps + n - 1, n / 2, 2 * StepCosine(2, n),
                         kCosineAmplitude<Kind> * cosine, 2 * cosine);
  return kOk;
}

template <Level>
Status WindowBlackmanAt(double* taps, int32_t n, double alpha) {
  if (const Status status = Check(taps, n)) return status;
  if constexpr (IsWide(kLevel)) {
    BlackmanCoreWide<kLevel>(taps, n, alpha);
  } else if (n == kShortestWindow) {
    taps[0] = taps[2] = 0;
  } else {
    const double cosine = StepCosine(1, n);
    double* last = taps + n - 1;
    // The same end pointers serve as source and destination, and s2 comes last here, not first as
    // for the raised cosines.
    BlackmanCore(taps, last, taps, last, n, alpha, kBlackmanAmplitude * cosine, 2 * cosine,
                 2 * StepCosine(2, n));
  }
  return kOk;
}

template <Level>
Status WindowBlackmanOptAt(double* taps, int32_t n) {
  if (n <= kShortestWindow) return kBadSize;
  // Since cos^2(t / 2) = (1 + cos t) / 2, the negated square is -0.5 / (1 + cos t). For n = 7,
  // root is about 0.577 and alpha about -1/3. At n = 3 the divisor would be practically zero,
  // hence the size test first.
  const double root = 0.5 / StepCosine(0.5, n);
  return WindowBlackmanAt<kLevel>(taps, n, -root * root);
}

template Window WindowBartlettAt<kLevel>;
template Window WindowRaisedCosineAt<kLevel, kHamming>;
template Window WindowRaisedCosineAt<kLevel, kHann>;
template ParametricWindow WindowBlackmanAt<kLevel>;
template Window WindowBlackmanOptAt<kLevel>;

}  // namespace tovrex::dsp
