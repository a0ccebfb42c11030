#pragma once

#include <cstdint>

#include "dsp/fft/kernels/direction.h"
#include "dsp/fft/kernels/kernels.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// A kernel of either kind. Its group in the table says which.
union FftKernelEntry {
  constexpr FftKernelEntry(PlainKernel* kernel) : plain(kernel) {}
  constexpr FftKernelEntry(ScaledKernel* kernel) : scaled(kernel) {}

  PlainKernel* plain;
  ScaledKernel* scaled;
};

/// Four groups for each level: forward plain, forward scaled, inverse plain and inverse scaled.
/// Slot n of a group transforms 2^n points.
extern const FftKernelEntry FftKernelTable[128];

/// The last slot in each of a level's groups.
constexpr int32_t LastKernelOrder(Level level) { return IsWide(level) ? 6 : 5; }

/// The index of a group's slot 0.
constexpr int32_t KernelGroupStart(Level level, Direction direction, bool scaled) {
  int32_t start = (2 * (direction == Direction::Inverse) + scaled) * (LastKernelOrder(level) + 1);
  for (int lower = 0; lower < static_cast<int>(level); ++lower) {
    start += 4 * (LastKernelOrder(static_cast<Level>(lower)) + 1);
  }
  return start;
}

}  // namespace tovrex::dsp
