// The routines beneath the drivers that promise each other's bits.

#include "dsp/fft/medium.h"

#include "dsp/fft/planar.h"
#include "dsp/fft/wide_passes.h"
#include "tests/fft/reference.h"

namespace tovrex::dsp {
namespace {

/// A random signal with its tables, and its transform by the level's medium routine.
struct Case {
  // The initialisers run in the order of the fields below, so `n` is known before the signal is
  // drawn. `y` comes last, in the body, and serves the tests as the reference bits.
  Case(Level level, int order, Direction d)
      : n(1 << order),
        twiddles(PassTwiddles(level, order)),
        table(GatherTable(level, order)),
        x(RandomSignal(n)) {
    // The rows stand in the order of the `Level` values, which index them. A new level needs its
    // row at the matching place.
    const Twins<MediumTransform> medium[] = {{FftForwardMedium, FftInverseMedium},
                                             {FftForwardMediumSse3, FftInverseMediumSse3},
                                             {FftForwardMediumSse41, FftInverseMediumSse41},
                                             {FftForwardMediumAvx, FftInverseMediumAvx},
                                             {FftForwardMediumAvx2, FftInverseMediumAvx2}};
    // A routine that took this entry for an index would land far outside the fenced arrays, so
    // wrong use shows up at once.
    table[0] = INT32_MAX;  // never read
    const Fenced<ComplexSample> src(x), dst(n, JustAligned(level));
    // The final argument is null, so this call also checks that the routine manages without it
    // when the output is a separate array aligned to the level's vectors.
    medium[static_cast<int>(level)][d](src.data(), dst.data(), n, twiddles.data(), table.data(),
                                       nullptr);
    y = dst.values();
  }

