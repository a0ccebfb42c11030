#pragma once

#include <algorithm>
#include <cstddef>

#include "dsp/core/jobs.h"
#include "dsp/simd/bytes.h"

namespace tovrex::dsp {
namespace {

/// The job of a fill, in bytes. Every store begins with the start of the pattern, so it must begin
/// a whole number of elements into the range.
struct Filling {
  Floats pattern;
  std::byte* dst;
  size_t n;

  Filling(Floats repeated, void* to, size_t bytes)
      : pattern(repeated), dst(static_cast<std::byte*>(to)), n(bytes) {}

  /// Stores a chunk `offset` bytes into what is left, without taking it.
  template <size_t Bytes, Access A = Access::Unaligned, size_t Widest = sizeof(Floats)>
  TOVREX_INLINE void Put(size_t offset = 0) const {
    constexpr size_t kWidth = std::min(Bytes, Widest);
    Unroll<Bytes / kWidth>(
        [&](size_t i) { Store<A>(dst + offset + i * kWidth, FirstBytes<kWidth>(pattern)); });
  }

  void Skip(size_t bytes) {
    dst += bytes;
    n -= bytes;
  }

  template <size_t Bytes, Access A = Access::Unaligned>
  TOVREX_INLINE void Take() {
    Put<Bytes, A>();
    Skip(Bytes);
  }

  /// Brings `dst` to a multiple of `Bytes` by one chunk, which the next will overlap.
  template <size_t Bytes>
  TOVREX_INLINE void Align() {
    if (IsAligned<Bytes>(dst)) return;
    Put<Bytes>();
    Skip(BytesToBoundary(dst, Bytes));
  }
};

}  // namespace
}  // namespace tovrex::dsp
