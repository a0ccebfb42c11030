/*
 * Drives the cache detection with fake processors whose CPUID answers the tests fill in. There are
 * two sources: the descriptor bytes of leaf 2, and the list of caches in leaf 4, which
 * QueryCacheSize uses where the processor has it. The fake also counts the questions asked, which
 * shows when an answer is remembered instead of sought again.
 */
#include "dsp/core/cache_size.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/fake_processor.h"

namespace tovrex::dsp {
namespace {

using Answer = std::pair<Status, int32_t>;

Answer Query() {
  // A value no query gives, so a failure that forgot to write 0 would be seen.
  int32_t size = -7;
  const Status status = QueryCacheSize(&size);
  return {status, size};
}

// Encodes one cache with lines of 64 bytes. CPUID stores line size, partitions, ways and sets each
// less one, and the size is the product of the four.
CpuidWords CacheLeaf(uint32_t type, uint32_t ways, uint32_t partitions, uint32_t sets) {
  return {0x120 | type, (ways - 1) << 22 | (partitions - 1) << 12 | 63, sets - 1, 0};
}

TEST(CacheSize, KnowsEachDescriptorAndNoOther) {
  const std::pair<int32_t, std::vector<uint32_t>> sizes[] = {
      {24 * MiB, {0xEC}},
      {18 * MiB, {0xEB}},
      {16 * MiB, {0x4D}},
      {12 * MiB, {0x4C, 0xEA}},
      {8 * MiB, {0x47, 0x4B, 0xDE, 0xE4}},
      {6 * MiB, {0x4A, 0x4E}},
      {4 * MiB, {0x29, 0x46, 0x49, 0xD8, 0xDD, 0xE3}},
      {3 * MiB, {0x48}},
      {2 * MiB, {0x25, 0x45, 0x7D, 0x85, 0xD2, 0xD7, 0xDC, 0xE2}},
      {1 * MiB, {0x23, 0x44, 0x78, 0x7C, 0x84, 0x87, 0xD1, 0xD6}},
      {512 * KiB, {0x22, 0x3E, 0x43, 0x7B, 0x7F, 0x80, 0x83, 0x86, 0xD0}},
      {384 * KiB, {0x3D}},
      {256 * KiB, {0x21, 0x3C, 0x3F, 0x42, 0x7A, 0x82}},
      {192 * KiB, {0x3A}},
      {128 * KiB, {0x39, 0x3B, 0x41, 0x79}}};
  // Descriptors not listed above must be unknown.
  std::vector<int32_t> want(256, -1);
  for (const auto& [size, descriptors] : sizes) {
    for (const uint32_t descriptor : descriptors) want[descriptor] = size;
  }
  for (uint32_t descriptor = 0; descriptor < 256; ++descriptor) {
    const ProcessorWithCache processor(Cache{descriptor});
    EXPECT_EQ(CacheSizeFromDescriptors(CacheSizeTable.data()), want[descriptor]) << descriptor;
    // The inline query reports sizes below 512 KiB as unknown, though the table does know them.
    EXPECT_EQ(CacheSizeInline(), want[descriptor] < 512 * KiB ? -1 : want[descriptor])
        << descriptor;
  }
}

// The low byte of EAX is a count that must be 1, not a descriptor, and a register with its top bit
// set is skipped. In the fourth case the 0x49 bytes for 4 MiB all sit in such registers or in EAX,
// so the 0x43 in ECX wins with 512 KiB.
TEST(CacheSize, TakesTheLargestDescriptorOfTheValidRegisters) {
  const std::pair<CpuidWords, int32_t> cases[] = {
      {{0x00432C01, 0, 0, 0x49000000}, 4 * MiB},
      {{0x49000001, 0x43, 0, 0}, 4 * MiB},
      {{0x00000001, 0x43, 0x4900, 0}, 4 * MiB},
      {{0x80004901, 0x80000049, 0x43, 0x80490000}, 512 * KiB},
      {{0x00000001, 0, 0x80000049, 0}, -1},
      {{0x00000002, 0x49, 0, 0}, -1}};
  FakeProcessor processor(2);
  for (const auto& [words, size] : cases) {
    processor.Leaf(2) = words;
    EXPECT_EQ(CacheSizeInline(), size) << std::hex << words.eax;
  }
}

TEST(CacheSize, OtherProcessorsAreNotSupported) {
  const Answer unsupported = {kProcessorNotSupported, 0};
  // Each name differs in another of the three four-letter registers, so all three must be
  // compared.
  for (const char* vendor : {"genuineIntel", "GenuINEIntel", "GenuineInteL"}) {
    const ProcessorWithCache processor(kCache3M, vendor);
    EXPECT_EQ(CacheSizeInline(), -1);
    EXPECT_EQ(Query(), unsupported);
  }
  for (const bool canIdentify : {true, false}) {
    FakeProcessor processor(canIdentify ? 1 : 2);
    processor.canIdentify = canIdentify;
    EXPECT_EQ(Query(), unsupported);
    // Without CPUID, not even the highest leaf may be asked for.
    EXPECT_EQ(processor.questions > 0, canIdentify);
  }
}

TEST(CacheSize, LeafFourGivesTheLargestCacheThatHoldsData) {
  FakeProcessor processor(4);
  processor.Leaf(2) = {1, kCache512K, 0, 0};
  // 64 MiB, but of type 2, which holds instructions and does not count.
  processor.Leaf(4, 0) = CacheLeaf(2, 16, 1, 65536);
  // 12 * 2 * 4096 * 64 bytes = 6 MiB, the expected answer. Index 3 is left empty, and its type 0
  // ends the list.
  processor.Leaf(4, 1) = CacheLeaf(3, 12, 2, 4096);
  processor.Leaf(4, 2) = CacheLeaf(1, 8, 1, 64);
  processor.Leaf(4, 4) = CacheLeaf(3, 16, 1, 65536);  // past the end of the list
  EXPECT_EQ(Query(), Answer(kOk, 6 * MiB));
}

TEST(CacheSize, TheFirstAnswerStands) {
  const struct {
    uint32_t maxLeaf;
    Cache cache;
    Answer answer;
  } cases[] = {{3, kCache3M, {kOk, 3 * MiB}},
               {3, kNoCache, {kCacheSizeUnknown, 0}},
               {4, kCache3M, {kCacheSizeUnknown, 0}},
               {1, kCache3M, {kProcessorNotSupported, 0}}};
  for (const auto& [maxLeaf, cache, answer] : cases) {
    // With highest leaf 4 but no caches listed there, QueryCacheSize does not fall back on the
    // descriptors, whereas RememberedCacheSize reports 3 MiB from them in that same case.
    ProcessorWithCache processor(cache);
    processor.Leaf(0).eax = maxLeaf;
    // The null check comes before any question, so this call does not settle the answer either.
    EXPECT_EQ(QueryCacheSize(nullptr), kNullPointer);
    EXPECT_EQ(processor.questions, 0);
    for (const bool first : {true, false}) {
      EXPECT_EQ(Query(), answer);
      EXPECT_EQ(RememberedCacheSize(), cache == kNoCache ? -1 : 3 * MiB);
      // The first round has to ask the processor, the second must not.
      EXPECT_EQ(std::exchange(processor.questions, 0) > 0, first);
    }
  }
}

}  // namespace
}  // namespace tovrex::dsp
