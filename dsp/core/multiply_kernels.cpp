#include "dsp/core/multiply_kernels.h"

#include "dsp/core/processor.h"
#include "dsp/core/product.h"

namespace tovrex::dsp {
namespace {

using enum Access;

constexpr bool kSse2 = kLevel == Level::Sse2;

// The elements in a step.
constexpr size_t kSampleStep = 4;
constexpr size_t kFloatStep = 8;
constexpr size_t kSpectrumStep = kSse2 ? 2 : kSampleStep;

/// A step takes 32 bytes, so these are the steps in 256 KiB and in 512 KiB.
constexpr size_t kStreamingAboveSteps = kSse2 ? 8192 : 16384;

/// SSE2 prefetches when the whole steps come to more than 512 KiB, SSE3 when they come to 1 MiB.
constexpr size_t kPrefetchFromBytes = kSse2 ? (512 << 10) + kFloatStep * sizeof(float) : 1 << 20;
constexpr size_t kPrefetchBytesAhead = 64;

/// Steps of `Step` elements, and single ones around them. Once the destination is aligned,
/// `longRun` may take the steps in its own way.
template <size_t Step>
TOVREX_INLINE void Multiply(auto p, auto longRun) {
  // Enough for one step, however many elements it takes to align the destination.
  constexpr size_t kMinimum = Step + sizeof(Float4) / sizeof *p.dst - 1;
  if (p.n >= kMinimum && p.CanAlign()) {
    while (!IsAligned<16>(p.dst)) p.template Take<1>();
    longRun(p);
    if (p.SourcesAligned()) {
      Blocks<Step, Aligned, Aligned>(p);
    } else {
      Blocks<Step, Unaligned, Aligned>(p);
    }
  } else if (p.n >= kMinimum) {
    Blocks<Step>(p);
  }
  Blocks<1>(p);
}

/// The same for a product that treats all lengths alike.
template <size_t Step>
TOVREX_INLINE void Multiply(auto p) {
  Multiply<Step>(p, [](auto&) {});
}

}  // namespace

template <Level>
void MultiplyByConstantKernelAt(const ComplexSample* src, ComplexSample factor, ComplexSample* dst,
                                int32_t n) {
  Multiply<kSampleStep>(Product(src, factor, dst, n), [](auto& p) {
    if (p.n / kSampleStep <= kStreamingAboveSteps || !p.SourcesAligned()) return;
    Blocks<kSampleStep, Aligned, Streaming>(p);
    ProcessorTable.endStreaming();
  });
}

template <Level>
void MultiplyFloatsAt(float scale, float* dst, int32_t n) {
  Multiply<kFloatStep>(Product(dst, scale, dst, n), [](auto& p) {
    if (p.n < kPrefetchFromBytes / sizeof(float)) return;
    while (p.n >= kFloatStep) {
      PrefetchOnce(p.dst, kPrefetchBytesAhead);
      p.template Take<kFloatStep, Aligned, Aligned>();
    }
  });
}

template <Level>
void MultiplySpectrumAt(const ComplexSample* h, ComplexSample* y, int32_t n) {
  Multiply<kSpectrumStep>(Product(y, h, y, n));
}

template <Level>
void MultiplyComplexArraysAt(const ComplexSample* a, const ComplexSample* b, ComplexSample* dst,
                             int32_t n) {
  Multiply<kSampleStep>(Product(a, b, dst, n));
}

template ConstantKernel MultiplyByConstantKernelAt<kLevel>;
template FloatKernel MultiplyFloatsAt<kLevel>;
template SpectrumKernel MultiplySpectrumAt<kLevel>;
#ifdef __SSE3__
template ArrayKernel MultiplyComplexArraysAt<kLevel>;
#endif

}  // namespace tovrex::dsp
