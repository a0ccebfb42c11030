#include "dsp/fft/row_pass.h"

#include "dsp/fft/radix.h"

namespace tovrex::dsp {
namespace {

/// The radix-4 butterfly as two radix-2 steps, which need no cubed twiddle.
template <Direction D>
TOVREX_INLINE Legs<Block> TwoRadix2Steps(const Legs<Block>& x, Block plain, Block squared) {
  const auto [a, b] = SumAndDifference(x[0], Twiddle<D>(x[1], squared));
  const auto [c, e] = SumAndDifference(x[2], Twiddle<D>(x[3], squared));
  const Block m = Twiddle<D>(c, plain), n = QuarterTurn<D>(Twiddle<D>(e, plain));
  return {a + m, b + n, a - m, b - n};
}

/// Half a span further on, the twiddle has gone an eighth of a turn and its square a quarter.
template <Direction D>
void LastRowPass(ComplexSample* tile, size_t span, const float* twiddles) {
  const Floats r = Repeat<Floats>(kRootHalf);
  Unroll<2>([&](size_t half) {
    for (size_t j = 0; j < span / 2; j += kWidth) {
      Block plain = LoadBlock(twiddles + 4 * j), squared = LoadBlock(twiddles + 4 * j + 2 * kWidth);
      if (half) {
        plain = {(plain.re + plain.im) * r, (plain.im - plain.re) * r};
        squared = QuarterTurn<Direction::Forward>(squared);
      }
      const size_t p = half * span / 2 + j;
      PutLegs(BlockOutput{tile}, p, span,
              TwoRadix2Steps<D>(LoadLegs(tile + p, span), plain, squared));
    }
  });
}

}  // namespace

template <Level, Direction D>
void FftRowPass(ComplexSample* tile, ComplexSample* /*output*/, int32_t span, int32_t groups,
                const float* twiddles) {
  if (groups == 1) LastRowPass<D>(tile, span, twiddles);
  if (groups > 1) Radix4Pass<D>(tile, size_t{4} * span * groups, span, twiddles);
}

template RowPass FftRowPass<kLevel, Direction::Forward>;
template RowPass FftRowPass<kLevel, Direction::Inverse>;

}  // namespace tovrex::dsp
