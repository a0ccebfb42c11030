// The eight-wide medium-order transforms and passes, which work quarter by quarter.

#include "dsp/fft/medium.h"
#include "dsp/fft/radix.h"
#include "dsp/fft/wide_passes.h"

namespace tovrex::dsp {
namespace {

/// Longer transforms are cut into quarters, so that the early passes stay in the nearest cache.
constexpr int32_t kLongestUncut = 2048;

/// After a first pass, makes the transforms of the four quarters of `data`, pass by pass.
template <Direction D>
void PassesUpToQuarters(ComplexSample* data, int32_t length, const float* twiddles) {
  const bool even = IsPowerOfFour(length);
  const auto second = even ? FftPass16<kLevel, D> : FftPass32<kLevel, D>;
  second(data, twiddles, length);
  // The loop stops at one group, because that pass is the join. At length 1024 the second pass
  // makes 16-point transforms, then spans 16 and 64 run with 16 and 4 groups, which leaves
  // quarters of 256 points. At 64 the second pass is enough and the loop does not run.
  for (int32_t span = even ? 16 : 32, groups = length / 4 / span; groups > 1;
       span *= 4, groups /= 4) {
    FftRadix4Pass<kLevel, D>(data, TwiddlesOfSpan(twiddles, span), span, groups);
  }
}

/// Joins the transforms of the four quarters. Returns the end of the twiddles that it took.
template <Direction D>
const float* JoinQuarters(ComplexSample* data, int32_t length, const float* twiddles) {
  FftRadix4Pass<kLevel, D>(data, TwiddlesOfSpan(twiddles, length / 4), length / 4, 1);
  return TwiddlesOfSpan(twiddles, length);
}

template <Direction D>
void TransformGatheredQuarters(ComplexSample* data, int32_t length, const float* twiddles) {
  // Up to 2048 points the passes sweep the whole array. Beyond that each quarter is completed on
  // its own by `FftMediumQuarter`, which comes back here with the shorter length: 16384 goes to
  // 4096 and then to 1024.
  if (length <= kLongestUncut) return PassesUpToQuarters<D>(data, length, twiddles);
  for (int32_t start = 0; start < length; start += length / 4) {
    // The quarters share the start of the table, since twiddles depend on the span and not on the
    // place in the array.
    FftMediumQuarter<kLevel, D>(data + start, length / 4, twiddles);
  }
}

template <Direction D>
void TransformReversedQuarters(const ComplexSample* src, int32_t length, const float* twiddles,
                               ComplexSample* area) {
  for (int32_t start = 0; start < length; start += length / 4) {
    FftQuarterPasses<kLevel, D>(src + start, length / 4, twiddles, area + start);
  }
}

}  // namespace

template <Level, Direction D>
const float* FftMediumQuarter(ComplexSample* data, int32_t length, const float* twiddles) {
  TransformGatheredQuarters<D>(data, length, twiddles);
  return JoinQuarters<D>(data, length, twiddles);
}

template <Level, Direction D>
const float* FftQuarterPasses(const ComplexSample* src, int32_t length, const float* twiddles,
                              ComplexSample* area) {
  // The cut comes before the first pass, so that this pass too runs on a short stretch.
  if (length > kLongestUncut) {
    TransformReversedQuarters<D>(src, length, twiddles, area);
  } else {
    const auto first =
        IsPowerOfFour(length) ? FftFirstRadix4<kLevel, D> : FftFirstRadix8<kLevel, D>;
    first(src, area, length);
    // The first pass alone transforms the quarters of 32 points.
    if (length > 32) PassesUpToQuarters<D>(area, length, twiddles);
  }
  return JoinQuarters<D>(area, length, twiddles);
}

template <Level, Direction D>
void FftMedium(const ComplexSample* src, ComplexSample* dst, int32_t n, const float* twiddles,
               const int32_t* bitReverseTable, void* work) {
  // The gather reads `src` out of order, so `dst` cannot be the area when it is also the source.
  ComplexSample* area = WorkingArea(dst, dst != src, work);
  const auto gather = IsPowerOfFour(n) ? FftGatherRadix4<kLevel, D> : FftGatherRadix8<kLevel, D>;
  gather(src, area, bitReverseTable, n);
  TransformGatheredQuarters<D>(area, n, twiddles);
  // The join is left to the last pass, which also turns the split blocks into interleaved output.
  LastRadix4Pass<D>(InterleavedOutput{dst}, area, n, n / 4, twiddles);
}

template <Level, Direction D>
void FftPasses(ComplexSample* data, int32_t n, const float* twiddles, void* work, int32_t flag) {
  // Unlike `FftMedium`, this may work in `data` itself, as the first passes load a stretch before
  // they overwrite it.
  ComplexSample* area = WorkingArea(data, true, work);
  TransformReversedQuarters<D>(data, n, twiddles, area);
  if (flag == kInterleave) {
    LastRadix4Pass<D>(InterleavedOutput{data}, area, n, n / 4, twiddles);
  } else {
    LastRadix4Pass<D>(BlockOutput{data}, area, n, n / 4, twiddles);
  }
}

// The templates ignore their unnamed level and run at `kLevel`, so an instantiation for another
// level would carry the wrong name.
template GatheredQuarterStep FftMediumQuarter<kLevel, Direction::Forward>;
template GatheredQuarterStep FftMediumQuarter<kLevel, Direction::Inverse>;
template ReversedQuarterStep FftQuarterPasses<kLevel, Direction::Forward>;
template ReversedQuarterStep FftQuarterPasses<kLevel, Direction::Inverse>;
template MediumTransform FftMedium<kLevel, Direction::Forward>;
template MediumTransform FftMedium<kLevel, Direction::Inverse>;
template PassesTransform FftPasses<kLevel, Direction::Forward>;
template PassesTransform FftPasses<kLevel, Direction::Inverse>;

}  // namespace tovrex::dsp
