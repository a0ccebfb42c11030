#pragma once

#include "dsp/core/sample.h"
#include "dsp/core/status.h"
#include "dsp/fft/kernels/direction.h"
#include "dsp/fft/spec.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// The transform that `spec` describes, natural order in and out. `src` and `dst` are the same or
/// do not overlap. `work` reaches `workSize` bytes past its next multiple of 64, or is null to have
/// the area allocated for this call.
///
/// Orders up to 5 (6 at the wide levels) need no tables. Those from 16 on (18 at SSE4.1, 19 at the
/// wide levels) take the tables of large.h, and those between the tables of medium.h. But for order
/// 15 at SSE2 and SSE3, `bitReverseTable` is the block table of permutation.h.
using FftDriver = Status(const ComplexSample* src, ComplexSample* dst, const FftSpec* spec,
                         void* work);

template <Level, Direction>
FftDriver FftComplex;

inline constexpr auto& FftForwardComplex = FftComplex<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftInverseComplex = FftComplex<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftForwardComplexSse3 = FftComplex<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseComplexSse3 = FftComplex<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardComplexSse41 = FftComplex<Level::Sse41, Direction::Forward>;
inline constexpr auto& FftInverseComplexSse41 = FftComplex<Level::Sse41, Direction::Inverse>;
inline constexpr auto& FftForwardComplexAvx = FftComplex<Level::Avx, Direction::Forward>;
inline constexpr auto& FftInverseComplexAvx = FftComplex<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftForwardComplexAvx2 = FftComplex<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftInverseComplexAvx2 = FftComplex<Level::Avx2, Direction::Inverse>;

}  // namespace tovrex::dsp
