#pragma once

// Clearing `n` bytes, and repeating a value `n` times, at any alignment. All but `FillWords` need
// `n` >= 1, check nothing and return `dst`.

#include <cstdint>

#include "dsp/core/status.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

// The narrow levels' routines bypass the cache for a range that would not fit in it.

void* ZeroBytes(void* dst, int32_t n);
void* Fill16(int16_t value, void* dst, int32_t n);
void* Fill32(int32_t value, void* dst, int32_t n);
void* Fill64(int64_t value, void* dst, int32_t n);
void* Fill128(int64_t low, int64_t high, void* dst, int32_t n);

inline constexpr auto& ZeroBytesSse3 = ZeroBytes;
inline constexpr auto& ZeroBytesSse41 = ZeroBytes;
inline constexpr auto& Fill16Sse3 = Fill16;
inline constexpr auto& Fill16Sse41 = Fill16;
inline constexpr auto& Fill32Sse3 = Fill32;
inline constexpr auto& Fill32Sse41 = Fill32;
inline constexpr auto& Fill64Sse3 = Fill64;
inline constexpr auto& Fill64Sse41 = Fill64;
inline constexpr auto& Fill128Sse3 = Fill128;
inline constexpr auto& Fill128Sse41 = Fill128;

// Of the wide levels' routines only the streaming ones do, and only above 2 MiB. Otherwise they
// hand the range to the plain ones.

void* ZeroBytesAvx(void* dst, int32_t n);
void* FillBytesAvx(uint8_t value, void* dst, int32_t n);
void* Fill16Avx(int16_t value, void* dst, int32_t n);
void* Fill32Avx(int32_t value, void* dst, int32_t n);
void* ZeroBytesStreamingAvx(void* dst, int32_t n);
void* Fill32StreamingAvx(int32_t value, void* dst, int32_t n);

inline constexpr auto& ZeroBytesAvx2 = ZeroBytesAvx;
inline constexpr auto& FillBytesAvx2 = FillBytesAvx;
inline constexpr auto& Fill16Avx2 = Fill16Avx;
inline constexpr auto& Fill32Avx2 = Fill32Avx;
inline constexpr auto& ZeroBytesStreaming = ZeroBytesStreamingAvx;
inline constexpr auto& ZeroBytesStreamingAvx2 = ZeroBytesStreamingAvx;
inline constexpr auto& Fill32Streaming = Fill32StreamingAvx;
inline constexpr auto& Fill32StreamingAvx2 = Fill32StreamingAvx;

/// Reports `kNullPointer`, then `kBadSize`.
using WordFill = Status(int32_t value, int32_t* dst, int32_t n);

template <Level>
WordFill FillWordsAt;

inline constexpr auto& FillWords = FillWordsAt<Level::Sse2>;
inline constexpr auto& FillWordsSse3 = FillWordsAt<Level::Sse3>;
inline constexpr auto& FillWordsSse41 = FillWordsAt<Level::Sse41>;
inline constexpr auto& FillWordsAvx = FillWordsAt<Level::Avx>;
inline constexpr auto& FillWordsAvx2 = FillWordsAt<Level::Avx2>;

}  // namespace tovrex::dsp
