#include "dsp/fft/spec.h"

#include "dsp/core/allocation.h"

namespace tovrex::dsp {

Status ReleaseFftSpec(FftSpec* spec) {
  if (!spec) return kNullPointer;
  if (spec->kind != kFftSpecKind) return kWrongKind;
  spec->kind = 0;
  if (spec->selfAllocated == 1) FreeBuffer(spec);
  return kOk;
}

}  // namespace tovrex::dsp
