/*
 * Declares the fixed-size transforms and the per-level names under which `FftKernelTable` lists
 * them. The kernels of one and two points are free functions, while the larger ones are static
 * members of `DftKernels`, selected by level and size. The names are references bound at compile
 * time, so a level without code of its own shares another level's function instead of wrapping it.
 * Two signatures cover all the kernels, which lets the table store them as pointers and find one
 * by level, direction, scaling and order.
 */
#pragma once

// Straight-line transforms of 1 to 32 points, and of 64 at the wide levels.

#include <cstddef>

#include "dsp/core/sample.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// Natural order in and out, with the same bits at any alignment. The two arrays are the same or do
/// not overlap; from 4 points on they may overlap in any way.
using PlainKernel = void(const ComplexSample* src, ComplexSample* dst);

/// The same times `scale`. Only the rounding shows at which step a kernel multiplies.
using ScaledKernel = void(const ComplexSample* src, ComplexSample* dst, float scale);

// One and two points need no rotation, so these serve both directions and all levels.

PlainKernel Dft1, Dft2;
// A function type alias can declare functions but not define them, so the definitions spell out
// their parameters. One that strayed from the alias would be a separate overload and leave these
// names undefined at link time. As an example of the scale, `Dft2` turns the points 1 and 3 into 4
// and -2, and `DftScaled2` with 0.5 turns those back into 1 and 3.
ScaledKernel DftScaled1, DftScaled2;

// `Dft1` has no alias because the table puts it into slot 0 of the plain groups at every level.
// The SSE4.1 groups likewise use the unsuffixed names for one and two points.
inline constexpr auto& Dft2Sse3 = Dft2;
inline constexpr auto& DftScaled1Sse3 = DftScaled1;
inline constexpr auto& DftScaled2Sse3 = DftScaled2;
// The table's AVX2 groups list these three names as well, so binding one to another function
// changes both wide levels.
inline constexpr auto& Dft2Avx = Dft2;
inline constexpr auto& DftScaled1Avx = DftScaled1;
inline constexpr auto& DftScaled2Avx = DftScaled2;

/// The kernels of N >= 4 points. GCC ignores `flatten` if only their definitions have it.
template <Level, size_t N>
struct DftKernels {
  // Since the arrays may overlap in any way, a body must have read all N points before its first
  // store. With `dst == src + 1`, an early store of the first result would destroy the second
  // input.
  [[gnu::flatten]] static PlainKernel Forward, Inverse;
  [[gnu::flatten]] static ScaledKernel ForwardScaled, InverseScaled;
};

// The unsuffixed names stand for SSE2. Naming a member here does not define it: the definition for
// this level and size must be instantiated in some source file, or the table does not link.
inline constexpr auto& DftForward4 = DftKernels<Level::Sse2, 4>::Forward;
inline constexpr auto& DftForwardScaled4 = DftKernels<Level::Sse2, 4>::ForwardScaled;
inline constexpr auto& DftInverse4 = DftKernels<Level::Sse2, 4>::Inverse;
inline constexpr auto& DftInverseScaled4 = DftKernels<Level::Sse2, 4>::InverseScaled;
inline constexpr auto& DftForward8 = DftKernels<Level::Sse2, 8>::Forward;
inline constexpr auto& DftForwardScaled8 = DftKernels<Level::Sse2, 8>::ForwardScaled;
inline constexpr auto& DftInverse8 = DftKernels<Level::Sse2, 8>::Inverse;
inline constexpr auto& DftInverseScaled8 = DftKernels<Level::Sse2, 8>::InverseScaled;
inline constexpr auto& DftForward16 = DftKernels<Level::Sse2, 16>::Forward;
inline constexpr auto& DftForwardScaled16 = DftKernels<Level::Sse2, 16>::ForwardScaled;
inline constexpr auto& DftInverse16 = DftKernels<Level::Sse2, 16>::Inverse;
inline constexpr auto& DftInverseScaled16 = DftKernels<Level::Sse2, 16>::InverseScaled;
// Order 5 is the last slot of a narrow level's groups. `DftInverse32`, for example, sits at index
// 2 * 6 + 5 = 17 of the table.
inline constexpr auto& DftForward32 = DftKernels<Level::Sse2, 32>::Forward;
inline constexpr auto& DftForwardScaled32 = DftKernels<Level::Sse2, 32>::ForwardScaled;
inline constexpr auto& DftInverse32 = DftKernels<Level::Sse2, 32>::Inverse;
inline constexpr auto& DftInverseScaled32 = DftKernels<Level::Sse2, 32>::InverseScaled;

