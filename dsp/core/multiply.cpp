// The checking products. The narrow levels call a kernel; the wide ones do the work here.

#include "dsp/core/multiply_kernels.h"
#include "dsp/core/operations.h"
#include "dsp/core/product.h"
#include "dsp/core/vectors.h"

namespace tovrex::dsp {
namespace {

constexpr Level kKernelLevel = kLevel == Level::Sse2 ? Level::Sse2 : Level::Sse3;

// The element counts from which AVX2 spends single steps on aligning the destination.
constexpr size_t kAlignConstantProductFrom = 29;
constexpr size_t kAlignScalingFrom = 33;
constexpr size_t kAlignSpectrumProductFrom = 17;

/// Steps of two vectors, and single elements around them. AVX2 does not align the destination for
/// fewer than `AlignFrom` elements, and ends in a step of one vector.
template <size_t AlignFrom, class T, class Operand>
TOVREX_INLINE void MultiplyWide(Product<T, Operand> p, bool overlapping = false) {
  constexpr size_t kVector = sizeof(Floats) / sizeof(T), kStep = 2 * kVector;
  const bool aligning = kLevel == Level::Avx || p.n >= AlignFrom;
  const size_t lead = aligning ? BytesToBoundary(p.dst, sizeof(Floats)) / sizeof(T) : 0;
  if (!overlapping && p.n >= lead + kStep && (!aligning || p.CanAlign())) {
    for (size_t i = 0; i < lead; ++i) p.template Take<1>();
    Blocks<kStep>(p);
    if (kLevel == Level::Avx2 && p.n >= kVector) p.template Take<kVector>();
  }
  Blocks<1>(p);
}

TOVREX_INLINE bool Overlap(const ComplexSample* a, const ComplexSample* b, size_t n) {
  const uintptr_t x = Address(a), y = Address(b);
  return (x < y ? y - x : x - y) / sizeof(ComplexSample) < n;
}

}  // namespace

template <Level>
Status MultiplyByConstantAt(const ComplexSample* src, ComplexSample factor, ComplexSample* dst,
                            int32_t n) {
  if (const Status status = Check(n, src, dst)) return status;
  if (IsWide(kLevel)) {
    // As re + im * (0, 1): an imaginary part that is not finite spoils the real part too.
    factor.re += 0.0f * factor.im;
    MultiplyWide<kAlignConstantProductFrom>(Product(src, factor, dst, n), Overlap(src, dst, n));
  } else {
    MultiplyByConstantKernelAt<kKernelLevel>(src, factor, dst, n);
  }
  return kOk;
}

template <Level>
Status ScaleFloatsAt(float scale, float* dst, int32_t n) {
  if (const Status status = Check(n, dst)) return status;
  if (scale == 1) return kOk;
  if (scale == 0) return ZeroFloatsAt<kLevel>(dst, n);
  if (IsWide(kLevel)) {
    MultiplyWide<kAlignScalingFrom>(Product(dst, scale, dst, n));
  } else {
    MultiplyFloatsAt<kKernelLevel>(scale, dst, n);
  }
  return kOk;
}

template <Level>
Status MultiplySpectrumCheckedAt(const ComplexSample* h, ComplexSample* y, int32_t n) {
  if (const Status status = Check(n, h, y)) return status;
  if (IsWide(kLevel)) {
    MultiplyWide<kAlignSpectrumProductFrom>(Product(y, h, y, n), Overlap(h, y, n));
  } else {
    MultiplySpectrumAt<kKernelLevel>(h, y, n);
  }
  return kOk;
}

template ConstantProduct MultiplyByConstantAt<kLevel>;
template FloatScaling ScaleFloatsAt<kLevel>;
template CheckedSpectrumProduct MultiplySpectrumCheckedAt<kLevel>;

}  // namespace tovrex::dsp
