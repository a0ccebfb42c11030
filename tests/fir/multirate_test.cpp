/*
 * Tests the filter that changes the sample rate against a directly computed sum, over many tap
 * counts, rates, phases and ways to cut the stream into calls. The fixture owns one filter state,
 * which `Create` replaces and `TearDown` releases. `Check` feeds a fresh state the same input
 * twice, first into a separate output and then in place. The remaining tests cover refused calls,
 * the handling of a NaN and the number of allocations.
 */
#include <numeric>

#include "dsp/core/fir_state.h"
#include "tests/fir/reference.h"
#include "tests/support/allocator_spy.h"

namespace tovrex::dsp {
namespace {

class Multirate : public FilterTest {
 protected:
  void TearDown() override { ReleaseFilter(state); }

  // The old state is released first so that a test can call this repeatedly. On the first call
  // that state is still null. A failed assertion leaves this helper only, not the test that called
  // it.
  void Create(const Signal& taps, Rates r, const ComplexSample* history = nullptr) {
    ReleaseFilter(state);
    ASSERT_EQ(CreateMultirateFilter(&state, taps.data(), taps.size(), r.up, r.upPhase, r.down,
                                    r.downPhase, history),
              kOk);
  }

  void Check(const Signal& taps, Rates r, const std::vector<int>& calls) {
    // The filter keeps one past input for every `up` taps, rounded up, so 7 taps with `up` = 3
    // need 3.
    const Signal history = RandomSignal((taps.size() + r.up - 1) / r.up, 2);
    // `Create` is given the past inputs newest first, while `Convolve` gets them in the order of
    // time.
    const Signal newestFirst(history.rbegin(), history.rend());
    // Calls are counted in units of `down` input points.
    const Signal input = RandomSignal(std::reduce(calls.begin(), calls.end()) * r.down, 3);
    const ExactSignal want = Convolve(taps, history, input, r);
    for (const bool inPlace : {false, true}) {
      // Filtering moves the history on, so the in-place run needs a state of its own.
      Create(taps, r, newestFirst.data());
      ASSERT_LT(RelativeError(FilterInCalls(state, input, calls, inPlace, r), want),
                kFilterTolerance)
          << taps.size() << " taps, up " << r.up << " at " << r.upPhase << ", down " << r.down
          << " at " << r.downPhase << ", in place " << inPlace;
    }
  }

  FirState* state = nullptr;
};

TEST_P(Multirate, MatchesTheSumAtEveryPhaseHoweverTheStreamIsCut) {
  for (const int tapCount : {1, 2, 7, 12, 35}) {
    for (const int up : {1, 2, 3, 5}) {
      for (const int down : {1, 2, 3}) {
        // One counter runs through every pair of phases. With `up` = 3 and `down` = 2, the value 4
        // stands for an up phase of 1 and a down phase of 1.
        for (int phases = 0; phases < up * down; ++phases) {
          Check(RandomSignal(tapCount), {up, phases % up, down, phases / up},
                {1, 4, 3, 48, 5, 8, 9, 2, 13, 45});
        }
      }
    }
  }
}

TEST_P(Multirate, RealTapsMatchTheSum) {
  for (const int tapCount : {1, 2, 3, 8, 14, 31, 32, 33, 256, 257, 550}) {
    Signal taps = RandomSignal(tapCount);
    for (ComplexSample& tap : taps) tap.im = 0;
    for (const Rates r : {Rates{1, 0, 1, 0}, {1, 0, 2, 0}, {1, 0, 2, 1}, {1, 0, 3, 1}}) {
      // The long calls take in more points than there are taps. With 550 taps and `down` = 2 the
      // first is 305 units, or 610 points, and the short call after it still depends on the
      // history.
      const int longCall = tapCount / r.down + 30;
      Check(taps, r, {longCall, 5, longCall + 1});
    }
    // One imaginary part at either end is enough to need the general loop.
    (tapCount % 2 ? taps.front() : taps.back()).im = 1;
    Check(taps, {1, 0, 2, 0}, {12});
  }
}

TEST_P(Multirate, FiltersInPlaceBeyondTheScratchArea) {
  Check(RandomSignal(8), {1, 0, 2, 0}, {10000});
  Check(RandomSignal(7), {3, 1, 4, 2}, {3000});
  Check(RandomSignal(3), {4097, 0, 4097, 1}, {3});
  Check(RandomSignal(3), {1, 0, 4097, 1}, {3, 14});
}

TEST_P(Multirate, ForgetsANanThatHasLeftTheHistory) {
  Create(RandomSignal(3), {2, 0, 1, 0});
  Signal input(9);
  // Four clean points follow the NaN, and 3 taps at `up` = 2 reach back over 2 inputs, so the
  // second call must give exact zeros.
  input[4].re = NAN;
  FilterInCalls(state, input, {9}, false, {2, 0, 1, 0});
  EXPECT_EQ(
      RelativeError(FilterInCalls(state, Signal(4), {4}, false, {2, 0, 1, 0}), ExactSignal(8)), 0);
}

TEST_P(Multirate, RefusesBadCallsAndTouchesNothing) {
  const Fenced<ComplexSample> buffer(6);
  ComplexSample* p = buffer.data();
  FirState unknown{};
  // These calls fix the order of the checks, which is pointers first, then the size, and the kind
  // of the state last.
  EXPECT_EQ(Filter(p, p, 0, nullptr), kNullPointer);
  EXPECT_EQ(Filter(nullptr, p, 0, &unknown), kNullPointer);
  EXPECT_EQ(Filter(p, nullptr, 0, &unknown), kNullPointer);
  EXPECT_EQ(Filter(p, p, 0, &unknown), kBadSize);
  EXPECT_EQ(Filter(p, p, 1, &unknown), kWrongKind);
  for (const Rates r : {Rates{1, 0, 2, 0}, {2, 0, 1, 0}}) {
    Create(RandomSignal(4), r);
    EXPECT_EQ(Filter(p, p + 3, 1 << 30, state), kOutOfMemory);
  }
  // This relies on the last state of the loop above, where `up` exceeds `down`, because filtering
  // in place then has to ask for memory.
  const AllocatorSpy refusal(1);
  EXPECT_EQ(Filter(p, p, 3, state), kOutOfMemory);
  EXPECT_TRUE(buffer.untouched());
}

TEST_P(Multirate, AllocatesOnlyToFilterInPlaceWithUpAboveDown) {
  for (const Rates r : {Rates{1, 0, 2, 0}, {1, 0, 1, 0}, {3, 1, 3, 2}, {2, 0, 1, 0}}) {
    Create(RandomSignal(8), r);
    // The spy starts after the filter is created, so it counts only what filtering requests.
    const AllocatorSpy spy;
    for (const bool inPlace : {false, true}) {
      FilterInCalls(state, Signal(100 * r.down), {100}, inPlace, r);
    }
    // Only in place, where the output would overtake the input, is the input copied aside.
    EXPECT_EQ(spy.requests, r.up > r.down ? 1 : 0) << "up " << r.up << ", down " << r.down;
  }
}

TEST_AT_EVERY_LEVEL(Multirate);

}  // namespace
}  // namespace tovrex::dsp
