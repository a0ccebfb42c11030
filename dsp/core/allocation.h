#pragma once

#include <cstddef>
#include <cstdint>

#include "dsp/core/sample.h"

namespace tovrex::dsp {

struct Allocator {
  void* (*allocate)(size_t bytes);
  void* (*allocateZeroed)(size_t count, size_t size);
  void* (*reallocate)(void* block, size_t bytes);
  void (*release)(void* block);
};

/// Where all the signal core's memory comes from: the C library. The library never changes it.
extern Allocator AllocatorTable;

inline constexpr size_t kBlockAlignment = 64;

/// Uninitialised bytes at a multiple of `kBlockAlignment`. Null if `bytes` <= 0 or memory is short.
void* AlignedAlloc(int32_t bytes);

/// Gives back a block of `AlignedAlloc`. Null is accepted.
void AlignedFree(void* block);

/// `AlignedAlloc` by element count; also null if the size in bytes does not fit an `int32_t`.
void* AllocBytes(int32_t n);
ComplexSample* AllocComplex(int32_t n);
int32_t* AllocWords(int32_t n);
void FreeBuffer(void* block);

inline constexpr auto& AllocBytesSse3 = AllocBytes;
inline constexpr auto& AllocComplexSse3 = AllocComplex;
inline constexpr auto& AllocWordsSse3 = AllocWords;
inline constexpr auto& FreeBufferSse3 = FreeBuffer;

/// Owns a block of the routines above, or null. Always inlined, because every level uses it.
template <class T>
class Buffer {
 public:
  [[gnu::always_inline]] explicit Buffer(void* block) : block_(static_cast<T*>(block)) {}
  [[gnu::always_inline]] ~Buffer() { FreeBuffer(block_); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  [[gnu::always_inline]] T* get() const { return block_; }

 private:
  T* block_;
};

}  // namespace tovrex::dsp
