/*
 * Computes FIR filter outputs for real samples as dot products of stored taps with windows of
 * consecutive inputs. `FirStepReal` takes one sample and keeps its history in the state; the other
 * kernels keep none and read their windows from the caller's array. `FirKernelRealDirect` moves
 * its window by one sample per output, while the last three follow a table or a stride and return
 * the position they have reached. The layout of the taps differs from kernel to kernel.
 */
#include "dsp/fir/real_kernels.h"

#include <algorithm>

#include "dsp/fir/tap_sums.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

constexpr size_t kWidth = kLanes<Float4>;

/// Below this many taps `FirStepReal` uses no vectors.
constexpr size_t kStepVectorTaps = 12;

TOVREX_INLINE Float4 LoadRow(const float* p) { return Load<Float4, Access::Aligned>(p); }
TOVREX_INLINE float AddLanes(Float4 v) { return (v[0] + v[2]) + (v[1] + v[3]); }

/// Calls `add<N>(k)` for the N = 2 and the N = 1 taps, from k on, that whole vectors may leave.
TOVREX_INLINE void ForLastTaps(size_t tapCount, auto add) {
  // Seven taps leave two at 4 and then one at 6.
  if (tapCount & 2) add.template operator()<2>(tapCount - tapCount % kWidth);
  if (tapCount & 1) add.template operator()<1>(tapCount - 1);
}

/// A dot product of 1 to 3 taps, in the x87 unit.
TOVREX_INLINE float ShortDot(const float* taps, const float* x, size_t tapCount) {
  // The first product starts the sum, so there must be at least one tap. The extended format holds
  // a product of two floats exactly, and the sum is rounded to float once, at the end.
  long double sum = static_cast<long double>(x[0]) * taps[0];
  for (size_t k = 1; k < tapCount; ++k) sum += static_cast<long double>(x[k]) * taps[k];
  return static_cast<float>(sum);
}

/// A dot product in two lanes of two sums, whose operands need no alignment.
TOVREX_INLINE float DotInPairs(const float* taps, const float* x, size_t tapCount) {
  Float4 first = {}, second = {};
  InSteps<1, kWidth>(0, tapCount, [&](size_t k) {
    first += LoadLow(x + k) * LoadLow(taps + k);
    second += LoadLow(x + k + 2) * LoadLow(taps + k + 2);
  });
  ForLastTaps(tapCount,
              [&]<size_t N>(size_t k) { first += LoadFloats<N>(x + k) * LoadFloats<N>(taps + k); });
  const Float4 sum = first + second;
  return sum[0] + sum[1];
}

/// What the `Taps` rows below `end` add to the outputs, four or one, whose windows start at `x`.
template <class T, size_t Taps, Access In = Access::Unaligned>
TOVREX_INLINE T BlockSum(const float* end, const float* x) {
  // Rows are read downwards from `end` while the samples go up. The one-output form reads just the
  // first lane of a row, so the four lanes must hold the same tap.
  return PairwiseSum<Taps>([&](auto j) {
    constexpr Access kAccess = j == 0 ? In : Access::Unaligned;
    return Load<T, Access::Aligned>(end - kWidth * (j + 1)) * Load<T, kAccess>(x + j);
  });
}

/// Stores in `y`, or adds to it, the products of the `Taps` rows below `end`.
template <size_t Taps, bool Add, Access Out>
void DirectPass(const float* end, const float* x, float* y, size_t n) {
  constexpr size_t kVectorsPerStep = Taps <= 2 ? 4 : 2;
  size_t i = 0;
  // The offsets below are multiples of four floats, so the alignment found here holds for the
  // whole run.
  WithAccess(IsAligned<sizeof(Float4)>(x), [&]<Access In>() {
    const auto four = [&](size_t at) {
      const auto sum = BlockSum<Float4, Taps, In>(end, x + at);
      Store<Out>(y + at, Add ? Load<Float4, Out>(y + at) + sum : sum);
    };
    i = InSteps<kVectorsPerStep, kWidth>(i, n, four);
    if (kVectorsPerStep > 2) i = InSteps<2, kWidth>(i, n, four);
    i = InSteps<1, kWidth>(i, n, four);
  });
  for (; i < n; ++i) {
    const auto sum = BlockSum<float, Taps>(end, x + i);
    Store(y + i, Add ? y[i] + sum : sum);
  }
}

