/*
 * Runs a single-rate complex FIR filter over a stream, by direct sums or by overlap-save
 * transforms. Both start from the last L samples before the call, found at `delayPos` in the delay
 * line, and join new input to them. Both leave the newest L samples at its front with `delayPos`
 * at 0, so either can continue the other's stream.
 */
#include "dsp/fir/single_rate.h"

#include <algorithm>

#include "dsp/core/vectors.h"
#include "dsp/fft/driver.h"
#include "dsp/fir/single_rate_kernel.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

void RunKernel(const FirState& s, const ComplexSample* window, ComplexSample* dst, int32_t n) {
  const auto* taps = reinterpret_cast<const SingleRateTap*>(s.phaseRows);
  if constexpr (IsWide(kLevel)) {
    FirKernelSingleRateWide<kLevel>(taps, window, dst, n, s.tapCount);
  } else {
    FirKernelSingleRate(taps, window, dst, n, s.tapCount);
  }
}

/// Convolves `fftLength` samples with the taps, and keeps the first `n` outputs that do not wrap.
Status ConvolveBlock(const FirState& s, const ComplexSample* src, ComplexSample* dst, int32_t n) {
  ComplexSample* block = s.blockBuffer;
  Status status = FftComplex<kLevel, Direction::Forward>(src, block, s.fftSpec, s.fftWork);
  if (status < kOk) return status;
  MultiplySpectrumCheckedAt<kLevel>(s.tapsSpectrum, block, s.fftLength);
  status = FftComplex<kLevel, Direction::Inverse>(block, block, s.fftSpec, s.fftWork);
  if (status < kOk) return status;
  // The first L - 1 values have wrapped around, so with L = 5 the output begins at block[4].
  CopyComplexAt<kLevel>(block + s.tapCount - 1, dst, n);
  return kOk;
}

/// Fills the block buffer with the L - 1 `earlier` samples, `n` samples of `src`, and zeros.
void GatherBlock(const FirState& s, const ComplexSample* earlier, const ComplexSample* src,
                 int32_t n) {
  const int32_t overlap = s.tapCount - 1, filled = overlap + n;
  if (overlap > 0) CopyComplexAt<kLevel>(earlier, s.blockBuffer, overlap);
  CopyComplexAt<kLevel>(src, s.blockBuffer + overlap, n);
  if (filled < s.fftLength) ZeroComplexAt<kLevel>(s.blockBuffer + filled, s.fftLength - filled);
}

}  // namespace

template <Level>
void FilterSingleRateDirectAt(FirState* state, const ComplexSample* src, ComplexSample* dst,
                              int32_t n) {
  FirState& s = *state;
  const int32_t taps = s.tapCount;
  ComplexSample* history = s.delayLine + s.delayPos;
  s.delayPos = 0;
  CopyComplexAt<kLevel>(src, history + taps, std::min(n, s.inputCapacity));
  if (n <= s.inputCapacity) {
    RunKernel(s, history + 1, dst, n);
    // For a small n the old and new places can overlap, which needs a move.
    MoveComplexAt<kLevel>(history + n, s.delayLine, taps);
    return;
  }
  // The head is at least L, so later windows lie wholly in `src`: L = 5 gives 8, and output 8
  // reads src[4] to src[8]. The delay line is replaced only after the head has read it.
  const int32_t head = (taps + 3) / 4 * 4;
  RunKernel(s, history + 1, dst, head);
  CopyComplexAt<kLevel>(src + n - taps, s.delayLine, taps);
  RunKernel(s, src + head - taps + 1, dst + head, n - head);
}

template <Level>
Status FilterSingleRateFftAt(FirState* state, const ComplexSample* src, ComplexSample* dst,
                             int32_t n) {
  FirState& s = *state;
  const int32_t overlap = s.tapCount - 1, perBlock = s.fftLength - overlap;
  int32_t done = std::min(n, perBlock);
  GatherBlock(s, s.delayLine + s.delayPos + 1, src, done);
  s.delayPos = 0;
  // This comes before the transform overwrites the buffer. If one block is enough, the buffer
  // holds L - 1 + n samples, and the last L begin at n - 1.
  CopyComplexAt<kLevel>(n == done ? s.blockBuffer + n - 1 : src + n - s.tapCount, s.delayLine,
                        s.tapCount);
  Status status = ConvolveBlock(s, s.blockBuffer, dst, done);

  for (int32_t count; done < n && status == kOk; done += count) {
    count = std::min(n - done, perBlock);
    const ComplexSample* window = src + done - overlap;
    // With L = 5, a length of 16 and n = 30, the second block reads src[8] to src[23] directly,
    // while the third has 6 new samples left and gathers 4 + 6 samples and 6 zeros.
    if (n - done < s.fftLength) {
      GatherBlock(s, window, src + done, count);
      window = s.blockBuffer;
    }
    status = ConvolveBlock(s, window, dst + done, count);
  }
  return status;
}

template DirectRun FilterSingleRateDirectAt<kLevel>;
template OverlapSave FilterSingleRateFftAt<kLevel>;

}  // namespace tovrex::dsp
