/*
 * Generates a cosine by recurrence from a few directly computed samples. ToneCosineAt checks its
 * arguments, advances the caller's phase and picks a generator: one runs a single recurrence to
 * the end, the other seeds each block anew and leaves the rest to ExtendCosineTone.
 */
#include "dsp/design/tone.h"

#include <algorithm>
#include <cmath>

#include "dsp/design/cosine.h"

namespace tovrex::dsp {
namespace {

constexpr ptrdiff_t kBlockLength = 2048;

struct Tone {
  double magnitude;
  double step;  ///< radians a sample
  double phase;

  double Angle(ptrdiff_t k) const { return MulAdd(static_cast<double>(k), step, phase); }
};

/// The same angle within [0, 2 pi).
double Reduce(double angle) {
  const double turns = std::floor(angle * (std::numbers::inv_pi / 2));
  const double rest = MulAdd(-turns, kTwoPi, angle);
  // Rounding can leave the rest just below 0 or at a whole turn, which the phase check of the next
  // call would refuse.
  return rest >= 0 && rest < kTwoPi ? rest : 0;
}

/// Writes the few samples from `first` on that a wider recurrence starts from. `c1` is 2 cos(step).
void Seed(const Tone& tone, double c1, double* dst, ptrdiff_t first, ptrdiff_t count) {
  // Angles count from the start of the tone, so a block does not inherit the error of the one
  // before.
  for (ptrdiff_t k = first; k < first + std::min<ptrdiff_t>(count, 2); ++k) {
    Store(dst + k, tone.magnitude * std::cos(tone.Angle(k)));
  }
  ContinueCosine<1>(dst + first, 2, count, c1);
}

void GeneratePlain(const Tone& tone, double c1, double* dst, ptrdiff_t n) {
  constexpr ptrdiff_t kSeeds = 4;
  Seed(tone, c1, dst, 0, std::min(n, kSeeds));
  if (n <= kSeeds) return;

  // 2 cos(2w) = (2 cos w)^2 - 2. Each lane moves two samples a step, so samples 0 to 3 give 4 and
  // 5.
  const double c2 = MulSub(c1, c1, 2.0);
  CosineChain<Double2> pairs{Load<Double2>(dst), Load<Double2>(dst + 2), Repeat<Double2>(c2)};
  ptrdiff_t m = kSeeds;
  for (; m < n - 1; m += 2) Store(dst + m, pairs.Extend());
  // Takes the last sample of an odd n: with n = 7 the pairs end at sample 5 and this adds sample
  // 6.
  ContinueCosine<2>(dst, m, n, c2);
}

void GenerateInBlocks(const Tone& tone, double c1, double* dst, ptrdiff_t n) {
  constexpr ptrdiff_t kSeeds = 8;
  // 2 cos(4w) = c1^4 - 4 c1^2 + 2. For w = pi / 3, c1 is 1 and c4 is -1.
  const double c4 = MulAdd(c1 * c1, MulSub(c1, c1, 4.0), 2.0);
  for (ptrdiff_t first = 0; first < n;) {
    const ptrdiff_t count = std::min(n - first, kBlockLength);
    Seed(tone, c1, dst, first, std::min(count, kSeeds));
    // The extension reads the eight seeds before its destination and needs at least one sample to
    // add.
    if (count > kSeeds) ExtendCosineTone(dst + first + kSeeds, count - kSeeds, c4);
    first += count;
  }
}

}  // namespace

template <Level>
Status ToneCosineAt(double* dst, int32_t n, double magnitude, double frequency, double* phase,
                    int32_t hint) {
  // The ranges are negated so that a NaN fails them.
  if (!phase) return kNullPointer;
  if (!(magnitude > 0)) return kBadToneMagnitude;
  if (!(frequency >= 0 && frequency < 0.5)) return kBadToneFrequency;
  if (!(*phase >= 0 && *phase < kTwoPi)) return kBadTonePhase;
  if (!dst) return kNullPointer;
  if (n <= 0) return kBadSize;

  // The tone keeps the old phase before the caller's is replaced, so a further call at the same
  // frequency continues without a jump.
  const Tone tone{magnitude, kTwoPi * frequency, *phase};
  *phase = Reduce(tone.Angle(n));
  const auto generate = hint == kToneInBlocks ? GenerateInBlocks : GeneratePlain;
  generate(tone, 2 * std::cos(tone.step), dst, n);
  return kOk;
}

template ToneGenerator ToneCosineAt<kLevel>;

}  // namespace tovrex::dsp
