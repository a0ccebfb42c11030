#include "dsp/core/fir_state.h"

#include <algorithm>

#include "dsp/core/allocation.h"
#include "dsp/core/fill.h"
#include "dsp/core/operations.h"
#include "dsp/core/vectors.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

constexpr int32_t kSampleBytes = sizeof(ComplexSample);
constexpr int32_t kShortSampleBytes = 2 * sizeof(int16_t);
constexpr int32_t kNoTap = -1;

int64_t DivideUp(int64_t n, int64_t unit) { return (n + unit - 1) / unit; }
int64_t RoundUp(int64_t n, int64_t unit) { return DivideUp(n, unit) * unit; }

/// The sizes of a state, wide enough for any arguments.
struct Layout {
  int64_t branchLength, rowLength, inputCapacity, headOutputs;
  int64_t tableEntries;  ///< room in each of the two tables of rows
  int64_t taps, rows, advances, delayLine, scratch, end;  ///< byte offsets in the block
};

Layout LayOut(int64_t tapCount, int64_t up, int64_t down, int64_t sampleBytes) {
  Layout at;
  at.branchLength = DivideUp(tapCount, up);
  at.rowLength = RoundUp(at.branchLength, 2);
  at.tableEntries =
      kPeriodIterations * std::max(RoundUp(tapCount + 3 * down, up), up * at.rowLength);

  // The head is the whole periods that it takes for the windows to leave the history behind.
  const int64_t historyIterations = DivideUp(at.branchLength, down);
  const int64_t headIterations = RoundUp(historyIterations, kPeriodIterations);
  at.headOutputs = up * headIterations;
  at.inputCapacity = RoundUp(at.branchLength + 1, kPeriodIterations * down) + 1 +
                     down * (headIterations - historyIterations);

  const auto padded = [](int64_t bytes) { return RoundUp(bytes, sizeof(Float4)); };
  at.taps = padded(sizeof(FirState));
  at.rows = at.taps + padded(tapCount * kSampleBytes);
  at.advances = at.rows + 2 * at.tableEntries * kSampleBytes;
  at.delayLine = at.advances + padded((kPeriodIterations * up + 1) * int64_t{sizeof(int32_t)});
  at.scratch = at.delayLine + padded((at.branchLength + at.inputCapacity) * sampleBytes + 8);
  at.end = at.scratch + kMultirateScratch * kSampleBytes;
  return at;
}

FirState* PlaceRecord(std::byte* block, const Layout& at) {
  auto* s = reinterpret_cast<FirState*>(block);
  *s = {};
  s->tapsReversed = reinterpret_cast<ComplexSample*>(block + at.taps);
  s->phaseRows = reinterpret_cast<ComplexSample*>(block + at.rows);
  s->advanceTable = reinterpret_cast<int32_t*>(block + at.advances);
  s->delayLine = reinterpret_cast<ComplexSample*>(block + at.delayLine);
  s->scratch = reinterpret_cast<ComplexSample*>(block + at.scratch);
  s->branchLength = at.branchLength;
  s->rowLength = at.rowLength;
  s->inputCapacity = at.inputCapacity;
  s->headOutputs = at.headOutputs;
  s->fftLength = -1;
  s->ownsBlock = 1;
  return s;
}

/// Fills the advance table, and notes for each row entry that has a tap which reversed tap it is.
void TracePeriod(const FirState& s, int32_t sampleBytes, int32_t* tapIndex) {
  const int32_t up = s.upFactor, rows = kPeriodIterations * up;
  int32_t previous = 0;
  for (int32_t r = 0; r < rows; ++r, tapIndex += s.rowLength) {
    // The output's time at the raised rate, taken one input later so that it is never negative.
    const int64_t time = int64_t{s.downFactor} * r + s.downPhase - s.upPhase + up;
    const int32_t branch = time % up, inputsSoFar = time / up;
    const int32_t taps = DivideUp(s.tapCount - branch, up);
    for (int32_t j = 0; j < taps; ++j) tapIndex[j] = s.tapCount - 1 - branch - up * (taps - 1 - j);

    const int32_t window = s.branchLength + inputsSoFar - taps;
    s.advanceTable[r] = (window - previous) * sampleBytes;
    previous = window;
  }
  s.advanceTable[rows] = (kPeriodIterations * s.downFactor - previous) * sampleBytes;
}