/// Makes `n` outputs one at a time, row by row.
void DirectSingly(const float* end, size_t tapCount, const float* x, float* y, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    float sum = 0;
    for (size_t j = 0; j < tapCount; ++j) sum += BlockSum<float, 1>(end - kWidth * j, x + i + j);
    Store(y + i, sum);
  }
}

/// For a `y` that can never be aligned, each output is stored only once.
void DirectUnaligned(const float* end, size_t tapCount, const float* x, float* y, size_t n) {
  if (tapCount <= kBlockTaps) {
    return ForEachTapBlock(tapCount, [&]<size_t Taps>(size_t) {
      DirectPass<Taps, false, Access::Unaligned>(end, x, y, n);
    });
  }
  const size_t grouped = InSteps<1, kWidth>(0, n, [&](size_t i) {
    Float4 sum = {};
    ForEachTapBlock(tapCount, [&]<size_t Taps>(size_t done) {
      sum += BlockSum<Float4, Taps>(end - kWidth * done, x + i + done);
    });
    Store(y + i, sum);
  });
  DirectSingly(end, tapCount, x + grouped, y + grouped, n - grouped);
}

/// What the taps from `first` on add to the four outputs that share a window.
template <size_t Taps>
TOVREX_INLINE Float4 QuadSum(const float* rows, const float* window, size_t first) {
  // One sample meets four taps at a time, and each lane belongs to a different output.
  return PairwiseSum<Taps>(
      [&](size_t k) { return window[first + k] * LoadRow(rows + kWidth * (first + k)); });
}

}  // namespace

void FirStepReal(FirState* state, float x, float* y) {
  const size_t tapCount = state->tapCount;
  const auto* taps = reinterpret_cast<const float*>(state->tapsReversed);
  auto* ring = reinterpret_cast<float*>(state->delayLine);
  // The sample is written twice, `tapCount` apart, so that a window never wraps. With 4 taps and
  // `delayPos` 1 it goes to 1 and 5, the window becomes 2 to 5, and the newest sample is its last.
  // The ring thus needs twice `tapCount` floats.
  ring[state->delayPos] = ring[state->delayPos + tapCount] = x;
  if (++state->delayPos == state->tapCount) state->delayPos = 0;
  const float* window = ring + state->delayPos;

  if (tapCount < kStepVectorTaps) {
    float sum = 0;
    for (size_t k = 0; k < tapCount; ++k) sum += taps[k] * window[k];
    *y = sum;
    return;
  }
  Float4 sum = {};
  WithAccess(IsAligned<sizeof(Float4)>(window), [&]<Access In>() {
    const auto four = [&](size_t k) { sum += LoadRow(taps + k) * Load<Float4, In>(window + k); };
    // With 23 taps, 16 go in steps of two vectors and 4 in a single one, which leaves 3 for
    // `ForLastTaps`.
    InSteps<1, kWidth>(InSteps<2, kWidth>(0, tapCount, four), tapCount, four);
  });
  ForLastTaps(tapCount, [&]<size_t N>(size_t k) {
    sum += LoadFloats<N>(taps + k) * LoadFloats<N>(window + k);
  });
  *y = AddLanes(sum);
}

void FirKernelRealDirect(const float* taps, const float* x, float* y, uint32_t n,
                         uint32_t tapCount) {
  const float* end = taps + kWidth * tapCount;
  // An address off the float grid never reaches a vector boundary in steps of one float.
  if (!IsAligned<sizeof(float)>(y)) return DirectUnaligned(end, tapCount, x, y, n);
  // With `y` 4 bytes past a boundary, three outputs are made singly and the rest can be stored
  // aligned.
  const size_t head = std::min<size_t>(n, BytesToBoundary(y, sizeof(Float4)) / sizeof(float));
  DirectSingly(end, tapCount, x, y, head);
  if (head == n) return;
  x += head;
  y += head;
  n -= head;
  // The first block stores and later ones add, each in a full sweep over `y`. So `y` must not
  // overlap the input, which the later sweeps still read.
  ForEachTapBlock(tapCount, [&]<size_t Taps>(size_t done) {
    if (done == 0) return DirectPass<Taps, false, Access::Aligned>(end, x, y, n);
    DirectPass<Taps, true, Access::Aligned>(end - kWidth * done, x + done, y, n);
  });
}

