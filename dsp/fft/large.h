#pragma once

// Transforms that do not fit the caches. The array is put into bit-reversed order and cut into 2^A
// rows. Each row is transformed, and scaled if the record says so. Then the rows are joined in
// bands of 2^B points: W = 2^(B - A) columns of every row, gathered into the work area.
//
// `bitReverseTable` gives for each square tile of side T (32 at SSE3, otherwise 64) where its
// partner starts, followed by the swap-pair table of T^2 points. For order 16, and 18 at SSE4.1, it
// is the block table of the whole array instead. `twiddles` is the table of the innermost rows.
// `columnTwiddles[depth]` holds the twiddles of the row passes, pass after pass and band after
// band: those that each position of the band would have in a pass over the whole array. The work
// area takes the largest of a band, two tiles and, for an unaligned `dst`, an innermost row.

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/fft/kernels/direction.h"
#include "dsp/fft/spec.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// A or B for the orders from `kFirstSplitOrder` on; 0 for those that a level does not serve.
using SplitTable = int32_t[24];
inline constexpr int32_t kFirstSplitOrder = 16;

inline constexpr SplitTable LargeFftRowBits = {4, 4, 4, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8};
inline constexpr SplitTable LargeFftColumnBits = {9,  10, 10, 13, 13, 13, 14, 14,
                                                  14, 14, 14, 14, 14, 14, 14};
inline constexpr SplitTable LargeFftRowBitsSse3 = {4, 4, 4, 4, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8};
inline constexpr SplitTable LargeFftColumnBitsSse3 = {10, 10, 10, 10, 14, 14, 14, 14,
                                                      14, 14, 14, 14, 14, 14, 14};
inline constexpr SplitTable LargeFftRowBitsSse41 = {0, 0, 4, 4, 4, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
inline constexpr SplitTable LargeFftColumnBitsSse41 = {0,  0,  10, 10, 10, 14, 14, 14,
                                                       14, 14, 14, 14, 14, 14, 14};
inline constexpr SplitTable LargeFftRowBitsAvx = {0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8, 8, 8};
inline constexpr SplitTable LargeFftColumnBitsAvx = {0,  0,  0,  10, 10, 10, 10, 14,
                                                     14, 14, 14, 14, 14, 14, 14};
inline constexpr auto& LargeFftRowBitsAvx2 = LargeFftRowBitsAvx;
inline constexpr auto& LargeFftColumnBitsAvx2 = LargeFftColumnBitsAvx;

/// 2^order points, natural order in and out. `src` and `dst` are the same or do not overlap.
using LargeTransform = void(const FftSpec* spec, const ComplexSample* src, ComplexSample* dst,
                            int32_t order, void* work);

/// All but the reordering, in place; also serves rows that are too long for the caches. The result
/// is interleaved at `depth` 0, and in split blocks below.
using RowsStep = void(const FftSpec* spec, ComplexSample* data, int32_t order, int32_t depth,
                      void* work);

template <Level, Direction>
LargeTransform FftLarge;

inline constexpr auto& FftForwardLarge = FftLarge<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftInverseLarge = FftLarge<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftForwardLargeSse3 = FftLarge<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseLargeSse3 = FftLarge<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardLargeSse41 = FftLarge<Level::Sse41, Direction::Forward>;
inline constexpr auto& FftInverseLargeSse41 = FftLarge<Level::Sse41, Direction::Inverse>;
inline constexpr auto& FftForwardLargeAvx = FftLarge<Level::Avx, Direction::Forward>;
inline constexpr auto& FftInverseLargeAvx = FftLarge<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftForwardLargeAvx2 = FftLarge<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftInverseLargeAvx2 = FftLarge<Level::Avx2, Direction::Inverse>;

template <Level, Direction>
RowsStep FftLargeRows;

inline constexpr auto& FftForwardLargeRows = FftLargeRows<Level::Sse2, Direction::Forward>;
inline constexpr auto& FftInverseLargeRows = FftLargeRows<Level::Sse2, Direction::Inverse>;
inline constexpr auto& FftForwardLargeRowsSse3 = FftLargeRows<Level::Sse3, Direction::Forward>;
inline constexpr auto& FftInverseLargeRowsSse3 = FftLargeRows<Level::Sse3, Direction::Inverse>;
inline constexpr auto& FftForwardLargeRowsSse41 = FftLargeRows<Level::Sse41, Direction::Forward>;
inline constexpr auto& FftInverseLargeRowsSse41 = FftLargeRows<Level::Sse41, Direction::Inverse>;
inline constexpr auto& FftForwardLargeRowsAvx = FftLargeRows<Level::Avx, Direction::Forward>;
inline constexpr auto& FftInverseLargeRowsAvx = FftLargeRows<Level::Avx, Direction::Inverse>;
inline constexpr auto& FftForwardLargeRowsAvx2 = FftLargeRows<Level::Avx2, Direction::Forward>;
inline constexpr auto& FftInverseLargeRowsAvx2 = FftLargeRows<Level::Avx2, Direction::Inverse>;

}  // namespace tovrex::dsp