void FillRows(const FirState& s, const int32_t* tapIndex) {
  const int32_t entries = kPeriodIterations * s.upFactor * s.rowLength;
  for (int32_t i = 0; i < entries; ++i) {
    if (tapIndex[i] == kNoTap) {
      s.phaseRows[i] = s.phaseRows[entries + i] = {};
    } else {
      const ComplexSample tap = s.tapsReversed[tapIndex[i]];
      s.phaseRows[i] = {tap.re, -tap.im};
      s.phaseRows[entries + i] = {tap.im, tap.re};
    }
  }
}

template <class Bits>
void CopyReversed(const void* src, void* dst, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    Store(static_cast<Bits*>(dst) + i, Load<Bits>(static_cast<const Bits*>(src) + (n - 1 - i)));
  }
}

}  // namespace

template <Level>
Status BuildMultirateStateAt(FirState** state, const ComplexSample* taps, int32_t tapCount,
                             int32_t upFactor, int32_t upPhase, int32_t downFactor,
                             int32_t downPhase, const void* history, uint32_t kind) {
  const int32_t sampleBytes = kind == FirTagMultirate ? kSampleBytes : kShortSampleBytes;
  const Layout at = LayOut(tapCount, upFactor, downFactor, sampleBytes);
  if (at.end > INT32_MAX ||
      int64_t{kPeriodIterations} * upFactor * downFactor + downPhase >= INT32_MAX) {
    return kOutOfMemory;
  }
  auto* block = static_cast<std::byte*>(AllocBytes(at.end));
  const Buffer<int32_t> tapIndex(AllocWords(at.tableEntries));
  if (!block || !tapIndex.get()) {
    FreeBuffer(block);
    return kOutOfMemory;
  }

  FirState* s = PlaceRecord(block, at);
  s->kind = kind;
  s->tapCount = tapCount;
  s->upFactor = upFactor;
  s->upPhase = upPhase;
  s->downFactor = downFactor;
  s->downPhase = downPhase;
  CopyReversed<uint64_t>(taps, s->tapsReversed, tapCount);

  FillWordsAt<kLevel>(kNoTap, tapIndex.get(), at.tableEntries);
  TracePeriod(*s, sampleBytes, tapIndex.get());
  FillRows(*s, tapIndex.get());

  ZeroComplexAt<kLevel>(s->delayLine, (at.scratch - at.delayLine) / kSampleBytes);
  if (history) {
    const auto copy = kind == FirTagMultirate ? CopyReversed<uint64_t> : CopyReversed<uint32_t>;
    copy(history, s->delayLine, s->branchLength);
  }
  *state = s;
  return kOk;
}

template <Level>
Status CreateMultirateFilterAt(FirState** state, const ComplexSample* taps, int32_t tapCount,
                               int32_t upFactor, int32_t upPhase, int32_t downFactor,
                               int32_t downPhase, const ComplexSample* history) {
  if (!state || !taps) return kNullPointer;
  if (tapCount <= 0) return kBadTapCount;
  if (upFactor <= 0 || downFactor <= 0) return kBadFactor;
  if (upPhase < 0 || upPhase >= upFactor) return kBadFactorPhase;
  if (downPhase < 0 || downPhase >= downFactor) return kBadFactorPhase;
  return BuildMultirateStateAt<kLevel>(state, taps, tapCount, upFactor, upPhase, downFactor,
                                       downPhase, history, FirTagMultirate);
}

template MultirateStateBuilder BuildMultirateStateAt<kLevel>;
template MultirateFilterCreation CreateMultirateFilterAt<kLevel>;

}  // namespace tovrex::dsp