int32_t FirKernelRealQuad(const float* rows, const float* x, float* y, int32_t count,
                          const int32_t* table, const int32_t* tableEnd, int32_t position,
                          int32_t tapCount) {
  constexpr size_t kStepTaps = 8;
  const size_t stepped = tapCount - tapCount % kStepTaps;
  size_t place = 0;
  for (int32_t i = 0; i < count; i += kWidth) {
    // Table entries are steps from one window to the next, and `*tableEnd` is one more step that
    // closes the round, so it must be readable. From position 0, entries 2 and 3 with a closing 1
    // give windows at 2, 5, 8 and 11.
    position += table[place];
    const float *window = x + position, *row = rows + kWidth * place * tapCount;
    Float4 sum = {};
    for (size_t k = 0; k < stepped; k += kStepTaps) sum += QuadSum<kStepTaps>(row, window, k);
    ForEachTapBlock(tapCount % kStepTaps, [&]<size_t Taps>(size_t done) {
      sum += QuadSum<Taps>(row, window, stepped + done);
    });
    Store(y + i, sum);
    ++place;
    if (table + place == tableEnd) {
      position += *tableEnd;
      place = 0;
    }
  }
  // The next call starts at place 0 again, so this continues the walk only if `count` ended with a
  // whole round.
  return position;
}

int32_t FirKernelRealStride(const float* taps, const float* x, float* y, int32_t count,
                            int32_t position, int32_t tapCount, int32_t stride) {
  // Four outputs are stored at a step, so `count` must be a multiple of four or `y` is written
  // past it.
  for (int32_t i = 0; i < count; i += kWidth, position += int32_t{kWidth} * stride) {
    const auto window = [&](int32_t q) { return x + (position + q * stride); };
    if (tapCount < int32_t{kWidth}) {
      // With fewer than four taps, the table holds four packed sets, one for each output of the
      // step. A longer filter has a single set that serves them all.
      Unroll<kWidth>(
          [&](size_t q) { y[i + q] = ShortDot(taps + q * tapCount, window(q), tapCount); });
      continue;
    }
    Float4 sums[kWidth] = {};
    const auto add = [&]<size_t N = kWidth>(size_t k) {
      const Float4 row = N == kWidth ? LoadRow(taps + k) : LoadFloats<N>(taps + k);
      Unroll<kWidth>([&](size_t q) { sums[q] += LoadFloats<N>(window(q) + k) * row; });
    };
    InSteps<1, kWidth>(0, tapCount, add);
    ForLastTaps(tapCount, add);
    // Transposing lets one vector addition finish the four horizontal sums together.
    const auto lanes = TransposeQuads(sums[0], sums[1], sums[2], sums[3]);
    Store(y + i, (lanes[0] + lanes[2]) + (lanes[1] + lanes[3]));
  }
  return position;
}

int32_t FirKernelRealOffsets(const float* taps, const float* x, float* y, int32_t count,
                             const int32_t* table, const int32_t* tableEnd, int32_t position,
                             int32_t tapCount) {
  const bool isShort = tapCount < int32_t{kWidth};
  const int32_t outputsPerStep = isShort ? kWidth : 1;
  size_t place = 0;
  for (int32_t i = 0; i < count; i += outputsPerStep) {
    const auto set = [&](size_t q) { return taps + (place + q) * tapCount; };
    // Unlike in `FirKernelRealQuad`, the entries are offsets from where the round began. From
    // position 0, entries 2 and 3 with a closing 1 give windows at 2, 3, 3 and 4.
    const auto window = [&](size_t q) { return x + (position + table[place + q]); };
    if (isShort) {
      Unroll<kWidth>([&](size_t q) { y[i + q] = ShortDot(set(q), window(q), tapCount); });
    } else {
      y[i] = DotInPairs(set(0), window(0), tapCount);
    }
    place += outputsPerStep;
    // The end is tested for equality, so with short taps the table needs a multiple of four
    // places, or `place` would step over it.
    if (table + place == tableEnd) {
      position += *tableEnd;
      place = 0;
    }
  }
  return position;
}

}  // namespace tovrex::dsp
