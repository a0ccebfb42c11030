// The four-wide medium-order transforms and passes, on interleaved and on planar data.

#include "dsp/fft/medium.h"
#include "dsp/fft/narrow_first_passes.h"
#include "dsp/fft/narrow_schedule.h"
#include "dsp/fft/planar.h"

namespace tovrex::dsp {
namespace {

/// From this length on, SSE2 gathers whole 16-point transforms.
constexpr bool kHasRadix16Gather = kLevel == Level::Sse2;
constexpr size_t kRadix16GatherLength = 16384;

/// From this length on, the later levels gather four consecutive aligned points rather than two.
constexpr bool kHasRunGather = kLevel != Level::Sse2;
constexpr size_t kRunGatherLength = 2048;

/// The later levels work out where a gather's second pair lies, and do not look it up.
constexpr bool kSecondPairFromTable = kLevel == Level::Sse2;

/// Whether the first pass over bit-reversed data, which reads in order, prefetches.
constexpr bool kPrefetches = kLevel != Level::Sse2;

/// Only the interleaved inverse of SSE2 takes `Transform16`.
template <Direction D>
constexpr bool kHas16PointShortcut = (kLevel == Level::Sse2) && (D == Direction::Inverse);

template <class Input>
constexpr bool kPlanar = std::is_same_v<Input, PlanarInput>;

template <Direction D, class Input, class Output>
void Transform8(Input in, Output out) {
  // Eight points hold only one pair of quartets. It is given twice, and half of `y` is dropped.
  const auto y = EighthRootStep<D>(
      in.template QuartetsOfPairs<D, Access::Unaligned>(/*p=*/0, /*q=*/0, /*quarter=*/2));
  out.template Put<Access::Unaligned>(0, y[0]);
  out.template Put<Access::Unaligned>(4, y[1]);
}

/// Needs neither tables nor a working area.
template <Direction D>
void Transform16(InterleavedInput in, InterleavedOutput out) {
  constexpr float c = 0.9238795f, s = 0.38268343f, h = kRootHalf;
  constexpr Twiddles w = {{{1, c, h, s}, {0, -s, -h, -c}},
                          {{1, h, 0, -h}, {0, -h, -1, -h}},
                          {{1, s, -h, -c}, {0, -c, -h, s}}};
  const Legs<Block> x = BitReversed(in.QuartetsOfRun<D, Access::Unaligned>(0, 4));
  PutLegs<Access::Unaligned>(out, 0, 4, Radix4<D>(x, w));
}

/// The radix-4 gather that reads four consecutive points from each quarter of the input.
template <Direction D, class Input>
void GatherRuns(Input in, ComplexSample* area, size_t n, const int32_t* table) {
  GatherToQuarters(in, area, n, [=]<Access A>(size_t step) {
    return in.template QuartetsOfRun<D, A>(2 * Entry(table, 4 * step), n / 4);
  });
}

/// The radix-4 gather that reads two pairs of points from each quarter. `Octets` adds the
/// eighth-root step.
template <Direction D, bool Octets>
void GatherPairs(InterleavedInput in, ComplexSample* area, size_t n, const int32_t* table) {
  GatherToHalves(in, area, n, [=]<Access A>(size_t step) {
    const size_t first = Entry(table, 4 * step);
    const size_t second = kSecondPairFromTable ? table[4 * step + 2] : first + n / 8;
    const Legs<Block> x = in.QuartetsOfPairs<D, A>(first, second, n / 4);
    if (!Octets) return x;
    // The blocks alternate between the area's halves, but the step joins neighbours. So the middle
    // two change places for it, and change back.
    return BitReversed(EighthRootStep<D>(BitReversed(x)));
  });
}

/// Reads the input in bit-reversed order into `area`. Returns the length of the transforms made.
template <Direction D, class Input>
size_t Gather(Input in, ComplexSample* area, size_t n, const float* twiddles,
              const int32_t* table) {
  const bool octets = StartsWithOctets(n);
  if (kHasRadix16Gather && !octets && n >= kRadix16GatherLength) {
    FirstRadix16<D>(area, 0, n, twiddles, [=](size_t p) {
      const auto starts = MakeArray<4>([&](size_t i) { return Entry(table, p / 4 + i) / 2; });
      return in.template QuartetsAt<D>(starts, n / 4);
    });
    return 16;
  }
  if constexpr (kPlanar<Input>) {
    GatherRuns<D>(in, area, n, table);
    if (octets) FirstRadix8<D>(area, n, [=](size_t p) { return LoadLegs(area + p, 4); });
  } else if (octets) {
    GatherPairs<D, true>(in, area, n, table);
  } else if (kHasRunGather && in.aligned() && n >= kRunGatherLength) {
    GatherRuns<D>(in, area, n, table);
  } else {
    GatherPairs<D, false>(in, area, n, table);
  }
  return octets ? 8 : 4;
}

template <Direction D, class Input, class Output>
void TransformNatural(Input in, Output out, ComplexSample* area, size_t n, const float* twiddles,
                      const int32_t* table) {
  if (n == 8) return Transform8<D>(in, out);
  CompleteTransforms<D>(out, area, n, n, Gather<D>(in, area, n, twiddles, table), twiddles);
}

template <Direction D, class Input, class Output>
void TransformReversed(Input in, Output out, ComplexSample* area, size_t n, const float* twiddles) {
  const auto quartets = [=](size_t p) {
    if (kPrefetches) in.PrefetchAhead(p);
    return in.template QuartetsOfReversed<D>(p);
  };
  if (StartsWithOctets(n)) {
    FirstRadix8<D>(area, n, quartets);
    return CompleteTransforms<D>(out, area, n, n, 8, twiddles);
  }
  CompleteTransforms<D>(out, area, n, n, 16, twiddles, [=](size_t first, size_t last) {
    FirstRadix16<D>(area, first, last, twiddles, quartets);
  });
}

}  // namespace

template <Level, Direction D>
void FftMedium(const ComplexSample* src, ComplexSample* dst, int32_t n, const float* twiddles,
               const int32_t* bitReverseTable, void* work) {
  const InterleavedInput in{src};
  const InterleavedOutput out{dst};
  if (kHas16PointShortcut<D> && n == 16) return Transform16<D>(in, out);
  TransformNatural<D>(in, out, WorkingArea(dst, dst != src, work), n, twiddles, bitReverseTable);
}

template <Level, Direction D>
void FftPasses(ComplexSample* data, int32_t n, const float* twiddles, void* work, int32_t flag) {
  const InterleavedInput in{data};
  ComplexSample* area = WorkingArea(data, true, work);
  if (flag == kInterleave) {
    TransformReversed<D>(in, InterleavedOutput{data}, area, n, twiddles);
  } else {
    TransformReversed<D>(in, BlockOutput{data}, area, n, twiddles);
  }
}

template <Level, Direction D>
void FftMediumPlanar(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                     const float* twiddles, const int32_t* bitReverseTable, void* work) {
  TransformNatural<D>(PlanarInput{srcRe, srcIm}, PlanarOutput{dstRe, dstIm},
                      static_cast<ComplexSample*>(work), n, twiddles, bitReverseTable);
}

template <Level, Direction D>
void FftPassesPlanar(float* re, float* im, int32_t n, const float* twiddles, void* work) {
  TransformReversed<D>(PlanarInput{re, im}, PlanarOutput{re, im}, static_cast<ComplexSample*>(work),
                       n, twiddles);
}

template MediumTransform FftMedium<kLevel, Direction::Forward>;
template MediumTransform FftMedium<kLevel, Direction::Inverse>;
template PassesTransform FftPasses<kLevel, Direction::Forward>;
template PassesTransform FftPasses<kLevel, Direction::Inverse>;
template PlanarMediumTransform FftMediumPlanar<kLevel, Direction::Forward>;
template PlanarMediumTransform FftMediumPlanar<kLevel, Direction::Inverse>;
template PlanarPassesTransform FftPassesPlanar<kLevel, Direction::Forward>;
template PlanarPassesTransform FftPassesPlanar<kLevel, Direction::Inverse>;

}  // namespace tovrex::dsp
