#pragma once

// Single instructions that C++ has no words for: identification, string moves, control registers.

#include <x86intrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// Gives eax, ebx, ecx and edx.
TOVREX_INLINE std::array<uint32_t, 4> Cpuid(uint32_t leaf, uint32_t subLeaf) {
  uint32_t a, b, c, d;
  asm volatile("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(leaf), "c"(subLeaf));
  return {a, b, c, d};
}

/// The low half of extended control register 0. Faults unless the processor reports OSXSAVE.
TOVREX_INLINE uint32_t ReadXcr0() {
  uint32_t low;
  asm volatile("xgetbv" : "=a"(low) : "c"(0) : "edx");
  return low;
}

TOVREX_INLINE uint64_t ReadTsc() { return __rdtsc(); }
TOVREX_INLINE uintptr_t ReadFlags() { return __readeflags(); }
TOVREX_INLINE void WriteFlags(uintptr_t flags) { __writeeflags(flags); }
TOVREX_INLINE void ClearDirectionFlag() { asm volatile("cld"); }

/// Moves `count` units of 1, 2 or 4 bytes, and advances both pointers past them.
template <size_t Bytes>
TOVREX_INLINE void MoveString(const std::byte*& src, std::byte*& dst, size_t count) {
  if constexpr (Bytes == 4) asm volatile("rep movsl" : "+S"(src), "+D"(dst), "+c"(count)::"memory");
  if constexpr (Bytes == 2) asm volatile("rep movsw" : "+S"(src), "+D"(dst), "+c"(count)::"memory");
  if constexpr (Bytes == 1) asm volatile("rep movsb" : "+S"(src), "+D"(dst), "+c"(count)::"memory");
}

TOVREX_INLINE uint32_t ReadMxcsr() { return _mm_getcsr(); }
TOVREX_INLINE void WriteMxcsr(uint32_t value) { _mm_setcsr(value); }

/// The bits of the SSE control register that exist, as the full state save reports them.
TOVREX_INLINE uint32_t ReadMxcsrMask() {
  constexpr size_t kMaskWord = 7;
  alignas(16) uint32_t area[128] = {};
  asm volatile("fxsave %0" : "+m"(area));
  return area[kMaskWord];
}

TOVREX_INLINE uint16_t ReadX87Control() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

TOVREX_INLINE uint16_t ReadX87Status() {
  uint16_t word;
  asm volatile("fnstsw %0" : "=m"(word));
  return word;
}

TOVREX_INLINE void WriteX87Control(uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }
TOVREX_INLINE void ClearX87Flags() { asm volatile("fnclex"); }

}  // namespace
}  // namespace tovrex::dsp
