#include "dsp/core/multiply_kernels.h"

#include "dsp/core/processor.h"
#include "dsp/core/product.h"

namespace tovrex::dsp {
namespace {

using enum Access;

constexpr bool kSse2 = kLevel == Level::Sse2;
constexpr size_t kStreamingAboveSteps = kSse2 ? 8192 : 16384;
constexpr size_t kPrefetchFromFloats = kSse2 ? 131072 + 8 : 262144;
constexpr size_t kPrefetchBytesAhead = 64;

/// Steps of `Step` elements if there are at least `Minimum`, and single ones around them. Once the
/// destination is aligned, `longRun` may take the steps in its own way.
template <size_t Minimum, size_t Step>
TOVREX_INLINE void Multiply(auto p, auto... longRun) {
  if (p.n >= Minimum && p.CanAlign()) {
    while (!IsAligned<16>(p.dst)) p.template Take<1>();
    (longRun(p), ...);
    p.SourcesAligned() ? Blocks<Step, Aligned, Aligned>(p) : Blocks<Step, Unaligned, Aligned>(p);
  } else if (p.n >= Minimum) {
    Blocks<Step>(p);
  }
  Blocks<1>(p);
}

}  // namespace

template <Level>
void MultiplyByConstantKernelAt(const ComplexSample* src, ComplexSample factor, ComplexSample* dst,
                                int32_t n) {
  Multiply<5, 4>(Product(src, factor, dst, n), [](auto& p) {
    if (p.n / 4 <= kStreamingAboveSteps || !p.SourcesAligned()) return;
    Blocks<4, Aligned, Streaming>(p);
    ProcessorTable.endStreaming();
  });
}

template <Level>
void MultiplyFloatsAt(float scale, float* dst, int32_t n) {
  Multiply<11, 8>(Product(dst, scale, dst, n), [](auto& p) {
    if (p.n < kPrefetchFromFloats) return;
    while (p.n >= 8) {
      PrefetchOnce(p.dst, kPrefetchBytesAhead);
      p.template Take<8, Aligned, Aligned>();
    }
  });
}

template <Level>
void MultiplySpectrumAt(const ComplexSample* h, ComplexSample* y, int32_t n) {
  constexpr size_t kStep = kSse2 ? 2 : 4;
  Multiply<kStep + 1, kStep>(Product(y, h, y, n));
}

template <Level>
void MultiplyComplexArraysAt(const ComplexSample* a, const ComplexSample* b, ComplexSample* dst,
                             int32_t n) {
  Multiply<5, 4>(Product(a, b, dst, n));
}

template ConstantKernel MultiplyByConstantKernelAt<kLevel>;
template FloatKernel MultiplyFloatsAt<kLevel>;
template SpectrumKernel MultiplySpectrumAt<kLevel>;
#ifdef __SSE3__
template ArrayKernel MultiplyComplexArraysAt<kLevel>;
#endif

}  // namespace tovrex::dsp
