#include "dsp/core/copy.h"
#include "dsp/core/transfer.h"

// A move walks away from the side on which the destination overlaps the source, and loads each
// chunk whole, so no byte is overwritten before it is read.

namespace tovrex::dsp {
namespace {

template <Walk W>
TOVREX_INLINE void MoveSse2(Transfer t) {
  if (t.n >= 64) {
    WordsThenBytes<8, W>(t, t.Lead(16, W));
    AlignedBlocks<32, W>(t);
  }
  WordsThenBytes<32, W>(t, t.n);
}

template <Walk W>
TOVREX_INLINE void MoveSse3(Transfer t) {
  if (t.n >= 64) {
    if (IsAligned<16>(t.src, t.dst)) return TransferAligned<W>(t);
    Chunks<1, 8, W>(t, t.Lead(16, W));
    AlignedBlocks<32, W>(t);
  }
  Remainder<32, W>(t);
}

TOVREX_INLINE void MoveDownAvx2(Transfer t) {
  if (t.n >= 128) {
    Chunks<16, 1, kDown>(t, t.Lead(32, kDown));
    Blocks<128, kDown, Access::Unaligned, Access::Aligned>(t);
  }
  Chunks<64, 1, kDown>(t, t.n);
}

template <Walk W>
TOVREX_INLINE void Move(const void* src, void* dst, int32_t n) {
  const Transfer t(src, dst, n);
  if (IsWide(kLevel) && W == kUp && n >= kStringCopyFrom) {
    CopyBytesString(src, dst, n);
  } else if (kLevel == Level::Avx2 && W == kUp) {
    CopyBytesAvx2(src, dst, n);
  } else if (kLevel == Level::Avx2) {
    MoveDownAvx2(t);
  } else if (kLevel == Level::Sse2) {
    MoveSse2<W>(t);
  } else {
    MoveSse3<W>(t);
  }
}

}  // namespace

template <Level>
void MoveBytesAt(const void* src, void* dst, int32_t n) {
  if (src == dst) return;
  if (Address(dst) < Address(src)) {
    Move<kUp>(src, dst, n);
  } else {
    Move<kDown>(src, dst, n);
  }
}

template ByteMove MoveBytesAt<kLevel>;

}  // namespace tovrex::dsp
