#pragma once

// The signal core's five outward operations. Each plain name is a dispatch entry, which jumps to
// the implementation in column `activeColumn` of the operation's row.

#include <array>
#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/core/status.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

struct FirState;

/// The windows of `DesignLowpass`. Any other value applies none.
enum WindowKind : int32_t { kBartlett, kBlackmanOpt, kHamming, kHann };

/// Gives back a state that owns its block, and the transform record that it may hold.
using FilterRelease = Status(FirState* state);

/// Runs `n` iterations, each of which takes the state's down factor of samples from `src` and puts
/// its up factor of samples in `dst`. The two arrays are the same or do not overlap. With an up
/// factor above 1, a sample that is not finite can also spoil an output just before it: a branch
/// that is one tap short multiplies it by zero.
using BlockFilter = Status(const ComplexSample* src, ComplexSample* dst, int32_t n,
                           FirState* state);

/// Builds a filter that raises the rate by `upFactor`, applies the taps and lowers the rate by
/// `downFactor`. `history` is null for silence, or holds ceil(tapCount / upFactor) earlier samples,
/// newest first. `*state` is written only on success.
using MultirateFilterCreation = Status(FirState** state, const ComplexSample* taps,
                                       int32_t tapCount, int32_t upFactor, int32_t upPhase,
                                       int32_t downFactor, int32_t downPhase,
                                       const ComplexSample* history);

/// Designs `n` >= 5 symmetric windowed-sinc taps. `cutoff` is in cycles per sample, within
/// (0, 0.5). A non-zero `normalise` gives unit gain at zero frequency. The cutoff is added to a
/// phase of about a turn, so a tap is off by up to 3e-16 / `cutoff` of its size, those beside the
/// centre most: 3e-6 at 1e-10, 3 % at 1e-14. From 1e-16 they are noise, yet the status is `kOk`.
using LowpassDesign = Status(double cutoff, double* taps, int32_t n, int32_t window,
                             int32_t normalise);

/// dst[k] = src[k] * factor. At the narrow levels the two arrays are the same or do not overlap.
/// The wide levels take any overlap one element at a time, upwards, so a `dst` that starts inside
/// `src` has its earlier results read again.
using ConstantProduct = Status(const ComplexSample* src, ComplexSample factor, ComplexSample* dst,
                               int32_t n);

FilterRelease ReleaseFilter;
BlockFilter FilterBlock;
MultirateFilterCreation CreateMultirateFilter;
LowpassDesign DesignLowpass;
ConstantProduct MultiplyByConstant;

// The implementations. Release is the same at every level.

FilterRelease ReleaseFilterSse2;
template <Level>
BlockFilter FilterBlockAt;
template <Level>
MultirateFilterCreation CreateMultirateFilterAt;
template <Level>
LowpassDesign DesignLowpassAt;
template <Level>
ConstantProduct MultiplyByConstantAt;

inline constexpr auto& ReleaseFilterSse3 = ReleaseFilterSse2;

inline constexpr auto& FilterBlockSse3 = FilterBlockAt<Level::Sse3>;
inline constexpr auto& FilterBlockSse41 = FilterBlockAt<Level::Sse41>;
inline constexpr auto& FilterBlockAvx = FilterBlockAt<Level::Avx>;
inline constexpr auto& FilterBlockAvx2 = FilterBlockAt<Level::Avx2>;

inline constexpr auto& CreateMultirateFilterSse3 = CreateMultirateFilterAt<Level::Sse3>;
inline constexpr auto& CreateMultirateFilterSse41 = CreateMultirateFilterAt<Level::Sse41>;
inline constexpr auto& CreateMultirateFilterAvx = CreateMultirateFilterAt<Level::Avx>;
inline constexpr auto& CreateMultirateFilterAvx2 = CreateMultirateFilterAt<Level::Avx2>;

inline constexpr auto& DesignLowpassSse3 = DesignLowpassAt<Level::Sse3>;
inline constexpr auto& DesignLowpassSse41 = DesignLowpassAt<Level::Sse41>;
inline constexpr auto& DesignLowpassAvx = DesignLowpassAt<Level::Avx>;
inline constexpr auto& DesignLowpassAvx2 = DesignLowpassAt<Level::Avx2>;

inline constexpr auto& MultiplyByConstantSse3 = MultiplyByConstantAt<Level::Sse3>;
inline constexpr auto& MultiplyByConstantSse41 = MultiplyByConstantAt<Level::Sse41>;
inline constexpr auto& MultiplyByConstantAvx = MultiplyByConstantAt<Level::Avx>;
inline constexpr auto& MultiplyByConstantAvx2 = MultiplyByConstantAt<Level::Avx2>;

/// 0 and 1 are SSE2, 2 and 3 SSE3, 4 SSE4.1, 5 AVX and 6 AVX2.
using ProcessorColumn = int32_t;

struct OperationRows {
  template <class Operation>
  using Row = std::array<Operation*, 7>;

  Row<FilterRelease> releaseFilter;
  Row<BlockFilter> filterBlock;
  Row<MultirateFilterCreation> createMultirateFilter;
  Row<LowpassDesign> designLowpass;
  Row<ConstantProduct> multiplyByConstant;
};

extern const OperationRows OperationTable;

/// The library leaves it at 0.
extern ProcessorColumn activeColumn;

}  // namespace tovrex::dsp
