#include "dsp/fft/tiles.h"

#include "dsp/fft/layouts.h"

namespace tovrex::dsp {
namespace {

/// Calls `move<A>(position in the array, position in the tile)` for every block of the rows.
template <size_t BlocksAtAStep, class F>
TOVREX_INLINE void ForEachBlock(bool aligned, ptrdiff_t stride, ptrdiff_t rows, ptrdiff_t rowLen,
                                F move) {
  WithAccess(aligned, [&]<Access A>() {
    for (ptrdiff_t row = 0; row < rows; ++row) {
      for (ptrdiff_t p = 0; p < rowLen; p += BlocksAtAStep * kWidth) {
        Unroll<BlocksAtAStep>([&](size_t i) {
          move.template operator()<A>(row * stride + p + i * kWidth, row * rowLen + p + i * kWidth);
        });
      }
    }
  });
}

template <class Output>
void Scatter(Output out, const ComplexSample* tile, int32_t stride, int32_t rows, int32_t rowLen) {
  ForEachBlock<8 / kWidth>(
      out.aligned(), stride, rows, rowLen,
      [=]<Access A>(size_t to, size_t from) { out.template Put<A>(to, LoadBlock(tile + from)); });
}

}  // namespace

template <Level>
void GatherRowsAt(const ComplexSample* array, ComplexSample* tile, int32_t stride, int32_t rows,
                  int32_t rowLen) {
  ForEachBlock<2>(
      PrefersAligned(array), stride, rows, rowLen,
      [=]<Access A>(size_t from, size_t to) { StoreBlock(tile + to, LoadBlock<A>(array + from)); });
}

template <Level>
void ScatterRowsAt(ComplexSample* array, const ComplexSample* tile, int32_t stride, int32_t rows,
                   int32_t rowLen, int32_t mode) {
  if (mode == kInterleave) return Scatter(InterleavedOutput{array}, tile, stride, rows, rowLen);
  Scatter(BlockOutput{array}, tile, stride, rows, rowLen);
}

template RowGather GatherRowsAt<kLevel>;
template RowScatter ScatterRowsAt<kLevel>;

#ifndef __AVX__
void GatherPlanarRows(const float* re, const float* im, ComplexSample* tile, int32_t stride,
                      int32_t rows, int32_t rowLen) {
  ForEachBlock<2>(PrefersAligned(re, im), stride, rows, rowLen,
                  [=]<Access A>(size_t from, size_t to) {
                    StoreBlock(tile + to, {Load<Floats, A>(re + from), Load<Floats, A>(im + from)});
                  });
}

void ScatterPlanarRows(float* re, float* im, const ComplexSample* tile, int32_t stride,
                       int32_t rows, int32_t rowLen) {
  Scatter(PlanarOutput{re, im}, tile, stride, rows, rowLen);
}
#endif

}  // namespace tovrex::dsp
