#include "dsp/fft/phases.h"

#include "dsp/fft/narrow_first_passes.h"
#include "dsp/fft/narrow_schedule.h"

namespace tovrex::dsp {
namespace {

template <Direction D, class Output>
void Stage(const ComplexSample* src, Output out, size_t span, size_t count, const float* twiddles) {
  WithAccess(out.aligned(), [&]<Access A>() {
    for (size_t p = 0; p < count; p += kWidth) {
      PutLegs<A>(out, p, span,
                 Radix4<D>(BitReversed(LoadLegs(src + p, span)), LoadTwiddles(twiddles + 6 * p)));
    }
  });
}

}  // namespace

template <Level, Direction D>
void FftToBlocks(const ComplexSample* src, ComplexSample* dst, int32_t quarter,
                 PhaseTwiddleList twiddles, PhaseOrderList order, void* work) {
  const InterleavedInput in{src};
  const size_t n = quarter;
  ComplexSample* area = WorkingArea(dst, dst != src, work);
  GatherToHalves(in, area, 2 * n, [=]<Access A>(size_t step) {
    return in.QuartetsOfPairs<D, A>(2 * Entry(order, 2 * step), 2 * Entry(order, 2 * step + 1), n);
  });
  CompleteTransforms<D>(BlockOutput{dst}, area, 2 * n, n, 4, twiddles);
}

template <Level, Direction D>
void FftPlanarToBlocks(const float* srcRe, const float* srcIm, ComplexSample* dst, int32_t quarter,
                       PhaseTwiddleList twiddles, PhaseOrderList order) {
  const PlanarInput in{srcRe, srcIm};
  const size_t n = quarter;
  GatherToQuarters(in, dst, 2 * n, [=]<Access A>(size_t step) {
    const size_t first = 4 * Entry(order, 2 * step);
    return in.QuartetsOfPairs<D, A>(first, first + 4, n);
  });
  CompleteTransforms<D>(BlockOutput{dst}, dst, 2 * n, n, 4, twiddles);
}

template <Level, Direction D>
void FftInterleavedStage(const ComplexSample* src, ComplexSample* dst, int32_t span, int32_t count,
                         StageTwiddleList twiddles) {
  Stage<D>(src, InterleavedOutput{dst}, span, count, twiddles);
}

template <Level, Direction D>
void FftPlanarStage(const ComplexSample* src, float* dstRe, float* dstIm, int32_t span,
                    int32_t count, StageTwiddleList twiddles) {
  Stage<D>(src, PlanarOutput{dstRe, dstIm}, span, count, twiddles);
}

template InterleavedPhase FftToBlocks<kLevel, Direction::Forward>;
template InterleavedPhase FftToBlocks<kLevel, Direction::Inverse>;
template PlanarPhase FftPlanarToBlocks<kLevel, Direction::Forward>;
template PlanarPhase FftPlanarToBlocks<kLevel, Direction::Inverse>;
template InterleavedStage FftInterleavedStage<kLevel, Direction::Forward>;
template InterleavedStage FftInterleavedStage<kLevel, Direction::Inverse>;
template PlanarStage FftPlanarStage<kLevel, Direction::Forward>;
template PlanarStage FftPlanarStage<kLevel, Direction::Inverse>;

}  // namespace tovrex::dsp