  int32_t n;
  AlignedVector<float> twiddles;
  std::vector<int32_t> table;
  Signal x, y;
};

/// Calls `check(order, direction)` up to the first order of the radix-16 gather.
void ForOrdersFrom(int first, auto check) {
  for (int order = first; order <= 14; ++order) {
    for (Direction d : kDirections) {
      SCOPED_TRACE(testing::Message() << "order " << order << ", direction " << int(d));
      check(order, d);
    }
  }
}

class Medium : public LevelTest {};
TEST_AT_EVERY_LEVEL(Medium);

// These routines take points that are already bit-reversed and transform them in place, while the
// medium routine reorders for itself. Equal bits mean that both do the same arithmetic in the same
// order.
TEST_P(Medium, PassesOnReversedDataGiveTheSameBits) {
  const auto passes = Pick<Twins<PassesTransform>>(
      {FftForwardPasses, FftInversePasses}, {FftForwardPassesSse3, FftInversePassesSse3},
      {FftForwardPassesSse41, FftInversePassesSse41}, {FftForwardPassesAvx, FftInversePassesAvx},
      {FftForwardPassesAvx2, FftInversePassesAvx2});
  // The 128-bit levels start at order 5, or 32 points, and both AVX levels at order 7, or 128
  // points.
  ForOrdersFrom(Pick(5, 5, 5, 7, 7), [&](int order, Direction d) {
    const Case c(level(), order, d);
    const int aligned = JustAligned(level());
    // Flag 1 leaves interleaved points, while 0 and 2 leave split blocks that have to be unpacked
    // before the comparison. The offsets of 4 and 8 bytes break vector alignment, and only those
    // runs are given a work area.
    for (const auto& [flag, offset] : {std::pair{1, aligned}, {1, 4}, {0, aligned}, {2, 8}}) {
      const Fenced<ComplexSample> data(BitReversed(c.x), offset), work(c.n);
      passes[d](data.data(), c.n, c.twiddles.data(), offset == aligned ? nullptr : work.data(),
                flag);
      const Signal y = flag == 1 ? data.values() : FromBlocks(data.values(), BlockWidth(level()));
      EXPECT_TRUE(SameBits(y, c.y)) << "flag " << flag << ", offset " << offset;
    }
  });
}

class NarrowMedium : public LevelTest {};
TEST_AT_LEVELS(NarrowMedium, Level::Sse2, Level::Sse3, Level::Sse41);

// Orders 3 to 5 are 8, 16 and 32 points. They are measured against the double-precision transform,
// so a tolerance replaces the comparison of bits.
TEST_P(NarrowMedium, ServesOrdersBelowThoseOfTheDrivers) {
  for (int order : {3, 4, 5}) {
    for (Direction d : kDirections) {
      const Case c(level(), order, d);
      EXPECT_LT(RelativeError(c.y, Transformed(c.x, d)), kTolerance) << order;
    }
  }
}

// The input is an impulse at point 1, so output point 1 is the eighth root itself, with a real
// part of cos 45°. The float nearest to that is 0x3F3504F3, and the test pins its upper neighbour.
// The null arguments also show that 8 points need neither twiddles nor table, even in place.
TEST(EighthRootStep, TakesTheFloatAboveTheNearestRootOfOneHalf) {
  ComplexSample x[8] = {{0, 0}, {1, 0}};
  FftForwardMedium(x, x, 8, nullptr, nullptr, nullptr);
  EXPECT_EQ(std::bit_cast<uint32_t>(x[1].re), 0x3F3504F4u);
}

TEST_P(NarrowMedium, PlanarDataGiveTheSameBits) {
  // The empty pairs stand for the AVX levels and hold null pointers. They are never called,
  // because this suite runs at the three narrow levels only.
  const auto medium = Pick<Twins<PlanarMediumTransform>>(
      {FftForwardMediumPlanar, FftInverseMediumPlanar},
      {FftForwardMediumPlanarSse3, FftInverseMediumPlanarSse3},
      {FftForwardMediumPlanarSse41, FftInverseMediumPlanarSse41}, {}, {});
  const auto passes = Pick<Twins<PlanarPassesTransform>>(
      {FftForwardPassesPlanar, FftInversePassesPlanar},
      {FftForwardPassesPlanarSse3, FftInversePassesPlanarSse3},
      {FftForwardPassesPlanarSse41, FftInversePassesPlanarSse41}, {}, {});
  ForOrdersFrom(3, [&](int order, Direction d) {
    const Case c(level(), order, d);
    // At order 3 the work area is empty, so any write to it would hit a fence.
    const Fenced<ComplexSample> work(order > 3 ? c.n : 0);
    for (const auto& [from, to] : {std::pair{kNeither, kRealPlane},
                                   {kRealPlane, kImaginaryPlane},
                                   {kImaginaryPlane, kNeither}}) {
      SCOPED_TRACE(testing::Message() << "misaligned planes " << from << " and " << to);
      const Planes src(c.x, from), apart(c.n, to), reversed(BitReversed(c.x), from);
      // The separate destination has to come first, because the second round writes over the
      // source.
      for (const Planes* dst : {&apart, &src}) {
        medium[d](src.re.data(), src.im.data(), dst->re.data(), dst->im.data(), c.n,
                  c.twiddles.data(), c.table.data(), work.data());
        EXPECT_TRUE(SameBits(dst->values(), c.y));
      }
      // The passes are tried from order 5 only, as in the interleaved test.
      if (order < 5) continue;
      passes[d](reversed.re.data(), reversed.im.data(), c.n, c.twiddles.data(), work.data());
      EXPECT_TRUE(SameBits(reversed.values(), c.y));
    }
  });
}

class LaterMedium : public LevelTest {};
TEST_AT_LEVELS(LaterMedium, Level::Sse3, Level::Sse41, Level::Avx);

TEST_P(LaterMedium, EvenOrdersGiveTheBitsOfSse2) {
  ForOrdersFrom(8, [&](int order, Direction d) {
    // Only orders 8, 10, 12 and 14 are compared, the sizes that are powers of four. Odd orders
    // carry no promise of equal bits between these levels.
    if (order % 2) return;
    EXPECT_TRUE(SameBits(Case(level(), order, d).y, Case(Level::Sse2, order, d).y));
  });
}

class WideMedium : public LevelTest {};
TEST_AT_LEVELS(WideMedium, Level::Avx, Level::Avx2);

TEST_P(WideMedium, QuarterStepsLeaveSplitBlocksAndReturnTheEndOfTheirTwiddles) {
  const bool avx = level() == Level::Avx;
  // An even order opens with the radix-4 gather and an odd one with the radix-8 gather, so 10 and
  // 13 cover one path each.
  for (int order : {10, 13}) {
    const Case c(level(), order, Direction::Forward);
    const float* end = c.twiddles.data() + c.twiddles.size();
    // Offsets of 4, 8 and 12 bytes leave each array off even a 16-byte boundary, so these routines
    // must accept unaligned data.
    const Fenced<ComplexSample> src(c.x, 4), reversed(BitReversed(c.x), 8), a(c.n, 4), b(c.n, 12);

    const auto gather = order % 2 ? (avx ? FftGatherRadix8ForwardAvx : FftGatherRadix8ForwardAvx2)
                                  : (avx ? FftGatherRadix4ForwardAvx : FftGatherRadix4ForwardAvx2);
    const auto gathered = avx ? FftForwardMediumQuarterAvx : FftForwardMediumQuarterAvx2;
    gather(src.data(), a.data(), c.table.data(), c.n);
    // The returned pointer must be the end of the table, which shows that the steps walked through
    // exactly the twiddles built for this order.
    EXPECT_EQ(gathered(a.data(), c.n, c.twiddles.data()), end);
    EXPECT_TRUE(SameBits(FromBlocks(a.values(), 8), c.y));

    // This second route starts from reversed points and does in one call what the gather and the
    // quarter steps do in two. Both must reach the same bits.
    const auto passes = avx ? FftForwardQuarterPassesAvx : FftForwardQuarterPassesAvx2;
    EXPECT_EQ(passes(reversed.data(), c.n, c.twiddles.data(), b.data()), end);
    EXPECT_TRUE(SameBits(FromBlocks(b.values(), 8), c.y));
  }
}

}  // namespace
}  // namespace tovrex::dsp
