#pragma once

// The loops that copies, fills and products are composed of. They work on a job, whose `n` is what
// is left to do at `dst`, and whose `Take<Count, How...>()` does `Count` of that in one step.

#include <cstddef>
#include <cstdint>

#include "dsp/core/status.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// Steps of `Count`, while that much is left.
template <size_t Count, auto... How>
TOVREX_INLINE void Blocks(auto& job) {
  for (size_t i = job.n / Count; i > 0; --i) job.template Take<Count, How...>();
}

/// One step for each power of two from `First` to `Last`, rising or falling, that is in `bits`.
template <size_t First, size_t Last, auto... How>
TOVREX_INLINE void Chunks(auto& job, size_t bits) {
  if (bits & First) job.template Take<First, How...>();
  if constexpr (First != Last) {
    Chunks<(First < Last ? First * 2 : First / 2), Last, How...>(job, bits);
  }
}

/// The address, for comparing pointers into what may be different arrays.
TOVREX_INLINE uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

/// The argument checks of every checking entry, in their order.
TOVREX_INLINE Status Check(int32_t n, const auto*... arrays) {
  if ((!arrays || ...)) return kNullPointer;
  return n > 0 ? kOk : kBadSize;
}

}  // namespace
}  // namespace tovrex::dsp
