#include "dsp/core/allocation.h"

#include <cstdlib>

namespace tovrex::dsp {
namespace {

// Room to round up in, and for the word before the block that holds the underlying address.
constexpr size_t kOverhead = kBlockAlignment + sizeof(void*);

template <class T>
T* AllocElements(int32_t n) {
  constexpr int32_t kSize = sizeof(T);
  return n > 0 && n <= INT32_MAX / kSize ? static_cast<T*>(AlignedAlloc(n * kSize)) : nullptr;
}

}  // namespace

constinit Allocator AllocatorTable = {std::malloc, std::calloc, std::realloc, std::free};

void* AlignedAlloc(int32_t bytes) {
  if (bytes <= 0) return nullptr;
  void* underlying = AllocatorTable.allocate(static_cast<size_t>(bytes) + kOverhead);
  if (!underlying) return nullptr;
  const uintptr_t last = reinterpret_cast<uintptr_t>(underlying) + kOverhead - 1;
  auto* block = reinterpret_cast<void**>(last - last % kBlockAlignment);
  block[-1] = underlying;
  return block;
}

void AlignedFree(void* block) {
  if (block) AllocatorTable.release(static_cast<void**>(block)[-1]);
}

void* AllocBytes(int32_t n) { return AllocElements<std::byte>(n); }
ComplexSample* AllocComplex(int32_t n) { return AllocElements<ComplexSample>(n); }
int32_t* AllocWords(int32_t n) { return AllocElements<int32_t>(n); }
void FreeBuffer(void* block) { AlignedFree(block); }

}  // namespace tovrex::dsp
