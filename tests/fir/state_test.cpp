/*
 * Checks how filter states are created, laid out and released. FilterState creates them at each
 * level and compares their sizes, tables and status codes with literal values, while FilterRelease
 * builds states itself to try combinations of ownership. An AllocatorSpy has to be in place before
 * a state is allocated, or its count of live blocks would be off.
 */
#include "dsp/core/fir_state.h"
#include "dsp/core/operations.h"
#include "dsp/fft/spec.h"
#include "tests/support/allocator_spy.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {
namespace {

class FilterState : public LevelTest {
 protected:
  Status Create(int32_t tapCount, int32_t up, int32_t upPhase, int32_t down, int32_t downPhase) {
    return create(&state, h.data(), tapCount, up, upPhase, down, downPhase, nullptr);
  }

  std::vector<int32_t> Advances() const {
    return {state->advanceTable, state->advanceTable + 4 * state->upFactor + 1};
  }

  MultirateFilterCreation* create =
      Pick(CreateMultirateFilterAt<Level::Sse2>, CreateMultirateFilterSse3,
           CreateMultirateFilterSse41, CreateMultirateFilterAvx, CreateMultirateFilterAvx2);
  const Signal h = RandomSignal(256);
  FirState* state = nullptr;
};

TEST_P(FilterState, HasTheSizesOfItsFactors) {
  const AllocatorSpy spy;
  // L, U, D, then P, its even length, S and the head's outputs.
  const int32_t cases[][7] = {{8, 1, 2, 8, 8, 17, 4},
                              {256, 1, 2, 256, 256, 265, 128},
                              {7, 3, 2, 3, 4, 13, 12},
                              {1, 1, 1, 1, 2, 8, 4}};
  // P is L / U rounded up, so 7 taps over 3 branches give 3, padded to the even 4. The head's
  // outputs are multiples of 4U, as 12 is for U = 3.
  for (const auto& [taps, up, down, branch, row, capacity, head] : cases) {
    ASSERT_EQ(Create(taps, up, 0, down, 0), kOk);
    EXPECT_EQ((std::array{state->branchLength, state->rowLength, state->inputCapacity,
                          state->headOutputs}),
              (std::array{branch, row, capacity, head}));
    const size_t line = branch + capacity + 1;
    EXPECT_TRUE(SameBits(Signal(state->delayLine, state->delayLine + line), Signal(line)));
    EXPECT_EQ(spy.live, 1);
    EXPECT_EQ(ReleaseFilter(state), kOk);
  }
}

TEST_P(FilterState, LaysOutItsTables) {
  ASSERT_EQ(Create(7, 3, 1, 2, 1), kOk);
  // Steps are in bytes, 8 to a sample. The first twelve add up to 72 and the last takes 8 back, so
  // a round of 12 outputs advances by 64 bytes, or 8 samples, which is 4D.
  EXPECT_EQ(Advances(), (std::vector{8, 8, 8, 0, 8, 8, 0, 8, 8, 0, 8, 8, -8}));
  EXPECT_TRUE(SameBits(Signal(state->tapsReversed, state->tapsReversed + 7),
                       Signal(h.rend() - 7, h.rend())));
  // Every four entries are one branch, with the tap for the oldest sample first and -1 for
  // padding. Taps 5 and 2 come before 4 and 1 because, with D = 2, the second output falls on
  // branch 2.
  const int pattern[] = {6, 3, 0, -1, 5, 2, -1, -1, 4, 1, -1, -1};
  Signal rows(96);
  for (size_t i = 0; i < 48; ++i) {
    if (pattern[i % 12] < 0) continue;
    const auto [re, im] = h[pattern[i % 12]];
    // Multiplied by a sample's two parts and added up, {re, -im} gives the real part of the
    // product and {im, re} the imaginary part.
    rows[i] = {re, -im};
    rows[48 + i] = {im, re};
  }
  EXPECT_TRUE(SameBits(Signal(state->phaseRows, state->phaseRows + 96), rows));
  ReleaseFilter(state);
}

TEST_P(FilterState, OtherKindsHaveSamplesOfFourBytes) {
  const auto build = Pick(BuildMultirateState, BuildMultirateStateSse3, BuildMultirateStateSse41,
                          BuildMultirateStateAvx, BuildMultirateStateAvx2);
  const uint32_t history[] = {1, 2, 3}, line[] = {3, 2, 1, 0};
  ASSERT_EQ(build(&state, h.data(), 3, 1, 0, 2, 0, history, 7), kOk);
  EXPECT_EQ(Advances(), (std::vector{4, 8, 8, 8, 4}));
  EXPECT_EQ(std::memcmp(state->delayLine, line, sizeof line), 0);
  EXPECT_EQ(ReleaseFilter(state), kWrongKind);
  FreeBuffer(state);
}

TEST_P(FilterState, FailedCreationLeavesNothing) {
  EXPECT_EQ(create(nullptr, h.data(), 0, 1, 0, 1, 0, nullptr), kNullPointer);
  EXPECT_EQ(create(&state, nullptr, 0, 1, 0, 1, 0, nullptr), kNullPointer);
  // Cases with two bad arguments fix the order of the checks: with a factor of 0 and a phase of 5,
  // the factor is the one reported.
  const int32_t cases[][6] = {{0, 0, 0, 1, 0, kBadTapCount},
                              {4, 0, 5, 1, 0, kBadFactor},
                              {4, 1, 5, 0, 0, kBadFactor},
                              {4, 2, 2, 1, 0, kBadFactorPhase},
                              {4, 2, -1, 1, 0, kBadFactorPhase},
                              {4, 1, 0, 2, 2, kBadFactorPhase},
                              {4, 1, 0, 2, -1, kBadFactorPhase},
                              {1 << 26, 1, 0, 1, 0, kOutOfMemory},
                              {4, 1 << 15, 0, 1 << 14, 0, kOutOfMemory},
                              {INT32_MAX, INT32_MAX, 0, INT32_MAX, 0, kOutOfMemory}};
  for (const auto& [taps, up, upPhase, down, downPhase, status] : cases) {
    EXPECT_EQ(Create(taps, up, upPhase, down, downPhase), status);
  }
  // Creation makes a second request. When that one is refused, the first block must be given back,
  // or the spy fails the test.
  for (const int refused : {1, 2}) {
    const AllocatorSpy spy(refused);
    EXPECT_EQ(Create(8, 1, 0, 2, 0), kOutOfMemory);
  }
  EXPECT_EQ(state, nullptr);
}

TEST_AT_EVERY_LEVEL(FilterState);

TEST(FilterRelease, FreesWhatTheStateOwns) {
  EXPECT_EQ(ReleaseFilter(nullptr), kNullPointer);
  const AllocatorSpy spy;
  const struct {
    int32_t ownsBlock, specKind, selfAllocated, blocksLeft, specKindLeft;
  } cases[] = {{0, kFftSpecKind, 1, 2, kFftSpecKind},
               {1, kFftSpecKind, 0, 1, 0},
               {1, 5, 1, 1, 5},
               {1, kFftSpecKind, 1, 0, 0}};
  for (const auto& c : cases) {
    auto* spec = new (AllocBytes(sizeof(FftSpec))) FftSpec{};
    spec->kind = c.specKind;
    spec->selfAllocated = c.selfAllocated;
    auto* state = new (AllocBytes(sizeof(FirState))) FirState{};
    state->kind = FirTagSingleRate;
    state->fftSpec = spec;
    state->ownsBlock = c.ownsBlock;

    EXPECT_EQ(ReleaseFilter(state), kOk);
    ASSERT_EQ(spy.live, c.blocksLeft);
    // Both blocks are gone here, so the spec must not be read.
    if (c.blocksLeft == 0) continue;
    EXPECT_EQ(spec->kind, c.specKindLeft);
    // What the release left goes back by hand, so that the next case counts from zero.
    FreeBuffer(spec);
    if (!c.ownsBlock) FreeBuffer(state);
  }
}

}  // namespace
}  // namespace tovrex::dsp
