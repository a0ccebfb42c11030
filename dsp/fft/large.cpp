/*
 * Transforms long arrays in two steps: `FftLarge` first brings the points into bit-reversed order
 * in `dst`, then `FftLargeRows` works on them in place. The latter transforms each row, calling
 * itself for rows that are still too long, and has `JoinRows` combine them with radix-4 passes.
 * All steps use the same `work` area in turn, so nothing in it outlasts a step. The code is
 * compiled for one level, `kLevel`, which fixes the sizes.
 */
#include "dsp/fft/large.h"

#include "dsp/core/copy.h"
#include "dsp/core/vectors.h"
#include "dsp/fft/medium.h"
#include "dsp/fft/permutation.h"
#include "dsp/fft/row_pass.h"
#include "dsp/fft/tiles.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// A level's constants. All sizes are given as orders.
struct Shape {
  const SplitTable& rowBits;
  const SplitTable& columnBits;
  int32_t longestRow;  ///< longer rows are cut again
  // 0 can mean none because the orders served here start at 16.
  int32_t untiled;     ///< the one order that is permuted whole, or 0
  int32_t tileSide;
  int32_t copyPiece;  ///< from this order on the source is copied first, in pieces of this size
};

// Indexed by the numeric value of the level, so the rows must keep the order of `Level`.
constexpr Shape kShapes[] = {
    {LargeFftRowBits, LargeFftColumnBits, 15, 16, 6, 19},
    {LargeFftRowBitsSse3, LargeFftColumnBitsSse3, 15, 16, 5, 19},
    {LargeFftRowBitsSse41, LargeFftColumnBitsSse41, 17, 18, 6, 23},
    {LargeFftRowBitsAvx, LargeFftColumnBitsAvx, 18, 0, 6, 23},
    {LargeFftRowBitsAvx2, LargeFftColumnBitsAvx2, 18, 0, 6, 23},
};
constexpr Shape kShape = kShapes[static_cast<int>(kLevel)];

constexpr auto& Gather = GatherRowsAt<TileLevel(kLevel)>;
constexpr auto& Scatter = ScatterRowsAt<TileLevel(kLevel)>;

constexpr int32_t kSide = 1 << kShape.tileSide;
constexpr int32_t kTileLength = kSide * kSide;

/// Sees the array as `kSide` rows, cut into square tiles. Bit reversal takes each tile to its
/// partner's place, and reverses the bits of the index within it.
void ReorderByTiles(const ComplexSample* src, ComplexSample* dst, int32_t n, const int32_t* table,
                    ComplexSample* work) {
  const int32_t stride = n / kSide;
  // The table starts with one entry per tile, and the swap pairs follow. For 2^20 points and tiles
  // of 64 by 64 that is 256 entries.
  const int32_t* swapPairs = table + n / kTileLength;
  const auto take = [&](int32_t start, ComplexSample* tile) {
    Gather(src + start, tile, stride, kSide, kSide);
    BitReverseTile(tile, kTileLength, swapPairs);
  };
  const auto put = [&](int32_t start, const ComplexSample* tile) {
    Scatter(dst + start, tile, stride, kSide, kSide, 0);
  };
  for (int32_t own = 0; own < stride; own += kSide) {
    const int32_t partner = table[own / kSide];
    // An intact source lets each tile be fetched straight from its partner's place. In place, this
    // branch serves only tiles that are their own partners.
    if (src != dst || partner == own) {
      take(partner, work);
      // Both tiles are taken before either is put back, since each overwrites the other's place.
      // The pair is handled at its lower tile and skipped at the upper one.
      put(own, work);
    } else if (partner > own) {
      take(own, work);
      take(partner, work + kTileLength);
      put(partner, work);
      put(own, work + kTileLength);
    }
  }
}

