#include "dsp/core/copy.h"

#include "dsp/core/cache_size.h"
#include "dsp/core/processor.h"
#include "dsp/core/transfer.h"

namespace tovrex::dsp {
namespace {

using enum Access;

constexpr size_t kStreamingAbove = 128 << 10;
constexpr size_t kStreamingFromSse41 = 1 << 20;

/// More than any copy if the size is not known.
size_t HalfCache() {
  const int32_t size = RememberedCacheSize();
  return size == kNoCacheSize ? SIZE_MAX : size / 2;
}

/// Streams all but the last 0 to 15 bytes. Each stretch of the source is first drawn into the cache
/// by a read every `Stride` bytes, so that reads and writes do not take turns on the bus.
template <size_t Stride>
TOVREX_INLINE void TouchAndStream(Transfer& t) {
  constexpr size_t kStretch = 256 << 10;
  const auto touch = [&](size_t i) { return *static_cast<const volatile std::byte*>(t.src + i); };
  while (t.n >= kStretch) {
    for (size_t i = 0; i < kStretch; i += Stride) touch(i);
    for (size_t i = 0; i < kStretch; i += 16) t.Take<16, kUp, Unaligned, Streaming>();
  }
  for (size_t i = 1; i <= t.n; i += Stride) touch(t.n - i);
  Blocks<16, kUp, Unaligned, Streaming>(t);
  ProcessorTable.endStreaming();
}

/// Aligns the destination by one chunk, which the next will overlap. Tells whether it had to.
TOVREX_INLINE bool CopyHead(Transfer& t) {
  const size_t lead = t.Lead(16);
  if (lead == 0) return false;
  MoveChunk<16>(t.src, t.dst);
  t.Skip(lead);
  return true;
}

/// Aligned words downwards, between two that may overlap them.
TOVREX_INLINE void CopyWords(Transfer t) {
  if (t.n < 4) return Blocks<1, kDown>(t);
  MoveChunk<4>(t.src + t.n - 4, t.dst + t.n - 4);
  t.n -= t.Lead(4, kDown);
  Blocks<4, kDown>(t);
  if (t.n > 0) MoveChunk<4>(t.src, t.dst);
}

TOVREX_INLINE void CopySse2(Transfer t) {
  if (t.n < 64) return CopyWords(t);
  // After a head only a large copy looks for an aligned source; a small one takes the general loop.
  const bool hadHead = CopyHead(t), large = t.n > kStreamingAbove;
  if (large && t.n >= HalfCache()) {
    TouchAndStream<32>(t);
  } else if (IsAligned<16>(t.src) && (large || !hadHead)) {
    Blocks<64, kUp, Aligned, Aligned>(t);
    Blocks<16, kUp, Aligned, Aligned>(t);
  } else {
    Blocks<64, kUp, Unaligned, Aligned>(t);
  }
  CopyWords(t);
}

TOVREX_INLINE void CopySse3(Transfer t) {
  if (t.n >= 16) Chunks<1, 8>(t, t.Lead(16));
  if (t.n > kStreamingAbove && t.n > HalfCache()) {
    Blocks<16, kUp, Unaligned, Streaming>(t);
    ProcessorTable.endStreaming();
  } else {
    AlignedBlocks<128>(t);
  }
  WordsThenBytes<64, kUp, kDown>(t, t.n);
}

/// A load waits for an earlier store to the same place in another page. So the copy goes upwards
/// only when the source is just ahead within its page, where going downwards would meet that.
TOVREX_INLINE void CopyAvoidingAliases(Transfer t) {
  constexpr size_t kPage = 4096, kReach = 160;
  const ptrdiff_t ahead = Misalignment(t.src, kPage) - Misalignment(t.dst, kPage);
  const bool up = ahead > 0 ? ahead <= ptrdiff_t{kReach} : -ahead > ptrdiff_t{kPage - kReach};
  if (up) {
    TransferAligned<kUp>(t);
  } else {
    TransferAligned<kDown>(t);
  }
}

/// Blocks from a source `Shift` bytes past a multiple of 16, put together from aligned loads. Those
/// reach to either side, hence the plain chunk at the start and the 16 bytes held back at the end.
template <int Shift>
TOVREX_INLINE void ShiftedBlocks(Transfer& t) {
  t.Take<16>();
  Float4 low = Load<Float4, Aligned>(t.src - Shift);
  for (; t.n >= 64 + 16; t.Skip(64)) {
    Unroll<4>([&](size_t i) {
      const Float4 high = Load<Float4, Aligned>(t.src - Shift + 16 * (i + 1));
      Store<Aligned>(t.dst + 16 * i, ShiftBytes<Shift>(low, high));
      low = high;
    });
  }
}

TOVREX_INLINE void CopySse41(Transfer t) {
  const bool hadHead = t.n >= 64 && CopyHead(t);
  if (t.n >= 64) {
    const size_t shift = Misalignment(t.src, 16);
    // A copy whose head has aligned both sides stays in the cache, however large it is.
    const bool alignedByHead = hadHead && shift == 0;
    if (t.n >= kStreamingFromSse41 && !alignedByHead && t.n >= HalfCache()) {
      TouchAndStream<64>(t);
    } else {
      if (shift == 0) return CopyAvoidingAliases(t);
      if (shift == 4) ShiftedBlocks<4>(t);
      if (shift == 8) ShiftedBlocks<8>(t);
      if (shift == 12) ShiftedBlocks<12>(t);
      Blocks<64, kUp, Unaligned, Aligned>(t);
    }
  }
  WordsThenBytes<32, kUp, kDown>(t, t.n);
}

TOVREX_INLINE void CopyAvx(Transfer t) {
  Blocks<64>(t);
  Remainder<32, kUp>(t);
}

TOVREX_INLINE void CopyAvx2(Transfer t) {
  constexpr size_t kAlignAbove = 224;
  if (t.n < 128) return Remainder<64, kUp>(t);
  if (t.n > kAlignAbove) {
    while (!IsAligned<32>(t.dst)) t.Take<1>();
  }
  Blocks<64>(t);
  Blocks<16>(t);
  Blocks<1>(t);
}

}  // namespace

template <Level>
void* CopyBytesAt(const void* src, void* dst, int32_t n) {
  const Transfer t(src, dst, n);
  if (kLevel == Level::Sse2) CopySse2(t);
  if (kLevel == Level::Sse3) CopySse3(t);
  if (kLevel == Level::Sse41) CopySse41(t);
  if (kLevel == Level::Avx) CopyAvx(t);
  if (kLevel == Level::Avx2) CopyAvx2(t);
  return dst;
}

template <Level>
Status CopyBytesCheckedAt(const void* src, void* dst, int32_t n) {
  if (const Status status = Check(n, src, dst)) return status;
  if (IsWide(kLevel) && n >= kStringCopyFrom) {
    CopyBytesString(src, dst, n);
  } else {
    CopyBytesAt<kLevel>(src, dst, n);
  }
  return kOk;
}

template ByteCopy CopyBytesAt<kLevel>;
template CheckedByteCopy CopyBytesCheckedAt<kLevel>;

}  // namespace tovrex::dsp
