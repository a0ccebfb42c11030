/*
 * Checks the FFT drivers of each instruction-set level from one point up to the largest order that
 * is practical on the platform. A plan supplies the spec, the fixture runs a driver on random
 * input, and the result is compared with a reference transform that is cached across tests.
 * Further tests change fields of the spec to check scaling and allocation, and pass bad arguments
 * to see what is refused and in which order. The last two check the release of a spec, and the
 * reference itself against the defining sum.
 */
#include "dsp/fft/driver.h"

#include <map>

#include "tests/fft/reference.h"
#include "tests/support/allocator_spy.h"

namespace tovrex::dsp {
namespace {

// The emulator is slow, and so are the sanitizers; large_test.cpp goes on from here.
#if defined(_WIN32)
constexpr int kLastOrder = 16;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kLastOrder = 19;
#else
constexpr int kLastOrder = 20;
#endif

class Driver : public LevelTest {
 protected:
  const Twins<FftDriver> driver = DriverOf(level());

  /// Out of place and aligned, by default with a work area of the driver's own.
  Signal Run(Direction d, const Signal& x, const FftSpec& spec, void* work = nullptr) const {
    const Fenced<ComplexSample> src(x), dst(x.size(), JustAligned(level()));
    EXPECT_EQ(driver[d](src.data(), dst.data(), &spec, work), kOk);
    return dst.values();
  }
};
TEST_AT_EVERY_LEVEL(Driver);

/// The reference for `RandomSignal`, computed once for all levels.
const ExactSignal& Expected(int order, Direction d) {
  static std::map<std::pair<int, Direction>, ExactSignal> known;
  // An empty entry means not computed yet, which works because even order 0 has one point. Later
  // insertions do not move the elements of a map, so references handed out earlier stay valid.
  ExactSignal& y = known[{order, d}];
  if (y.empty()) y = Transformed(RandomSignal(1 << order), d);
  return y;
}

TEST_P(Driver, EveryOrderMatchesDoublePrecisionWhereverItsDataLie) {
  // A marker rather than an offset. The output array then has no elements, and the result is read
  // from the source.
  constexpr size_t kInPlace = 99;
  // Byte offsets of source and output. 4 and 20 put the source in the middle of an 8-byte sample.
  const std::pair<size_t, size_t> offsets[] = {{4, 0}, {0, 8}, {0, kInPlace}, {20, kInPlace}};
  for (int order = 0; order <= kLastOrder; ++order) {
    const FftPlan plan(level(), order);
    const Signal x = RandomSignal(1 << order);
    for (Direction d : kDirections) {
      SCOPED_TRACE(testing::Message() << "order " << order << ", direction " << int(d));
      const Signal y = Run(d, x, plan.spec);
      EXPECT_LT(RelativeError(y, Expected(order, d)), kTolerance);

      for (const auto& [srcOffset, dstOffset] : offsets) {
        const bool inPlace = dstOffset == kInPlace;
        const Fenced<ComplexSample> src(x, srcOffset), dst(inPlace ? 0 : x.size(), dstOffset % 64);
        // 33 + 31 = 64, so the aligned area starts 31 bytes in and has exactly workSize bytes left
        // before the fence.
        const Fenced<char> work(plan.spec.workSize + 31, 33);  // used from the next multiple of 64
        EXPECT_EQ(driver[d](src.data(), (inPlace ? src : dst).data(), &plan.spec, work.data()),
                  kOk);
        // In place the source must hold the same bits as the aligned run; otherwise it must still
        // hold the input.
        EXPECT_TRUE(SameBits(src.values(), inPlace ? y : x)) << srcOffset << " " << dstOffset;
        EXPECT_TRUE(inPlace || SameBits(dst.values(), y)) << srcOffset << " " << dstOffset;
      }
    }
  }
}

TEST_P(Driver, EachFlagScalesItsOwnDirectionOnce) {
  for (int order : {0, 3, 5, 6, 7, 15, 16}) {
    FftPlan plan(level(), order);
    // Applied twice, the factor would give 0.09, and left out it would give 1, so either mistake
    // shows.
    plan.spec.scaleFactor = 0.3f;
    for (Direction flagged : kDirections) {
      // The flags are 2 and -1 because any nonzero value counts as set.
      plan.spec.scaleForward = flagged == Direction::Forward ? 2 : 0;
      plan.spec.scaleInverse = flagged == Direction::Inverse ? -1 : 0;
      for (Direction d : kDirections) {
        // A copy, because the cached reference is shared and must not be scaled.
        ExactSignal want = Expected(order, d);
        for (Exact& value : want) value *= d == flagged ? plan.spec.scaleFactor : 1;
        EXPECT_LT(RelativeError(Run(d, RandomSignal(1 << order), plan.spec), want), kTolerance)
            << "order " << order;
      }
    }
  }
}

TEST_P(Driver, FailuresWriteNothing) {
  FftPlan plan(level(), 8), released(level(), 8);
  // A released spec is no longer accepted, which the kWrongKind below relies on.
  ASSERT_EQ(ReleaseFftSpec(&released.spec), kOk);
  const Fenced<ComplexSample> src(RandomSignal(256)), dst(256);
  for (Direction d : kDirections) {
    // A new spy for each direction, so that the request it fails is still to come when the valid
    // call is reached.
    AllocatorSpy spy(1);
    EXPECT_EQ(driver[d](src.data(), dst.data(), nullptr, nullptr), kNullPointer);
    // Both arrays are null as well, so the spec has to be checked before them.
    EXPECT_EQ(driver[d](nullptr, nullptr, &released.spec, nullptr), kWrongKind);
    EXPECT_EQ(driver[d](nullptr, dst.data(), &plan.spec, nullptr), kNullPointer);
    EXPECT_EQ(driver[d](src.data(), nullptr, &plan.spec, nullptr), kNullPointer);
    EXPECT_EQ(spy.requests, 0);
    EXPECT_EQ(driver[d](src.data(), dst.data(), &plan.spec, nullptr), kOutOfMemory);
  }
  EXPECT_TRUE(dst.untouched());
}

TEST_P(Driver, AllocatesOnlyAWorkAreaThatIsAskedForAndNotGiven) {
  const struct {
    int order, workSize;
    bool given;
    int requests;
  } cases[] = {{5, 256, false, 0},
               {8, 0, false, 0},
               {8, -1, false, 0},
               {8, 2048, false, 1},
               {8, 2048, true, 0}};
  const Fenced<char> work(2048);
  for (const auto& [order, workSize, given, requests] : cases) {
    FftPlan plan(level(), order);
    // Replaces the size that the plan worked out. Order 5 asks for nothing even with a size set,
    // and order 8 does without a work area when the size is 0 or negative. The result must be
    // right in each case.
    plan.spec.workSize = workSize;
    // Created after the plan, so that only requests made during the run are counted.
    AllocatorSpy spy;
    const Signal y =
        Run(Direction::Forward, RandomSignal(1 << order), plan.spec, given ? work.data() : nullptr);
    EXPECT_LT(RelativeError(y, Expected(order, Direction::Forward)), kTolerance);
    EXPECT_EQ(spy.requests, requests) << order << " " << workSize << " " << given;
  }
}

TEST(FftSpec, ReleaseFreesOnlyItsOwnBlockAndOnlyOnce) {
  AllocatorSpy spy;
  EXPECT_EQ(ReleaseFftSpec(nullptr), kNullPointer);
  auto* spec = new (AllocBytes(sizeof(FftSpec))) FftSpec{};
  spec->kind = kFftSpecKind;
  // Only the value 1 marks a block that the release may free. This call succeeds but leaves the
  // memory alone, so the spec can still be used below.
  spec->selfAllocated = 2;
  EXPECT_EQ(ReleaseFftSpec(spec), kOk);
  spec->selfAllocated = 1;
  // The first release cleared the kind, so this one is refused before it frees anything, although
  // the block is now marked as its own.
  EXPECT_EQ(ReleaseFftSpec(spec), kWrongKind);
  EXPECT_EQ(spy.live, 1);
  // Restoring the kind lets the last call free the block; the spec must not be touched after that.
  spec->kind = kFftSpecKind;
  EXPECT_EQ(ReleaseFftSpec(spec), kOk);
}

TEST(Reference, IsTheDefiningSum) {
  const Signal x = RandomSignal(32);
  const ExactSignal y = Transformed(x, Direction::Forward);
  for (size_t k = 0; k < 32; ++k) {
    // Sums all 32 terms for each output. The angle -2 pi m k / 32 is written as -pi m k / 16, so m
    // = k = 4 gives a factor of -1.
    Exact sum = 0;
    for (size_t m = 0; m < 32; ++m)
      sum += Widen(x[m]) * std::polar(1.0, -std::numbers::pi * m * k / 16);
    EXPECT_LT(std::abs(y[k] - sum), 1e-12);
  }
}

}  // namespace
}  // namespace tovrex::dsp