// SSE3 and SSE4.1 have nothing that these kernels could use.

inline constexpr auto& DftForward4Sse3 = DftForward4;
// A reference bound to a reference names the same function, so the table holds equal pointers for
// both levels: at index 6 + 2 = 8 for SSE2 and at 24 + 6 + 2 = 32 for SSE3.
inline constexpr auto& DftForwardScaled4Sse3 = DftForwardScaled4;
inline constexpr auto& DftInverse4Sse3 = DftInverse4;
inline constexpr auto& DftInverseScaled4Sse3 = DftInverseScaled4;
inline constexpr auto& DftForward8Sse3 = DftForward8;
inline constexpr auto& DftForwardScaled8Sse3 = DftForwardScaled8;
inline constexpr auto& DftInverse8Sse3 = DftInverse8;
inline constexpr auto& DftInverseScaled8Sse3 = DftInverseScaled8;
inline constexpr auto& DftForward16Sse3 = DftForward16;
inline constexpr auto& DftForwardScaled16Sse3 = DftForwardScaled16;
inline constexpr auto& DftInverse16Sse3 = DftInverse16;
inline constexpr auto& DftInverseScaled16Sse3 = DftInverseScaled16;
inline constexpr auto& DftForward32Sse3 = DftForward32;
inline constexpr auto& DftForwardScaled32Sse3 = DftForwardScaled32;
inline constexpr auto& DftInverse32Sse3 = DftInverse32;
inline constexpr auto& DftInverseScaled32Sse3 = DftInverseScaled32;

// These bind to the SSE2 names and not to the SSE3 ones, so a kernel written for SSE3 alone would
// leave SSE4.1 as it is.
inline constexpr auto& DftForward4Sse41 = DftForward4;
inline constexpr auto& DftForwardScaled4Sse41 = DftForwardScaled4;
inline constexpr auto& DftInverse4Sse41 = DftInverse4;
inline constexpr auto& DftInverseScaled4Sse41 = DftInverseScaled4;
inline constexpr auto& DftForward8Sse41 = DftForward8;
inline constexpr auto& DftForwardScaled8Sse41 = DftForwardScaled8;
inline constexpr auto& DftInverse8Sse41 = DftInverse8;
inline constexpr auto& DftInverseScaled8Sse41 = DftInverseScaled8;
inline constexpr auto& DftForward16Sse41 = DftForward16;
inline constexpr auto& DftForwardScaled16Sse41 = DftForwardScaled16;
inline constexpr auto& DftInverse16Sse41 = DftInverse16;
inline constexpr auto& DftInverseScaled16Sse41 = DftInverseScaled16;
inline constexpr auto& DftForward32Sse41 = DftForward32;
inline constexpr auto& DftForwardScaled32Sse41 = DftForwardScaled32;
inline constexpr auto& DftInverse32Sse41 = DftInverse32;
inline constexpr auto& DftInverseScaled32Sse41 = DftInverseScaled32;

