#pragma once

// Copies of `n` bytes, at any alignment. Only `CopyBytesChecked` accepts null or `n` < 1.

#include <cstdint>

#include "dsp/core/status.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// The ranges do not overlap. Returns `dst`. The narrow levels bypass the cache for a copy that is
/// large against it.
using ByteCopy = void*(const void* src, void* dst, int32_t n);

/// The ranges may overlap in any way.
using ByteMove = void(const void* src, void* dst, int32_t n);

/// The ranges do not overlap. Reports `kNullPointer`, then `kBadSize`.
using CheckedByteCopy = Status(const void* src, void* dst, int32_t n);

template <Level>
ByteCopy CopyBytesAt;
template <Level>
ByteMove MoveBytesAt;
template <Level>
CheckedByteCopy CopyBytesCheckedAt;

/// Copies by string moves, which the wide levels prefer from `kStringCopyFrom` bytes. Like
/// `CopyBytesAvx2` it works upwards, so `dst` may also overlap `src` from below.
ByteCopy CopyBytesString;
inline constexpr int32_t kStringCopyFrom = 32 << 10;

inline constexpr auto& CopyBytes = CopyBytesAt<Level::Sse2>;
inline constexpr auto& CopyBytesSse3 = CopyBytesAt<Level::Sse3>;
inline constexpr auto& CopyBytesSse41 = CopyBytesAt<Level::Sse41>;
inline constexpr auto& CopyBytesAvx = CopyBytesAt<Level::Avx>;
inline constexpr auto& CopyBytesAvx2 = CopyBytesAt<Level::Avx2>;

inline constexpr auto& MoveBytes = MoveBytesAt<Level::Sse2>;
inline constexpr auto& MoveBytesSse3 = MoveBytesAt<Level::Sse3>;
inline constexpr auto& MoveBytesSse41 = MoveBytesAt<Level::Sse41>;
inline constexpr auto& MoveBytesAvx = MoveBytesAt<Level::Avx>;
inline constexpr auto& MoveBytesAvx2 = MoveBytesAt<Level::Avx2>;

inline constexpr auto& CopyBytesChecked = CopyBytesCheckedAt<Level::Sse2>;
inline constexpr auto& CopyBytesCheckedSse3 = CopyBytesCheckedAt<Level::Sse3>;
inline constexpr auto& CopyBytesCheckedSse41 = CopyBytesCheckedAt<Level::Sse41>;
inline constexpr auto& CopyBytesCheckedAvx = CopyBytesCheckedAt<Level::Avx>;
inline constexpr auto& CopyBytesCheckedAvx2 = CopyBytesCheckedAt<Level::Avx2>;

}  // namespace tovrex::dsp
