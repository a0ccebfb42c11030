#pragma once

#include <cstdint>

#include "dsp/core/sample.h"

namespace tovrex::dsp {

/// Makes `count` outputs, a whole number of periods, from the tables of a multirate `FirState`.
/// Positions count samples from `base`; the first period begins at `position`, and the result is
/// where the next one would. Every level runs this same SSE2 code.
int32_t FirKernelMultirate(const ComplexSample* phaseRows, const ComplexSample* base,
                           ComplexSample* dst, int32_t count, const int32_t* advanceTable,
                           int32_t upFactor, int32_t position, int32_t branchLength,
                           int32_t rowLength);

inline constexpr auto& FirKernelMultirateSse3 = FirKernelMultirate;
inline constexpr auto& FirKernelMultirateSse41 = FirKernelMultirate;
inline constexpr auto& FirKernelMultirateAvx = FirKernelMultirate;
inline constexpr auto& FirKernelMultirateAvx2 = FirKernelMultirate;

/// Follows an advance table from output to output, period after period.
struct PeriodWalk {
  const int32_t* advanceTable;
  int32_t rows;
  int32_t position;
  int32_t row = 0;  ///< of the next output

  /// The position of the next output's window. Always inlined, because every level uses it.
  [[gnu::always_inline]] int32_t NextWindow() {
    constexpr int32_t kSampleBytes = sizeof(ComplexSample);
    const int32_t window = position += advanceTable[row] / kSampleBytes;
    if (++row == rows) {
      position += advanceTable[rows] / kSampleBytes;
      row = 0;
    }
    return window;
  }
};

}  // namespace tovrex::dsp
