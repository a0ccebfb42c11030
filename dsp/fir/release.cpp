/*
 * Validates a filter record, then frees its transform spec and memory if the state owns its block.
 */
#include "dsp/core/allocation.h"
#include "dsp/core/fir_state.h"
#include "dsp/core/operations.h"
#include "dsp/fft/spec.h"

namespace tovrex::dsp {

Status ReleaseFilterSse2(FirState* state) {
  if (!state) return kNullPointer;
  if (state->kind != FirTagMultirate && state->kind != FirTagSingleRate) return kWrongKind;
  if (!state->ownsBlock) return kOk;
  // The pointer is read from the state, so this goes first.
  if (state->fftSpec) ReleaseFftSpec(state->fftSpec);
  FreeBuffer(state);
  return kOk;
}

}  // namespace tovrex::dsp
