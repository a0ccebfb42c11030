#include "dsp/core/cache_size.h"

#include <algorithm>
#include <bit>

#include "dsp/core/cpuid.h"

namespace tovrex::dsp {
namespace {

constexpr int32_t SizeOf(EncodedCache cache) { return cache.code >> 4 << ((cache.code & 15) + 18); }
constexpr int32_t SizeOf(CacheEntry cache) { return cache.size; }

int32_t FirstReportedSize(const auto* table) {
  const auto usable = [](uint32_t word) { return Bit(word, 31) ? 0 : word; };
  const auto [eax, ebx, ecx, edx] = Identify(kDescriptorLeaf);
  const uint32_t rounds = Bits(eax, 7, 0);
  if (rounds != 1) return kNoCacheSize;
  const auto reported = std::bit_cast<std::array<uint8_t, 16>>(
      CpuidWords{usable(eax - rounds), usable(ebx), usable(ecx), usable(edx)});
  for (; table->descriptor != 0; ++table) {
    if (std::ranges::count(reported, static_cast<uint8_t>(table->descriptor)))
      return SizeOf(*table);
  }
  return kNoCacheSize;
}

/// By leaf 4; 0 if it lists none.
int32_t LargestDataCache() {
  constexpr uint32_t kSubLeaves = 32, kEndOfList = 0, kInstructionCache = 2;
  uint32_t largest = 0;
  for (uint32_t i = 0; i < kSubLeaves; ++i) {
    const CpuidWords cache = Identify(kCacheLeaf, i);
    const uint32_t type = Bits(cache.eax, 4, 0);
    if (type == kEndOfList) break;
    if (type == kInstructionCache) continue;
    const uint32_t ways = Bits(cache.ebx, 31, 22) + 1, partitions = Bits(cache.ebx, 21, 12) + 1;
    const uint32_t lineSize = Bits(cache.ebx, 11, 0) + 1, sets = cache.ecx + 1;
    largest = std::max(largest, ways * partitions * lineSize * sets);
  }
  return static_cast<int32_t>(largest);
}

CacheAnswers::Query Probe() {
  const uint32_t maxLeaf = CpuidPresent() ? MaxCpuidLeaf() : 0;
  if (maxLeaf < kDescriptorLeaf || !IsGenuineIntel()) return {kProcessorNotSupported, 0};
  const int32_t size =
      maxLeaf < kCacheLeaf ? CacheSizeFromDescriptors(CacheSizeTable.data()) : LargestDataCache();
  if (size <= 0) return {kCacheSizeUnknown, 0};
  return {kOk, size};
}

}  // namespace

// clang-format off
constexpr std::array<EncodedCache, 44> CacheDescriptorTable = {{
    {0xEC, 0xC3}, {0xEB, 0x93}, {0x4D, 0x16},                              // 24, 18 and 16 MiB
    {0xEA, 0x34}, {0x4C, 0x34},                                            // 12 MiB
    {0xE4, 0x15}, {0xDE, 0x15}, {0x4B, 0x15}, {0x47, 0x15},                // 8 MiB
    {0x4E, 0x33}, {0x4A, 0x33},                                            // 6 MiB
    {0xE3, 0x14}, {0xDD, 0x14}, {0xD8, 0x14},                              // 4 MiB
    {0x49, 0x14}, {0x29, 0x14}, {0x46, 0x14},
    {0x48, 0x32},                                                          // 3 MiB
    {0xE2, 0x13}, {0xDC, 0x13}, {0xD7, 0x13}, {0xD2, 0x13},                // 2 MiB
    {0x25, 0x13}, {0x7D, 0x13}, {0x85, 0x13}, {0x45, 0x13},
    {0xD6, 0x12}, {0xD1, 0x12}, {0x23, 0x12}, {0x87, 0x12},                // 1 MiB
    {0x7C, 0x12}, {0x78, 0x12}, {0x84, 0x12}, {0x44, 0x12},
    {0xD0, 0x11}, {0x22, 0x11}, {0x7B, 0x11}, {0x80, 0x11}, {0x86, 0x11},  // 512 KiB
    {0x3E, 0x11}, {0x7F, 0x11}, {0x83, 0x11}, {0x43, 0x11},
}};
// clang-format on

constexpr std::array<CacheEntry, 56> CacheSizeTable = [] {
  constexpr CacheEntry kSmall[] = {{0x3D, 384 << 10}, {0x21, 256 << 10}, {0x7A, 256 << 10},
                                   {0x82, 256 << 10}, {0x3C, 256 << 10}, {0x3F, 256 << 10},
                                   {0x42, 256 << 10}, {0x3A, 192 << 10}, {0x79, 128 << 10},
                                   {0x39, 128 << 10}, {0x3B, 128 << 10}, {0x41, 128 << 10}};
  std::array<CacheEntry, 56> table = {};
  CacheEntry* next = table.data();
  for (const EncodedCache cache : CacheDescriptorTable) {
    if (cache.descriptor != 0) *next++ = {cache.descriptor, SizeOf(cache)};
  }
  std::ranges::copy(kSmall, next);
  return table;
}();

constinit CacheAnswers cacheAnswers;
static_assert(decltype(cacheAnswers.query)::is_always_lock_free);

int32_t CacheSizeFromDescriptors(const CacheEntry* table) { return FirstReportedSize(table); }

int32_t CacheSizeInline() {
  return IsGenuineIntel() ? FirstReportedSize(CacheDescriptorTable.data()) : kNoCacheSize;
}

int32_t RememberedCacheSize() {
  if (cacheAnswers.inlineSize == CacheAnswers::kNotProbed) {
    cacheAnswers.inlineSize = CacheSizeInline();
  }
  return cacheAnswers.inlineSize;
}

Status QueryCacheSize(int32_t* size) {
  if (!size) return kNullPointer;
  CacheAnswers::Query answer = cacheAnswers.query;
  if (answer.status == CacheAnswers::kNotProbed) cacheAnswers.query = answer = Probe();
  *size = answer.size;
  return static_cast<Status>(answer.status);
}

}  // namespace tovrex::dsp