/// Puts the source into the destination in bit-reversed order.
void Reorder(const ComplexSample* src, ComplexSample* dst, int32_t order, const int32_t* table,
             void* work) {
  const int32_t n = 1 << order;
  const bool whole = order == kShape.untiled;
  if (src != dst && whole && kLevel == Level::Sse41) {
    return BitReverseComplexCopySse41(src, dst, n, table);
  }
  if (src != dst && (whole || order >= kShape.copyPiece)) {
    // Pieces keep the byte count within `int32_t`: 2^28 points of 8 bytes would overflow it, while
    // a piece of 2^23 takes 2^26 bytes.
    const int32_t piece = whole ? n : 1 << kShape.copyPiece;
    for (int32_t start = 0; start < n; start += piece) {
      CopyBytesCheckedAt<kLevel>(src + start, dst + start, piece * int32_t{sizeof *src});
    }
    // From here on the reordering runs in place, so `ReorderByTiles` swaps pairs of tiles.
    src = dst;
  }
  if (whole) return BitReverseComplex(dst, n, table);
  ReorderByTiles(src, dst, n, table, static_cast<ComplexSample*>(work));
}

/// Joins the transforms of the rows, one band of `width` columns at a time.
template <Direction D>
void JoinRows(ComplexSample* data, int32_t rows, int32_t rowLength, int32_t width,
              const float* twiddles, bool interleave, ComplexSample* band) {
  for (int32_t column = 0; column < rowLength; column += width) {
    Gather(data + column, band, rowLength, rows, width);
    // `rows` must be a power of 4, as the even row bits ensure. With 64 rows and a width of 128,
    // the passes have spans of 128, 512 and 2048 and groups of 16, 4 and 1.
    for (int32_t span = width, groups = rows / 4; groups > 0; span *= 4, groups /= 4) {
      FftRowPass<RowPassLevel(kLevel), D>(band, band, span, groups, twiddles);
      // Never reset between bands, so the table must follow the order of these loops exactly.
      twiddles += (groups > 1 ? 6 : 2) * span;
    }
    Scatter(data + column, band, rowLength, rows, width, interleave);
  }
}

}  // namespace

// The body uses `kLevel`; the unnamed argument only keeps the levels' functions apart.
template <Level, Direction D>
void FftLargeRows(const FftSpec* spec, ComplexSample* data, int32_t order, int32_t depth,
                  void* work) {
  const int32_t rowBits = kShape.rowBits[order - kFirstSplitOrder];
  const int32_t columnBits = kShape.columnBits[order - kFirstSplitOrder];
  const int32_t rowOrder = order - rowBits, rowLength = 1 << rowOrder;
  const bool scaled = D == Direction::Forward ? spec->scaleForward : spec->scaleInverse;

  for (ComplexSample* row = data; row < data + (size_t{1} << order); row += rowLength) {
    // At SSE2, order 24 has 2^8 rows of order 16, which exceeds 15. Each is cut again into 2^4
    // rows of order 12.
    if (rowOrder > kShape.longestRow) {
      FftLargeRows<kLevel, D>(spec, row, rowOrder, depth + 1, work);
    } else {
      FftPasses<MediumLevel(kLevel), D>(row, rowLength, spec->twiddles, work, 0);
      // Only innermost rows are scaled, so each point is scaled once. The joining is linear and
      // carries the factor through.
      if (scaled) ScaleFloatsAt<kLevel>(spec->scaleFactor, &row->re, 2 * rowLength);
    }
  }
  // Only the outermost call interleaves, because the passes of an outer join expect split blocks.
  JoinRows<D>(data, 1 << rowBits, rowLength, 1 << (columnBits - rowBits),
              spec->columnTwiddles[depth], depth == 0, static_cast<ComplexSample*>(work));
}

template <Level, Direction D>
void FftLarge(const FftSpec* spec, const ComplexSample* src, ComplexSample* dst, int32_t order,
              void* work) {
  Reorder(src, dst, order, spec->bitReverseTable, work);
  FftLargeRows<kLevel, D>(spec, dst, order, 0, work);
}

template LargeTransform FftLarge<kLevel, Direction::Forward>;
template LargeTransform FftLarge<kLevel, Direction::Inverse>;
template RowsStep FftLargeRows<kLevel, Direction::Forward>;
template RowsStep FftLargeRows<kLevel, Direction::Inverse>;

}  // namespace tovrex::dsp
