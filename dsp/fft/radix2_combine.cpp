#include "dsp/fft/radix2_combine.h"

#include <algorithm>

#include "dsp/fft/kernels/butterflies.h"

namespace tovrex::dsp {
namespace {

using Value = Split<float>;

TOVREX_INLINE void Butterfly(ComplexSample& even, ComplexSample& odd, Value w) {
  // `odd` comes second so that AVX2 fuses the products with its real part. The bits depend on it.
  const auto [sum, difference] = SumAndDifference(
      Value{even.re, even.im}, Twiddle<Direction::Forward>(w, Value{odd.re, odd.im}));
  even = {sum.re, sum.im};
  odd = {difference.re, difference.im};
}

}  // namespace

template <Level, Direction D>
void FftRadix2CombineAt(ComplexSample* data, int32_t n, int32_t subLength,
                        const ComplexSample* twiddles, int32_t strip) {
  // The passes below take two positions at a time, which a transform of one point does not have.
  if (subLength == 1) {
    for (int32_t j = 0; j + 1 < n; j += 2) Butterfly(data[j], data[j + 1], {1, 0});
  }
  const int32_t run = std::max(strip / 2, 1);
  for (int32_t half = std::max(subLength, 2); half < n; half *= 2) {
    const int32_t twiddleStep = n / 2 / half;
    // A strip's twiddles stay in the cache while it goes through every pair of transforms.
    for (int32_t first = 0; first < half / 2; first += run) {
      for (ComplexSample* even = data; even < data + n; even += 2 * half) {
        for (int32_t j = first; j < first + run; ++j) {
          const ComplexSample v = twiddles[j * twiddleStep];
          const Value w = {v.re, D == Direction::Forward ? v.im : -v.im};
          Butterfly(even[j], even[half + j], w);
          Butterfly(even[j + half / 2], even[half + j + half / 2], QuarterTurn<D>(w));
        }
      }
    }
  }
}

template Radix2Combination FftRadix2CombineAt<kLevel, Direction::Forward>;
template Radix2Combination FftRadix2CombineAt<kLevel, Direction::Inverse>;

#ifndef __AVX__
void FftRadix2Combine(ComplexSample* data, int32_t n, int32_t subLength,
                      const ComplexSample* twiddles, int32_t strip, int32_t /*flag*/) {
  FftRadix2CombineAt<kLevel, Direction::Forward>(data, n, subLength, twiddles, strip);
}

void FftRadix2CombineInverse(ComplexSample* data, int32_t n, int32_t subLength,
                             const ComplexSample* twiddles, int32_t strip, int32_t /*flag*/) {
  FftRadix2CombineAt<kLevel, Direction::Inverse>(data, n, subLength, twiddles, strip);
}
#endif

}  // namespace tovrex::dsp
