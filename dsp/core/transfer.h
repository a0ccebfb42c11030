#pragma once

// The job of a copy or a move, and the ways of walking through it.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "dsp/core/jobs.h"
#include "dsp/simd/bytes.h"

namespace tovrex::dsp {
namespace {

/// A walk upwards takes bytes from the start of what is left, one downwards from its end.
enum Walk { kUp, kDown };

/// Loads a whole chunk and then stores it, so its two places may overlap.
template <size_t Bytes, Access From = Access::Unaligned, Access To = Access::Unaligned>
TOVREX_INLINE void MoveChunk(const std::byte* src, std::byte* dst) {
  constexpr size_t kWidest = kLevel == Level::Avx2 ? 32 : 16;
  constexpr size_t kWidth = std::min(Bytes, kWidest), kCount = Bytes / kWidth;
  Unit<kWidth> units[kCount];
  Unroll<kCount>([&](size_t i) { units[i] = Load<Unit<kWidth>, From>(src + i * kWidth); });
  Unroll<kCount>([&](size_t i) { Store<To>(dst + i * kWidth, units[i]); });
}

struct Transfer {
  const std::byte* src;
  std::byte* dst;
  size_t n;

  Transfer(const void* from, void* to, size_t bytes)
      : src(static_cast<const std::byte*>(from)), dst(static_cast<std::byte*>(to)), n(bytes) {}

  void Skip(size_t bytes) {
    src += bytes;
    dst += bytes;
    n -= bytes;
  }

  template <size_t Bytes, Walk W = kUp, Access... A>
  TOVREX_INLINE void Take() {
    if constexpr (W == kUp) {
      MoveChunk<Bytes, A...>(src, dst);
      Skip(Bytes);
    } else {
      n -= Bytes;
      MoveChunk<Bytes, A...>(src + n, dst + n);
    }
  }

  /// How many bytes the walk must take to bring the destination to a multiple of `bytes`.
  size_t Lead(size_t bytes, Walk walk = kUp) const {
    return walk == kUp ? BytesToBoundary(dst, bytes) : Misalignment(dst + n, bytes);
  }
};

/// Blocks with aligned stores, and aligned loads if the source allows, once the lead to a multiple
/// of 16 is taken.
template <size_t Bytes, Walk W = kUp>
TOVREX_INLINE void AlignedBlocks(Transfer& t) {
  if (Misalignment(t.src, 16) == Misalignment(t.dst, 16)) {
    Blocks<Bytes, W, Access::Aligned, Access::Aligned>(t);
  } else {
    Blocks<Bytes, W, Access::Unaligned, Access::Aligned>(t);
  }
}

/// Takes `bytes` < 2 * `Largest` in falling chunks down to 4, and then singly by the walk
/// `Singles`.
template <size_t Largest, Walk W, Walk Singles = W>
TOVREX_INLINE void WordsThenBytes(Transfer& t, size_t bytes) {
  Chunks<Largest, 4, W>(t, bytes);
  for (size_t i = bytes % 4; i > 0; --i) t.Take<1, Singles>();
}

/// Takes all that is left, below 2 * `Largest`, in an order that keeps an aligned start aligned.
template <size_t Largest, Walk W>
TOVREX_INLINE void Remainder(Transfer& t) {
  if constexpr (W == kUp) {
    Chunks<Largest, 1, W>(t, t.n);
  } else {
    Chunks<1, Largest, W>(t, t.n);
  }
}

/// Takes everything between two multiples of 16, in blocks of 64 and a remainder at the top.
template <Walk W>
TOVREX_INLINE void TransferAligned(Transfer t) {
  if (W == kDown) Remainder<32, W>(t);
  Blocks<64, W, Access::Aligned, Access::Aligned>(t);
  if (W == kUp) Remainder<32, W>(t);
}

/// Hands `n` elements to a byte routine, as f(offset, bytes), in pieces that its count can hold.
template <size_t Element>
TOVREX_INLINE void InPieces(size_t n, Walk walk, auto f) {
  constexpr size_t kLargest = INT32_MAX / Element;
  constexpr size_t kPiece = INT32_MAX / 32 * 32 / Element;  // keeps the alignment
  for (size_t done = 0; done < n;) {
    const size_t left = n - done, count = left > kLargest ? kPiece : left;
    f((walk == kUp ? done : left - count) * Element, static_cast<int32_t>(count * Element));
    done += count;
  }
}

}  // namespace
}  // namespace tovrex::dsp
