#pragma once

#include <cstdint>

#include "dsp/core/status.h"

namespace tovrex::dsp {

/// The kind word of a live `FftSpec`.
inline constexpr int32_t kFftSpecKind = 4;

/// Describes the transforms of 2^order points at one processor level. Transforms only read it, so
/// it may serve several threads at once. The library builds none; the tables' layouts are given
/// beside the routines that read them.
struct FftSpec {
  int32_t kind;
  int32_t order;         ///< 0 to 30
  int32_t scaleForward;  ///< non-zero: forward results are multiplied by `scaleFactor`
  int32_t scaleInverse;  ///< the same for inverse results
  float scaleFactor;
  int32_t workSize;       ///< bytes of work area that a call needs
  int32_t selfAllocated;  ///< 1: the record starts a block of `AlignedAlloc`, freed on release
  const int32_t* bitReverseTable;
  const float* twiddles;
  const float* radix2TwiddlesFirst;   ///< for `FftRadix2Combine`, which no order needs; may be null
  const float* radix2TwiddlesSecond;  ///< likewise
  const float* columnTwiddles[2];     ///< of the large-order column passes, by depth
};

/// Clears the kind word, so that the record is refused from now on, and frees the record's block
/// if it has one.
Status ReleaseFftSpec(FftSpec* spec);

inline constexpr auto& ReleaseFftSpecSse3 = ReleaseFftSpec;

}  // namespace tovrex::dsp
