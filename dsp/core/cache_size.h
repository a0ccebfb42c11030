#pragma once

// The size in bytes of the largest data cache, by which the copies and fills decide to bypass it.
// Only "GenuineIntel" processors are asked.

#include <array>
#include <atomic>
#include <cstdint>

#include "dsp/core/status.h"

namespace tovrex::dsp {

inline constexpr int32_t kNoCacheSize = -1;

/// A descriptor byte of identification leaf 2. The size is (code >> 4) << ((code & 15) + 18).
struct EncodedCache {
  uint8_t descriptor;
  uint8_t code;
};

struct CacheEntry {
  uint32_t descriptor;  ///< only the low byte counts
  int32_t size;
};

// Both run from large to small and end in descriptor 0. Only the second goes below 512 KiB.
extern const std::array<EncodedCache, 44> CacheDescriptorTable;
extern const std::array<CacheEntry, 56> CacheSizeTable;

/// The first size in `table` whose descriptor the processor reports, or `kNoCacheSize`.
int32_t CacheSizeFromDescriptors(const CacheEntry* table);

/// The same by `CacheDescriptorTable`, after a look at the vendor. It probes on every call.
int32_t CacheSizeInline();

/// The first answer of `CacheSizeInline`. In a virtual machine a probe costs as much as the
/// copy that asks for it.
int32_t RememberedCacheSize();

/// Probes once, by leaf 4 if there is one, and repeats that answer ever after. The size is 0 with
/// `kProcessorNotSupported` and `kCacheSizeUnknown`. Also reports `kNullPointer`.
Status QueryCacheSize(int32_t* size);

/// What the last two remember. Threads that race to be first store equal values, each in one piece.
struct CacheAnswers {
  static constexpr int32_t kNotProbed = 1;
  struct Query {
    int32_t status, size;
  };

  std::atomic<int32_t> inlineSize = kNotProbed;
  std::atomic<Query> query = Query{kNotProbed, 0};
};

extern CacheAnswers cacheAnswers;

}  // namespace tovrex::dsp
