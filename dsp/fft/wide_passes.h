#pragma once

// The steps of the eight-wide transforms of medium.h, which gives the tables. Any address will do.
// Lengths are multiples of 32.

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/fft/kernels/direction.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// Reads `n` points in bit-reversed order and leaves their first transforms in `area`.
using GatherPass = void(const ComplexSample* src, ComplexSample* area,
                        const int32_t* bitReverseTable, int32_t n);

/// The same for points that are in bit-reversed order already. `src` may equal `area`.
using FirstPass = void(const ComplexSample* src, ComplexSample* area, int32_t length);

/// The radix-4 pass after a first pass, in place, with the first twiddles of the table.
using GroupPass = void(ComplexSample* data, const float* twiddles, int32_t length);

/// A radix-4 pass in place over groups of 4 `span` points. `twiddles` points at those of the span.
using SpanPass = void(ComplexSample* data, const float* twiddles, int32_t span, int32_t groups);

/// Completes a transform in split blocks, and returns the end of the twiddles that it took: after a
/// gather, or from interleaved points in bit-reversed order.
using GatheredQuarterStep = const float*(ComplexSample* data, int32_t length,
                                         const float* twiddles);
using ReversedQuarterStep = const float*(const ComplexSample* src, int32_t length,
                                         const float* twiddles, ComplexSample* area);

/// Even orders: 4-point transforms, in four-wide blocks.
template <Level, Direction>
GatherPass FftGatherRadix4;

inline constexpr auto& FftGatherRadix4ForwardAvx = FftGatherRadix4<Level::Avx, Direction::Forward>;
inline constexpr auto& FftGatherRadix4InverseAvx = FftGatherRadix4<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftGatherRadix4ForwardAvx2 =
    FftGatherRadix4<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftGatherRadix4InverseAvx2 =
    FftGatherRadix4<Level::Avx2, Direction::Inverse>;

/// Odd orders: 8-point transforms.
template <Level, Direction>
GatherPass FftGatherRadix8;

inline constexpr auto& FftGatherRadix8ForwardAvx = FftGatherRadix8<Level::Avx, Direction::Forward>;
inline constexpr auto& FftGatherRadix8InverseAvx = FftGatherRadix8<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftGatherRadix8ForwardAvx2 =
    FftGatherRadix8<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftGatherRadix8InverseAvx2 =
    FftGatherRadix8<Level::Avx2, Direction::Inverse>;

template <Level, Direction>
FirstPass FftFirstRadix4;

inline constexpr auto& FftFirstRadix4ForwardAvx = FftFirstRadix4<Level::Avx, Direction::Forward>;
inline constexpr auto& FftFirstRadix4InverseAvx = FftFirstRadix4<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftFirstRadix4ForwardAvx2 = FftFirstRadix4<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftFirstRadix4InverseAvx2 = FftFirstRadix4<Level::Avx2, Direction::Inverse>;

template <Level, Direction>
FirstPass FftFirstRadix8;

inline constexpr auto& FftFirstRadix8ForwardAvx = FftFirstRadix8<Level::Avx, Direction::Forward>;
inline constexpr auto& FftFirstRadix8InverseAvx = FftFirstRadix8<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftFirstRadix8ForwardAvx2 = FftFirstRadix8<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftFirstRadix8InverseAvx2 = FftFirstRadix8<Level::Avx2, Direction::Inverse>;

/// Span 4, from four-wide blocks to eight-wide ones.
template <Level, Direction>
GroupPass FftPass16;

inline constexpr auto& FftPass16ForwardAvx = FftPass16<Level::Avx, Direction::Forward>;
inline constexpr auto& FftPass16InverseAvx = FftPass16<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftPass16ForwardAvx2 = FftPass16<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftPass16InverseAvx2 = FftPass16<Level::Avx2, Direction::Inverse>;

/// Span 8.
template <Level, Direction>
GroupPass FftPass32;

inline constexpr auto& FftPass32ForwardAvx = FftPass32<Level::Avx, Direction::Forward>;
inline constexpr auto& FftPass32InverseAvx = FftPass32<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftPass32ForwardAvx2 = FftPass32<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftPass32InverseAvx2 = FftPass32<Level::Avx2, Direction::Inverse>;

template <Level, Direction>
SpanPass FftRadix4Pass;

inline constexpr auto& FftRadix4PassForwardAvx = FftRadix4Pass<Level::Avx, Direction::Forward>;
inline constexpr auto& FftRadix4PassInverseAvx = FftRadix4Pass<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftRadix4PassForwardAvx2 = FftRadix4Pass<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftRadix4PassInverseAvx2 = FftRadix4Pass<Level::Avx2, Direction::Inverse>;

template <Level, Direction>
GatheredQuarterStep FftMediumQuarter;

inline constexpr auto& FftForwardMediumQuarterAvx =
    FftMediumQuarter<Level::Avx, Direction::Forward>;
inline constexpr auto& FftInverseMediumQuarterAvx =
    FftMediumQuarter<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftForwardMediumQuarterAvx2 =
    FftMediumQuarter<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftInverseMediumQuarterAvx2 =
    FftMediumQuarter<Level::Avx2, Direction::Inverse>;

template <Level, Direction>
ReversedQuarterStep FftQuarterPasses;

inline constexpr auto& FftForwardQuarterPassesAvx =
    FftQuarterPasses<Level::Avx, Direction::Forward>;
inline constexpr auto& FftInverseQuarterPassesAvx =
    FftQuarterPasses<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftForwardQuarterPassesAvx2 =
    FftQuarterPasses<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftInverseQuarterPassesAvx2 =
    FftQuarterPasses<Level::Avx2, Direction::Inverse>;

}  // namespace tovrex::dsp
