/*
 * Validates a transform request and routes it by order. Small orders go straight to a kernel from
 * the table, scaled or plain; longer ones first settle a work area and then run the medium or the
 * large routines. Only the medium route is scaled here, in a separate pass at the end.
 */
#include "dsp/fft/driver.h"

#include "dsp/core/allocation.h"
#include "dsp/core/vectors.h"
#include "dsp/fft/kernels/table.h"
#include "dsp/fft/large.h"
#include "dsp/fft/medium.h"
#include "dsp/fft/permutation.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// The two lowest levels permute this order in a pass of its own, rather than gathering it.
constexpr int32_t kPermutedOrder = 15;
constexpr int32_t kFirstLargeOrder = IsWide(kLevel) ? 19 : kLevel == Level::Sse41 ? 18 : 16;

/// Out of line, so that the shortest transforms do not pay for its stack frame.
template <Direction D>
[[gnu::noinline]] Status TransformWithTables(const ComplexSample* src, ComplexSample* dst,
                                             const FftSpec& spec, bool scaled, void* work) {
  const Buffer<void> own(spec.workSize > 0 && !work ? AllocBytes(spec.workSize) : nullptr);
  if (spec.workSize <= 0) {
    work = nullptr;
  } else {
    // The caller's pointer moves up to the next aligned address, so 100 becomes 128 for an
    // alignment of 64. The result is null only when the allocation failed.
    work = work ? static_cast<char*>(work) + BytesToBoundary(work, kBlockAlignment) : own.get();
    if (!work) return kOutOfMemory;
  }

  if (spec.order >= kFirstLargeOrder) {
    // This route returns before the scaling pass below; the routine receives the whole spec, not
    // `scaled`.
    FftLarge<kLevel, D>(&spec, src, dst, spec.order, work);
    return kOk;
  }
  const int32_t n = 1 << spec.order;
  if (kLevel <= Level::Sse3 && spec.order == kPermutedOrder) {
    // The passes below work within `dst`, so the reordering must also bring the input there unless
    // it already lies there.
    if (src == dst) {
      BitReverseComplex(dst, n, spec.bitReverseTable);
    } else {
      BitReverseComplexCopy(src, dst, n, spec.bitReverseTable);
    }
    FftPasses<MediumLevel(kLevel), D>(dst, n, spec.twiddles, work, 1);
  } else {
    FftMedium<MediumLevel(kLevel), D>(src, dst, n, spec.twiddles, spec.bitReverseTable, work);
  }
  if (scaled) ScaleFloatsAt<kLevel>(spec.scaleFactor, &dst->re, 2 * n);
  return kOk;
}

}  // namespace

template <Level, Direction D>
Status FftComplex(const ComplexSample* src, ComplexSample* dst, const FftSpec* spec, void* work) {
  if (!spec) return kNullPointer;
  // Tested before `src` and `dst`, so a spec of another kind with null data reports `kWrongKind`.
  if (spec->kind != kFftSpecKind) return kWrongKind;
  if (!src || !dst) return kNullPointer;

  const bool scaled = D == Direction::Forward ? spec->scaleForward : spec->scaleInverse;
  if (spec->order > LastKernelOrder(kLevel)) {
    return TransformWithTables<D>(src, dst, *spec, scaled, work);
  }
  constexpr const FftKernelEntry* kPlain = FftKernelTable + KernelGroupStart(kLevel, D, false);
  constexpr const FftKernelEntry* kScaled = FftKernelTable + KernelGroupStart(kLevel, D, true);
  if (scaled) {
    kScaled[spec->order].scaled(src, dst, spec->scaleFactor);
  } else {
    kPlain[spec->order].plain(src, dst);
  }
  return kOk;
}

template FftDriver FftComplex<kLevel, Direction::Forward>;
template FftDriver FftComplex<kLevel, Direction::Inverse>;

}  // namespace tovrex::dsp
