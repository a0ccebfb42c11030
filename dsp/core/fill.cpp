#include "dsp/core/fill.h"

#include "dsp/core/cache_size.h"
#include "dsp/core/filling.h"
#include "dsp/core/processor.h"

namespace tovrex::dsp {
namespace {

constexpr size_t kZeroStreamingAbove = 512 << 10;
constexpr size_t kFillStreamingAbove = 1 << 20;

/// More than any range if it is not known.
size_t CacheSize() {
  const int32_t size = RememberedCacheSize();
  return size == kNoCacheSize ? SIZE_MAX : size;
}

/// Less than 16 bytes: one store at each end, or single elements.
template <size_t Element>
TOVREX_INLINE void FillShort(Filling f) {
  if (f.n >= 8) {
    f.Put<8>();
    if (f.n > 8) f.Put<8>(f.n - 8);
  } else if (f.n >= 4) {
    f.Put<4>();
    if (f.n > 4) f.Put<4>(f.n - 4);
  } else {
    Blocks<Element>(f);
  }
}

/// Everything, from a multiple of 16.
template <size_t Element>
TOVREX_INLINE void FillAligned(Filling f, bool streaming) {
  if (streaming) {
    Blocks<16, Access::Streaming>(f);
    ProcessorTable.endStreaming();
  } else {
    Blocks<64, Access::Aligned>(f);
    Blocks<16, Access::Aligned>(f);
  }
  FillShort<Element>(f);
}

/// `n` elements, each given by its two halves.
template <class Half>
void* FillElements(Half low, Half high, void* dst, size_t n) {
  constexpr size_t kElement = 2 * sizeof(Half);
  Filling f(RepeatBytes(low, high), dst, n * kElement);
  if (!IsAligned<kElement>(dst)) {
    if (kElement == 2 || !IsAligned<sizeof(Half)>(dst)) {
      Blocks<kElement>(f);
      return dst;
    }
    // Between the first half and the last lie aligned elements, with their halves exchanged.
    f.Put<kElement>();
    f.Put<kElement>(f.n - kElement);
    f = Filling(RepeatBytes(high, low), f.dst + sizeof(Half), f.n - kElement);
  }
  if (f.n > kFillStreamingAbove) {
    while (!IsAligned<16>(f.dst)) f.Take<kElement>();
    FillAligned<kElement>(f, f.n > CacheSize());
  } else {
    if (f.n >= 16) f.Align<16>();
    FillAligned<kElement>(f, false);
  }
  return dst;
}

}  // namespace

void* ZeroBytes(void* dst, int32_t n) {
  Filling f(Floats{}, dst, n);
  if (f.n >= 16) Chunks<1, 8>(f, BytesToBoundary(dst, 16));
  FillAligned<1>(f, f.n > kZeroStreamingAbove && f.n >= CacheSize());
  return dst;
}

void* Fill16(int16_t value, void* dst, int32_t n) {
  return FillElements<int8_t>(value, value >> 8, dst, n);
}

void* Fill32(int32_t value, void* dst, int32_t n) {
  return FillElements<int16_t>(value, value >> 16, dst, n);
}

void* Fill64(int64_t value, void* dst, int32_t n) {
  return FillElements<int32_t>(value, value >> 32, dst, n);
}

void* Fill128(int64_t low, int64_t high, void* dst, int32_t n) {
  return FillElements(low, high, dst, n);
}

}  // namespace tovrex::dsp
