/*
 * Checks a transform that is split into two phases and a closing stage. Each phase writes one half
 * of an array of blocks, and the stage then turns the whole array into points in their final
 * order. Interleaved and planar variants run side by side on the same signal and must agree bit
 * for bit, while the result is measured against the double-precision transform. The phase routines
 * are also run in place and on unaligned output with a work area.
 */
#include "dsp/fft/phases.h"

#include <tuple>

#include "tests/fft/reference.h"

namespace tovrex::dsp {
namespace {

class Phases : public LevelTest {
 protected:
  // This is static because it runs in the initialisers of the fields below. Any level but Sse3
  // gets the SSE4.1 names, so the suite may run only at those two levels.
  template <class F>
  static Twins<F> Member(Twins<F> sse3, Twins<F> sse41) {
    return level() == Level::Sse3 ? sse3 : sse41;
  }

  const Twins<InterleavedPhase> phase = Member<InterleavedPhase>(
      {FftForwardToBlocks, FftInverseToBlocks}, {FftForwardToBlocksSse41, FftInverseToBlocksSse41});
  const Twins<PlanarPhase> planarPhase =
      Member<PlanarPhase>({FftForwardPlanarToBlocks, FftInversePlanarToBlocks},
                          {FftForwardPlanarToBlocksSse41, FftInversePlanarToBlocksSse41});
  const Twins<InterleavedStage> stage =
      Member<InterleavedStage>({FftStageToInterleaved, FftStageToInterleavedInverse},
                               {FftStageToInterleavedSse41, FftStageToInterleavedInverseSse41});
  const Twins<PlanarStage> planarStage =
      Member<PlanarStage>({FftStageToPlanar, FftStageToPlanarInverse},
                          {FftStageToPlanarSse41, FftStageToPlanarInverseSse41});
};
TEST_AT_LEVELS(Phases, Level::Sse3, Level::Sse41);

// Both input forms give the same blocks and both output forms the same points, so every pairing
// composes to the transform. Orders 13 and up run in chunks.
TEST_P(Phases, TwoPhasesAndAStageComposeToTheTransform) {
  for (int order : {7, 8, 9, 12, 13, 14, 15}) {
    const int32_t n = 1 << order, quarter = n / 4;
    const auto list = BuildPhaseOrderList(order);
    const auto twiddles = BuildPhaseTwiddleList(order),
               stageTwiddles = BuildStageTwiddleList(order);
    const Signal x = RandomSignal(n);
    // Each row ties a direction to a byte offset for the interleaved arrays and to the plane that
    // is misaligned.
    for (const auto& [d, offset, plane] : {std::tuple{Direction::Forward, 0, kNeither},
                                           {Direction::Inverse, 4, kImaginaryPlane},
                                           {Direction::Forward, 8, kRealPlane}}) {
      SCOPED_TRACE(testing::Message() << "order " << order << ", offset " << offset);
      const Fenced<ComplexSample> src(x, offset), blocks(n, 16), planarBlocks(n, 16),
          dst(n, offset);
      const Planes planarSrc(x, plane), planarDst(n, plane);
      // With 128 points `quarter` is 32, so the phase that starts at point 0 fills blocks 0 to 63
      // and the one that starts at point 2 fills 64 to 127. Both must be done before a stage can
      // run.
      for (int first : {0, 2}) {
        phase[d](&src[first], &blocks[first * quarter], quarter, twiddles.data(), list.data(),
                 nullptr);
        planarPhase[d](&planarSrc.re[first], &planarSrc.im[first], &planarBlocks[first * quarter],
                       quarter, twiddles.data(), list.data());
      }
      stage[d](blocks.data(), dst.data(), quarter, quarter, stageTwiddles.data());
      // The planar stage runs in four portions where the interleaved one takes a single call, so
      // cutting the work must not change any bit. With 128 points the portions start at 0, 8, 16
      // and 24, and the twiddles advance by six entries a point, to 0, 48, 96 and 144.
      for (int32_t count = quarter / 4, p = 0; p < quarter; p += count) {
        planarStage[d](&blocks[p], &planarDst.re[p], &planarDst.im[p], quarter, count,
                       &stageTwiddles[6 * p]);
      }
      EXPECT_LT(RelativeError(dst.values(), Transformed(x, d)), kTolerance);
      EXPECT_TRUE(SameBits(planarDst.values(), dst.values()));
      EXPECT_TRUE(SameBits(blocks.values(), planarBlocks.values()));  // after the stages, too
    }
  }
}

TEST_P(Phases, APhaseInPlaceOrUnalignedGoesThroughTheWorkArea) {
  for (int order : {7, 8}) {
    const int32_t n = 1 << order;
    const auto list = BuildPhaseOrderList(order);
    const auto twiddles = BuildPhaseTwiddleList(order);
    const Fenced<ComplexSample> src(RandomSignal(n)), aligned(n / 2), unaligned(n / 2, 8),
        work(n / 2);
    // The order matters. The aligned run comes first because its output is the reference for the
    // others, and the in-place run comes last because it destroys the input.
    for (const auto* dst : {&aligned, &unaligned, &src}) {
      phase.forward(src.data(), dst->data(), n / 4, twiddles.data(), list.data(), work.data());
      EXPECT_TRUE(SameBits(Signal(dst->data(), dst->data() + n / 2), aligned.values())) << order;
    }
  }
}

}  // namespace
}  // namespace tovrex::dsp
