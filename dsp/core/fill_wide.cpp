#include "dsp/core/cache_size.h"
#include "dsp/core/fill.h"
#include "dsp/core/filling.h"
#include "dsp/core/processor.h"

namespace tovrex::dsp {
namespace {

constexpr size_t kDownwardsFrom = 32 << 10;
constexpr size_t kStreamingAbove = 2 << 20;

template <class T>
void* FillCached(T value, void* dst, size_t n) {
  Filling f(RepeatBytes(value), dst, n * sizeof(T));
  if (!IsAligned<sizeof(T)>(dst)) {
    Blocks<sizeof(T)>(f);
    return dst;
  }
  if (f.n >= 256) f.Align<32>();
  if (f.n < kDownwardsFrom) {
    Blocks<256, Access::Aligned>(f);
    Chunks<128, sizeof(T)>(f, f.n);
  } else {
    if (f.n % 64 != 0) f.Put<64>(f.n - 64);
    for (size_t i = f.n / 64; i > 0; --i) f.Put<64, Access::Aligned, 16>(64 * (i - 1));
  }
  return dst;
}

bool ExceedsCache(size_t bytes) {
  int32_t size = 0;
  return QueryCacheSize(&size) == kOk && bytes > static_cast<size_t>(size);
}

template <class T>
void* FillStreaming(T value, void* dst, size_t n) {
  Filling f(RepeatBytes(value), dst, n * sizeof(T));
  if (f.n <= kStreamingAbove || !IsAligned<sizeof(T)>(dst) || !ExceedsCache(f.n)) {
    return FillCached(value, dst, n);
  }
  f.Align<64>();
  Blocks<64, Access::Streaming>(f);
  Chunks<32, 16, Access::Streaming>(f, f.n);
  Chunks<8, sizeof(T)>(f, f.n);
  ProcessorTable.endStreaming();
  return dst;
}

}  // namespace

void* ZeroBytesAvx(void* dst, int32_t n) { return FillCached<uint8_t>(0, dst, n); }
void* FillBytesAvx(uint8_t value, void* dst, int32_t n) { return FillCached(value, dst, n); }
void* Fill16Avx(int16_t value, void* dst, int32_t n) { return FillCached(value, dst, n); }
void* Fill32Avx(int32_t value, void* dst, int32_t n) { return FillCached(value, dst, n); }
void* ZeroBytesStreamingAvx(void* dst, int32_t n) { return FillStreaming<uint8_t>(0, dst, n); }

void* Fill32StreamingAvx(int32_t value, void* dst, int32_t n) {
  return FillStreaming(value, dst, n);
}

}  // namespace tovrex::dsp
