/*
 * Puts arrays whose length is a power of two into bit-reversed order, in place or into a second
 * array. The block routines move 4 x 4 squares and read one table entry for each; the pair
 * routines move 2 x 2 squares and follow a list of swaps. Either way a square is a short run from
 * each equal section of the array, and it is transposed on its way to its partner's place. The
 * names below are references to a few shared instantiations, picked by element size and, for block
 * copies alone, by level. The caller supplies the table for its `n`.
 */
#pragma once

// Bit-reversal permutations of n = 2^m elements of 4, 8 or 16 bytes, at any address. Table entries
// count half elements, so that one table serves every size. rev_b(k) is k with its low b bits
// reversed.

#include <cstddef>
#include <cstdint>

#include "dsp/simd/level.h"

namespace tovrex::dsp {

using Permutation = void(void* data, int32_t n, const int32_t* table);

/// `src` and `dst` do not overlap.
using CopyingPermutation = void(const void* src, void* dst, int32_t n, const int32_t* table);

/// By a block table: entry k is 8 rev_(m - 4)(k) for k < n/16. Eight elements need no table.
template <size_t Bytes>
Permutation BitReverseByBlocks;

/// `Sse2` writes the destination block after block. `Sse41` does so only for large arrays, and
/// reads small ones block after block. Large is above 32 768 elements, or 65 536 of 4 bytes. No
/// large copy at `Sse2` reads entry 0, nor one of 4- or 8-byte elements at `Sse41`.
template <size_t Bytes, Level>
CopyingPermutation BitReverseByBlocksCopy;

/// By a swap-pair table: 4j and 4k for all j < k = rev_(m - 2)(j); a 0; 4j for all j > 0 that are
/// their own reverse; another 0.
template <size_t Bytes>
Permutation BitReverseByPairs;
// Copies a to b before it reads b, so an overlapping destination would destroy input that is still
// needed. Fewer than 8 elements take no table here, whereas the in-place routine reads one from 4
// elements on.
template <size_t Bytes>
CopyingPermutation BitReverseByPairsCopy;

// For 64 elements the block table is 0, 16, 8, 24. Block 1 stands at 8 and finds 16, so the two
// are exchanged; block 2 finds the smaller 8 and is skipped, or the swap would be undone. Blocks 0
// and 3 find themselves and are only transposed.
inline constexpr auto& BitReverseBlocks32 = BitReverseByBlocks<4>;
inline constexpr auto& BitReverseComplex = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseBlocks64 = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseBlocks128 = BitReverseByBlocks<16>;
// A copy visits every block, with no skipping. The level changes the order of the walk but not the
// result, because the table is its own inverse.
inline constexpr auto& BitReverseBlocksCopy32 = BitReverseByBlocksCopy<4, Level::Sse2>;
inline constexpr auto& BitReverseComplexCopy = BitReverseByBlocksCopy<8, Level::Sse2>;
inline constexpr auto& BitReverseBlocksCopy64 = BitReverseByBlocksCopy<8, Level::Sse2>;
inline constexpr auto& BitReverseBlocksCopy128 = BitReverseByBlocksCopy<16, Level::Sse2>;
// For 16 elements the swap-pair table is 4, 8, 0, 12, 0. The first 0 both ends the pairs and names
// square 0, which is its own partner; the last 0 ends the list. A block table has the same type
// but starts with 0, so it must not be passed here.
inline constexpr auto& BitReversePairs32 = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTile = BitReverseByPairs<8>;
inline constexpr auto& BitReversePairs64 = BitReverseByPairs<8>;
inline constexpr auto& BitReversePairsComplex = BitReverseByPairs<8>;
inline constexpr auto& BitReversePairs128 = BitReverseByPairs<16>;
inline constexpr auto& BitReversePairsCopy32 = BitReverseByPairsCopy<4>;
inline constexpr auto& BitReversePairsCopy64 = BitReverseByPairsCopy<8>;

// These are the same functions as the names above, so a change to one reaches both sets.
inline constexpr auto& BitReverseBlocks32Sse3 = BitReverseByBlocks<4>;
inline constexpr auto& BitReverseComplexSse3 = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseBlocks64Sse3 = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseBlocks128Sse3 = BitReverseByBlocks<16>;
inline constexpr auto& BitReverseBlocksCopy32Sse3 = BitReverseByBlocksCopy<4, Level::Sse2>;
inline constexpr auto& BitReverseComplexCopySse3 = BitReverseByBlocksCopy<8, Level::Sse2>;
inline constexpr auto& BitReverseBlocksCopy64Sse3 = BitReverseByBlocksCopy<8, Level::Sse2>;
inline constexpr auto& BitReverseBlocksCopy128Sse3 = BitReverseByBlocksCopy<16, Level::Sse2>;
inline constexpr auto& BitReversePairs32Sse3 = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTileSse3 = BitReverseByPairs<8>;
inline constexpr auto& BitReversePairs64Sse3 = BitReverseByPairs<8>;
inline constexpr auto& BitReversePairsComplexSse3 = BitReverseByPairs<8>;
inline constexpr auto& BitReversePairs128Sse3 = BitReverseByPairs<16>;
inline constexpr auto& BitReversePairsCopy32Sse3 = BitReverseByPairsCopy<4>;
inline constexpr auto& BitReversePairsCopy64Sse3 = BitReverseByPairsCopy<8>;

inline constexpr auto& BitReverseFloatSse41 = BitReverseByBlocks<4>;
inline constexpr auto& BitReverseComplexSse41 = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseDoubleSse41 = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseComplexDoubleSse41 = BitReverseByBlocks<16>;
// From here on the block copies take the `Sse41` walks. With 8-byte elements, 32 768 of them are
// read in order and written where the table says; 65 536 are read where the table says and written
// in order.
inline constexpr auto& BitReverseFloatCopySse41 = BitReverseByBlocksCopy<4, Level::Sse41>;
inline constexpr auto& BitReverseComplexCopySse41 = BitReverseByBlocksCopy<8, Level::Sse41>;
inline constexpr auto& BitReverseDoubleCopySse41 = BitReverseByBlocksCopy<8, Level::Sse41>;
inline constexpr auto& BitReverseComplexDoubleCopySse41 = BitReverseByBlocksCopy<16, Level::Sse41>;
// The `Tile` names are the pair routines, so they need the swap-pair table.
inline constexpr auto& BitReverseTile32Sse41 = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTileFloatSse41 = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTileSse41 = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTile64Sse41 = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTileDoubleSse41 = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTileComplexDoubleSse41 = BitReverseByPairs<16>;
inline constexpr auto& BitReverseTile32CopySse41 = BitReverseByPairsCopy<4>;
inline constexpr auto& BitReverseTile64CopySse41 = BitReverseByPairsCopy<8>;

inline constexpr auto& BitReverseFloatAvx = BitReverseByBlocks<4>;
inline constexpr auto& BitReverseComplexAvx = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseDoubleAvx = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseComplexDoubleAvx = BitReverseByBlocks<16>;
// The copies are instantiated for `Sse2` and `Sse41` only, in permutation.cpp. Naming `Level::Avx`
// here would compile but not link.
inline constexpr auto& BitReverseFloatCopyAvx = BitReverseByBlocksCopy<4, Level::Sse41>;
inline constexpr auto& BitReverseComplexCopyAvx = BitReverseByBlocksCopy<8, Level::Sse41>;
inline constexpr auto& BitReverseDoubleCopyAvx = BitReverseByBlocksCopy<8, Level::Sse41>;
inline constexpr auto& BitReverseComplexDoubleCopyAvx = BitReverseByBlocksCopy<16, Level::Sse41>;
inline constexpr auto& BitReverseTile32Avx = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTileFloatAvx = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTileAvx = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTile64Avx = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTileDoubleAvx = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTileComplexDoubleAvx = BitReverseByPairs<16>;
inline constexpr auto& BitReverseTile32CopyAvx = BitReverseByPairsCopy<4>;
inline constexpr auto& BitReverseTile64CopyAvx = BitReverseByPairsCopy<8>;

// The squares still move in 16-byte vectors, so 16-byte alignment is enough for the aligned path.
inline constexpr auto& BitReverseFloatAvx2 = BitReverseByBlocks<4>;
inline constexpr auto& BitReverseComplexAvx2 = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseDoubleAvx2 = BitReverseByBlocks<8>;
inline constexpr auto& BitReverseComplexDoubleAvx2 = BitReverseByBlocks<16>;
inline constexpr auto& BitReverseFloatCopyAvx2 = BitReverseByBlocksCopy<4, Level::Sse41>;
inline constexpr auto& BitReverseComplexCopyAvx2 = BitReverseByBlocksCopy<8, Level::Sse41>;
inline constexpr auto& BitReverseDoubleCopyAvx2 = BitReverseByBlocksCopy<8, Level::Sse41>;
inline constexpr auto& BitReverseComplexDoubleCopyAvx2 = BitReverseByBlocksCopy<16, Level::Sse41>;
inline constexpr auto& BitReverseTile32Avx2 = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTileFloatAvx2 = BitReverseByPairs<4>;
inline constexpr auto& BitReverseTileAvx2 = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTile64Avx2 = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTileDoubleAvx2 = BitReverseByPairs<8>;
inline constexpr auto& BitReverseTileComplexDoubleAvx2 = BitReverseByPairs<16>;
inline constexpr auto& BitReverseTile32CopyAvx2 = BitReverseByPairsCopy<4>;
inline constexpr auto& BitReverseTile64CopyAvx2 = BitReverseByPairsCopy<8>;

}  // namespace tovrex::dsp