// The level is a template argument and thus part of the function's identity, so AVX code for a
// size links beside the SSE2 code for it without a clash.
inline constexpr auto& DftForward4Avx = DftKernels<Level::Avx, 4>::Forward;
inline constexpr auto& DftForwardScaled4Avx = DftKernels<Level::Avx, 4>::ForwardScaled;
inline constexpr auto& DftInverse4Avx = DftKernels<Level::Avx, 4>::Inverse;
inline constexpr auto& DftInverseScaled4Avx = DftKernels<Level::Avx, 4>::InverseScaled;
inline constexpr auto& DftForward8Avx = DftKernels<Level::Avx, 8>::Forward;
inline constexpr auto& DftForwardScaled8Avx = DftKernels<Level::Avx, 8>::ForwardScaled;
inline constexpr auto& DftInverse8Avx = DftKernels<Level::Avx, 8>::Inverse;
inline constexpr auto& DftInverseScaled8Avx = DftKernels<Level::Avx, 8>::InverseScaled;
// From this size on the kernels need `KernelTwiddles`. For 16 points it sees 4 rows and 4 columns,
// and its exponents count 64ths of a turn: at most 3 * 3 * 4 = 36.
inline constexpr auto& DftForward16Avx = DftKernels<Level::Avx, 16>::Forward;
inline constexpr auto& DftForwardScaled16Avx = DftKernels<Level::Avx, 16>::ForwardScaled;
inline constexpr auto& DftInverse16Avx = DftKernels<Level::Avx, 16>::Inverse;
inline constexpr auto& DftInverseScaled16Avx = DftKernels<Level::Avx, 16>::InverseScaled;
inline constexpr auto& DftForward32Avx = DftKernels<Level::Avx, 32>::Forward;
inline constexpr auto& DftForwardScaled32Avx = DftKernels<Level::Avx, 32>::ForwardScaled;
inline constexpr auto& DftInverse32Avx = DftKernels<Level::Avx, 32>::Inverse;
inline constexpr auto& DftInverseScaled32Avx = DftKernels<Level::Avx, 32>::InverseScaled;
// Here the matrix has 8 rows and 8 columns, so the exponents reach 7 * 7 = 49, still within the 64
// that `Cosine` accepts. The size adds one slot to each of a wide level's four groups, which gives
// the table its 3 * 24 + 2 * 28 = 128 entries.
inline constexpr auto& DftForward64Avx = DftKernels<Level::Avx, 64>::Forward;
inline constexpr auto& DftForwardScaled64Avx = DftKernels<Level::Avx, 64>::ForwardScaled;
inline constexpr auto& DftInverse64Avx = DftKernels<Level::Avx, 64>::Inverse;
inline constexpr auto& DftInverseScaled64Avx = DftKernels<Level::Avx, 64>::InverseScaled;

// Below 16 points there is no product to fuse.

inline constexpr auto& DftForward4Avx2 = DftForward4Avx;
inline constexpr auto& DftForwardScaled4Avx2 = DftForwardScaled4Avx;
inline constexpr auto& DftInverse4Avx2 = DftInverse4Avx;
inline constexpr auto& DftInverseScaled4Avx2 = DftInverseScaled4Avx;
inline constexpr auto& DftForward8Avx2 = DftForward8Avx;
inline constexpr auto& DftForwardScaled8Avx2 = DftForwardScaled8Avx;
inline constexpr auto& DftInverse8Avx2 = DftInverse8Avx;
inline constexpr auto& DftInverseScaled8Avx2 = DftInverseScaled8Avx;
// `Twiddle` forms its products with `MulAdd` and `MulSub`. A fused one rounds once where a
// separate product and sum round twice, so the last bits may differ from the AVX results.
inline constexpr auto& DftForward16Avx2 = DftKernels<Level::Avx2, 16>::Forward;
inline constexpr auto& DftForwardScaled16Avx2 = DftKernels<Level::Avx2, 16>::ForwardScaled;
inline constexpr auto& DftInverse16Avx2 = DftKernels<Level::Avx2, 16>::Inverse;
inline constexpr auto& DftInverseScaled16Avx2 = DftKernels<Level::Avx2, 16>::InverseScaled;
inline constexpr auto& DftForward32Avx2 = DftKernels<Level::Avx2, 32>::Forward;
inline constexpr auto& DftForwardScaled32Avx2 = DftKernels<Level::Avx2, 32>::ForwardScaled;
inline constexpr auto& DftInverse32Avx2 = DftKernels<Level::Avx2, 32>::Inverse;
inline constexpr auto& DftInverseScaled32Avx2 = DftKernels<Level::Avx2, 32>::InverseScaled;
// The AVX2 groups start at index 72 + 28 = 100, which puts this kernel at 106.
inline constexpr auto& DftForward64Avx2 = DftKernels<Level::Avx2, 64>::Forward;
inline constexpr auto& DftForwardScaled64Avx2 = DftKernels<Level::Avx2, 64>::ForwardScaled;
inline constexpr auto& DftInverse64Avx2 = DftKernels<Level::Avx2, 64>::Inverse;
inline constexpr auto& DftInverseScaled64Avx2 = DftKernels<Level::Avx2, 64>::InverseScaled;

}  // namespace tovrex::dsp
