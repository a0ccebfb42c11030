#pragma once

// Moves between rows that lie `stride` points apart in an array and a tile, where they lie back to
// back. `rowLen` is a multiple of 8, and of 16 for the wide gather. At the narrow levels the tile
// is 16-byte aligned, and the rows lie a multiple of 16 bytes apart.

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

using RowGather = void(const ComplexSample* array, ComplexSample* tile, int32_t stride,
                       int32_t rows, int32_t rowLen);

/// `mode` 1 turns the tile's split blocks into interleaved points; any other copies.
using RowScatter = void(ComplexSample* array, const ComplexSample* tile, int32_t stride,
                        int32_t rows, int32_t rowLen, int32_t mode);

/// There is one pair of routines for each width.
consteval Level TileLevel(Level level) { return IsWide(level) ? Level::Avx : Level::Sse2; }

template <Level>
RowGather GatherRowsAt;
template <Level>
RowScatter ScatterRowsAt;

inline constexpr auto& GatherRows = GatherRowsAt<Level::Sse2>;
inline constexpr auto& ScatterRows = ScatterRowsAt<Level::Sse2>;
inline constexpr auto& GatherRowsSse3 = GatherRowsAt<Level::Sse2>;
inline constexpr auto& ScatterRowsSse3 = ScatterRowsAt<Level::Sse2>;
inline constexpr auto& GatherRowsSse41 = GatherRowsAt<Level::Sse2>;
inline constexpr auto& ScatterRowsSse41 = ScatterRowsAt<Level::Sse2>;
inline constexpr auto& GatherRowsAvx = GatherRowsAt<Level::Avx>;
inline constexpr auto& ScatterRowsAvx = ScatterRowsAt<Level::Avx>;

/// The same between separate arrays of real and imaginary parts and four-wide split blocks.
void GatherPlanarRows(const float* re, const float* im, ComplexSample* tile, int32_t stride,
                      int32_t rows, int32_t rowLen);
void ScatterPlanarRows(float* re, float* im, const ComplexSample* tile, int32_t stride,
                       int32_t rows, int32_t rowLen);

inline constexpr auto& GatherPlanarRowsSse3 = GatherPlanarRows;
inline constexpr auto& ScatterPlanarRowsSse3 = ScatterPlanarRows;
inline constexpr auto& GatherPlanarRowsSse41 = GatherPlanarRows;
inline constexpr auto& ScatterPlanarRowsSse41 = ScatterPlanarRows;

}  // namespace tovrex::dsp
