// The transforms of one and two points.

#include "dsp/fft/kernels/kernels.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {

void Dft1(const ComplexSample* src, ComplexSample* dst) { StoreLow(dst, LoadLow(src)); }

void DftScaled1(const ComplexSample* src, ComplexSample* dst, float scale) {
  StoreLow(dst, LoadLow(src) * scale);
}

void Dft2(const ComplexSample* src, ComplexSample* dst) {
  // In place, the store to `dst[1]` destroys `src[1]`, so that point is read first. `src[0]` lasts
  // until the final store and can be loaded twice: 3 and 1 give `dst[1]` = 2, then `dst[0]` = 4.
  const Float4 second = LoadLow(src + 1);
  StoreLow(dst + 1, LoadLow(src) - second);
  StoreLow(dst, LoadLow(src) + second);
}

void DftScaled2(const ComplexSample* src, ComplexSample* dst, float scale) {
  const Float4 second = LoadLow(src + 1);
  StoreLow(dst + 1, (LoadLow(src) - second) * scale);
  StoreLow(dst, (LoadLow(src) + second) * scale);
}

}  // namespace tovrex::dsp
