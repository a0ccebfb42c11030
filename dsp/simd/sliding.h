#pragma once

#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// One step of four dot products whose windows lie one vector apart. Adds `taps` times each of
/// `held[0]`, `held[1]`, `held[2]` and `next` to `sums`, then slides `next` into `held`.
///
/// With two-operand instructions a product costs three at best, and this needs all eight registers
/// of the 32-bit target. Left to itself, the compiler adds copies and takes a fifth longer. Reading
/// `taps` from memory for two of the products is also faster than holding it for all four.
TOVREX_INLINE void SlideProducts(std::array<Float4, 4>& sums, std::array<Float4, 3>& held,
                                 const void* next, const Float4& taps) {
  // An array whose element is an operand would be kept in memory.
  Float4 s0 = sums[0], s1 = sums[1], s2 = sums[2], s3 = sums[3];
  Float4 x0 = held[0], x1 = held[1], x2 = held[2], copy;
  asm("movaps %[taps], %[copy]\n\t"
      "mulps %[taps], %[x0]\n\t  addps %[x0], %[s0]\n\t  movaps %[x1], %[x0]\n\t"
      "mulps %[copy], %[x1]\n\t  addps %[x1], %[s1]\n\t  movaps %[x2], %[x1]\n\t"
      "mulps %[taps], %[x2]\n\t  addps %[x2], %[s2]\n\t  movups %[next], %[x2]\n\t"
      "mulps %[x2], %[copy]\n\t  addps %[copy], %[s3]"
      : [s0] "+x"(s0), [s1] "+x"(s1), [s2] "+x"(s2), [s3] "+x"(s3), [x0] "+x"(x0), [x1] "+x"(x1),
        [x2] "+x"(x2), [copy] "=&x"(copy)
      : [taps] "m"(taps), [next] "m"(*static_cast<const InMemory<Float4, Access::Unaligned>::Type*>(
                              next)));
  sums = {s0, s1, s2, s3};
  held = {x0, x1, x2};
}

}  // namespace
}  // namespace tovrex::dsp
