#pragma once

#include <cstdint>

#include "dsp/core/sample.h"
#include "dsp/core/status.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

struct FftSpec;

inline constexpr uint32_t FirTagMultirate = 0x46493034;
inline constexpr uint32_t FirTagSingleRate = 0x46493032;

/// Samples in the scratch area of each kind of state.
inline constexpr int32_t kMultirateScratch = 4096;
inline constexpr int32_t kSingleRateScratch = 4224;

/// A multirate state's tables describe one period of this many iterations, 4U outputs.
inline constexpr int32_t kPeriodIterations = 4;

/// What a filter keeps between blocks. It serves one call at a time.
///
/// Multirate kind. Output r of a period is the product of row r with a window of P samples.
/// `phaseRows` holds 4U rows as (re, -im), then the same rows as (im, re); a row has its branch's
/// taps, the one for the oldest sample first, then zeros. `advanceTable[r]` is the distance in
/// bytes from window r - 1 to window r, counted at first from the start of the history; entry 4U
/// completes the period's 4D samples. The window of a branch with only P - 1 taps ends one sample
/// after the newest that it needs.
///
/// Single-rate kind, which the library runs but does not build. `phaseRows` is a
/// `SingleRateTapTable`, S is at least L rounded up to a multiple of 4, and the history is L long.
struct FirState {
  uint32_t kind;
  ComplexSample* tapsReversed;
  ComplexSample* delayLine;  ///< the history, oldest first, then room for S samples
  int32_t tapCount;          ///< L
  int32_t upFactor;          ///< U
  int32_t inputCapacity;     ///< S: the most samples of a block that go through the delay line
  int32_t downFactor;        ///< D
  int32_t headOutputs;       ///< outputs of a long block that are made from the delay line
  FftSpec* fftSpec;
  ComplexSample* tapsSpectrum;  ///< of the taps padded to `fftLength`
  int32_t fftLength;            ///< at least 2L - 1, or not positive for direct form only
  int32_t delayPos;             ///< where in `delayLine` the history starts
  int32_t* advanceTable;
  ComplexSample* phaseRows;    ///< 16-byte aligned
  int32_t rowLength;           ///< P rounded up to an even number
  int32_t branchLength;        ///< P = ceil(L / U), also the length of the history
  ComplexSample* blockBuffer;  ///< `fftLength` samples
  void* fftWork;
  ComplexSample* scratch;  ///< for filtering in place: `kMultirateScratch` or `kSingleRateScratch`
  int32_t ownsBlock;       ///< non-zero: the record starts a block of `AlignedAlloc`
  int32_t upPhase;
  int32_t downPhase;
};

/// `CreateMultirateFilter` without its argument checks. With any `kind` but `FirTagMultirate`, the
/// history, the delay line and the advances are laid out for samples of 4 bytes.
using MultirateStateBuilder = Status(FirState** state, const ComplexSample* taps, int32_t tapCount,
                                     int32_t upFactor, int32_t upPhase, int32_t downFactor,
                                     int32_t downPhase, const void* history, uint32_t kind);

template <Level>
MultirateStateBuilder BuildMultirateStateAt;

inline constexpr auto& BuildMultirateState = BuildMultirateStateAt<Level::Sse2>;
inline constexpr auto& BuildMultirateStateSse3 = BuildMultirateStateAt<Level::Sse3>;
inline constexpr auto& BuildMultirateStateSse41 = BuildMultirateStateAt<Level::Sse41>;
inline constexpr auto& BuildMultirateStateAvx = BuildMultirateStateAt<Level::Avx>;
inline constexpr auto& BuildMultirateStateAvx2 = BuildMultirateStateAt<Level::Avx2>;

}  // namespace tovrex::dsp
