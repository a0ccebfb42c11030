#include <algorithm>

#include "dsp/core/allocation.h"
#include "dsp/core/fir_state.h"
#include "dsp/core/operations.h"
#include "dsp/core/vectors.h"
#include "dsp/fir/multirate.h"
#include "dsp/fir/single_rate.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// Up to this many samples, overlap-save is not worth its transforms.
constexpr int32_t kLongestDirectBlock = 255;

constexpr int32_t kSingleRateChunk = IsWide(kLevel) ? kSingleRateScratch : kMultirateScratch;

Status FilterMultirate(FirState* state, const ComplexSample* src, ComplexSample* dst, int32_t n) {
  const int32_t up = state->upFactor, down = state->downFactor;
  if (int64_t{n} * std::max(up, down) > INT32_MAX) return kOutOfMemory;

  if (src != dst) {
    FilterMultirateDirectAt<kLevel>(state, src, dst, n);
  } else if (up > down || up > kMultirateScratch) {
    // The output would overtake the input, or not one iteration's would fit the scratch area.
    const Buffer<ComplexSample> input(AllocComplex(n * down));
    if (!input.get()) return kOutOfMemory;
    CopyComplexAt<kLevel>(src, input.get(), n * down);
    FilterMultirateDirectAt<kLevel>(state, input.get(), dst, n);
  } else {
    for (int32_t chunk; n > 0; n -= chunk, src += chunk * down, dst += chunk * up) {
      chunk = std::min(n, kMultirateScratch / up);
      FilterMultirateDirectAt<kLevel>(state, src, state->scratch, chunk);
      CopyComplexAt<kLevel>(state->scratch, dst, chunk * up);
    }
  }
  return kOk;
}

/// By overlap-save if the block counts as long and the state has a transform.
Status RunSingleRate(FirState* state, const ComplexSample* src, ComplexSample* dst, int32_t n,
                     bool isLong) {
  if (isLong && state->fftLength > 0) return FilterSingleRateFftAt<kLevel>(state, src, dst, n);
  FilterSingleRateDirectAt<kLevel>(state, src, dst, n);
  return kOk;
}

Status FilterSingleRate(FirState* state, const ComplexSample* src, ComplexSample* dst, int32_t n) {
  if (src != dst) return RunSingleRate(state, src, dst, n, n > kLongestDirectBlock);

  for (int32_t chunk; n > 0; n -= chunk, src += chunk, dst += chunk) {
    chunk = std::min(n, kSingleRateChunk);
    // What is left after a chunk decides its path, not the chunk's own length.
    const bool isLong = n - chunk > kLongestDirectBlock;
    const Status status = RunSingleRate(state, src, state->scratch, chunk, isLong);
    if (status != kOk) return status;
    CopyComplexAt<kLevel>(state->scratch, dst, chunk);
  }
  return kOk;
}

}  // namespace

template <Level>
Status FilterBlockAt(const ComplexSample* src, ComplexSample* dst, int32_t n, FirState* state) {
  if (!state || !src || !dst) return kNullPointer;
  if (n < 1) return kBadSize;
  if (state->kind == FirTagMultirate) return FilterMultirate(state, src, dst, n);
  if (state->kind == FirTagSingleRate) return FilterSingleRate(state, src, dst, n);
  return kWrongKind;
}

template BlockFilter FilterBlockAt<kLevel>;

}  // namespace tovrex::dsp
