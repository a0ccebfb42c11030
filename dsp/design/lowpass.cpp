// Windowed-sinc design. Only the first half of the taps is computed; the second is its mirror.

#include <cmath>

#include "dsp/core/allocation.h"
#include "dsp/core/operations.h"
#include "dsp/core/vectors.h"
#include "dsp/design/cosine.h"
#include "dsp/design/tone.h"
#include "dsp/design/windows.h"

namespace tovrex::dsp {
namespace {

constexpr int32_t kShortestLowpass = 5;

/// The phase at which a cosine gives sin(2 pi cutoff m) for the distances m of the taps from the
/// centre: 1, 2, ... for an odd length and 1/2, 3/2, ... for an even one.
double SinePhase(double cutoff, bool odd) {
  const double phase =
      odd ? kTwoPi * (cutoff < 0.25 ? cutoff + 0.75 : cutoff - 0.25) : kPi * (cutoff + 1.5);
  return phase < kTwoPi ? phase : 0;  // It can round up to a whole turn, which the tone refuses.
}

/// taps[half - 1 - k] = sines[k] / (divisor + k pi).
void PlaceSinc(const double* sines, double divisor, double* taps, size_t half) {
  for (size_t k = 0; k + 2 <= half; k += 2, divisor += kTwoPi) {
    const Double2 pair = Load<Double2>(sines + k) / Double2{divisor, kPi + divisor};
    Store(taps + half - 2 - k, Shuffle<1, 0>(pair));
  }
  if (half % 2) taps[0] = sines[half - 1] / divisor;
}

void ApplyWindow(int32_t window, double* taps, int32_t n) {
  if (window == kBartlett) WindowBartlettAt<kLevel>(taps, n);
  if (window == kBlackmanOpt) WindowBlackmanOptAt<kLevel>(taps, n);
  if (window == kHamming) WindowRaisedCosineAt<kLevel, kHamming>(taps, n);
  if (window == kHann) WindowRaisedCosineAt<kLevel, kHann>(taps, n);
}

double Sum(const double* x, size_t count) {
  Doubles partial{};
  size_t k = 0;
  for (; k + kLanes<Doubles> <= count; k += kLanes<Doubles>) partial += Load<Doubles>(x + k);
  double sum = 0;
  for (size_t lane = 0; lane < kLanes<Doubles>; ++lane) sum += partial[lane];
  for (; k < count; ++k) sum += x[k];
  return sum;
}

/// Scales the first half and the centre so that the whole filter has a gain of magnitude 1.
void Normalise(double* taps, size_t half, bool odd) {
  const double scale = 1 / std::abs(MulAdd(2.0, Sum(taps, half), odd ? taps[half] : 0.0));
  for (size_t k = 0; k < half + odd; ++k) taps[k] *= scale;
}

}  // namespace

template <Level>
Status DesignLowpassAt(double cutoff, double* taps, int32_t n, int32_t window, int32_t normalise) {
  if (!taps) return kNullPointer;
  if (n < kShortestLowpass || !(cutoff > 0 && cutoff < 0.5)) return kBadSize;
  const int32_t half = n / 2;
  const bool odd = n % 2;
  // A double takes the room of one complex sample, here and in the zero fill.
  const Buffer<double> sines(AllocComplex(half + 1));
  if (!sines.get()) return kNullPointer;

  double phase = SinePhase(cutoff, odd);
  ToneCosineAt<kLevel>(sines.get(), half + 1, 1, cutoff, &phase, kTonePlain);
  PlaceSinc(sines.get(), odd ? kPi : kPi / 2, taps, half);
  if (odd) taps[half] = 2 * cutoff;
  ZeroComplexAt<kLevel>(taps + n - half, half);  // The window reads both halves.

  ApplyWindow(window, taps, n);
  if (normalise) Normalise(taps, half, odd);
  for (int32_t k = 0; k < half; ++k) taps[n - 1 - k] = taps[k];
  return kOk;
}

template LowpassDesign DesignLowpassAt<kLevel>;

}  // namespace tovrex::dsp
