/*
 * Checks the aligned allocator through a spy that records the size and number of the underlying
 * requests: alignment and bounds of the blocks, element sizes, and counts that must be refused.
 */
#include "dsp/core/allocation.h"

#include <cstring>

#include "tests/support/allocator_spy.h"

namespace tovrex::dsp {
namespace {

TEST(Allocation, BlocksAreAlignedAndLieInsideWhatWasObtained) {
  AllocatorSpy spy;
  for (int32_t bytes = 1; bytes < 200; ++bytes) {
    const Buffer<char> block(AlignedAlloc(bytes));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(block.get()) % 64, 0u);
    EXPECT_EQ(spy.lastSize, bytes + 64 + sizeof(void*));
    // The word just before the block holds the address that was really obtained, so it must lie
    // inside the allocation too.
    const char* underlying = reinterpret_cast<char**>(block.get())[-1];
    EXPECT_GE(block.get(), underlying + sizeof(void*));
    EXPECT_LE(block.get() + bytes, underlying + spy.lastSize);
    std::memset(block.get(), 0, bytes);
  }
}

TEST(Allocation, TypedEntriesCountElements) {
  AllocatorSpy spy;
  FreeBuffer(AllocBytes(3));
  const size_t overhead = spy.lastSize - 3;
  FreeBuffer(AllocWords(3));
  EXPECT_EQ(spy.lastSize, overhead + 12);
  FreeBuffer(AllocComplex(3));
  EXPECT_EQ(spy.lastSize, overhead + 24);
}

TEST(Allocation, ImpossibleCountsNeverReachTheAllocator) {
  AllocatorSpy spy;
  for (int32_t n : {0, -5, INT32_MIN}) {
    EXPECT_FALSE(AlignedAlloc(n) || AllocBytes(n) || AllocWords(n) || AllocComplex(n)) << n;
  }
  // The sizes in bytes overflow 32 bits: (2^29 + 1) * 8 would wrap to 8, and (2^30 + 1) * 4 to 4,
  // a tiny block for a huge count.
  for (int32_t n : {1 << 28, (1 << 29) + 1}) EXPECT_FALSE(AllocComplex(n)) << n;
  for (int32_t n : {1 << 29, (1 << 30) + 1}) EXPECT_FALSE(AllocWords(n)) << n;
  FreeBuffer(nullptr);
  EXPECT_EQ(spy.requests, 0);
}

TEST(Allocation, ARefusalGivesNull) {
  AllocatorSpy spy(1);
  EXPECT_FALSE(AlignedAlloc(INT32_MAX));
  // The overhead was added without overflowing a signed 32-bit size.
  EXPECT_GT(spy.lastSize, size_t{INT32_MAX});
}

}  // namespace
}  // namespace tovrex::dsp
