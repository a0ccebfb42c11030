/*
 * Computes the single passes of a Fourier transform, from interleaved points to split blocks of
 * real and imaginary parts. The first transforms come from a gather through a bit-reversal table,
 * or from a first pass over points already in that order. Even orders start with 4-point
 * transforms, which `FftPass16` joins and widens to blocks of eight; odd orders start with 8-point
 * ones and go on with `FftPass32`. `FftRadix4Pass` serves the larger spans, so a pass relies on
 * the layout that the one before it left.
 */
#include "dsp/fft/wide_passes.h"

#include "dsp/fft/radix.h"

namespace tovrex::dsp {
namespace {

/// Four consecutive points, one for each of four butterflies.
using Points = Interleaved<Floats>;

/// At this length the radix-4 gather takes four consecutive points at a step rather than eight.
constexpr size_t kShortStepLength = 4096;

template <size_t Count>
TOVREX_INLINE std::array<Points, Count> LoadPoints(const ComplexSample* p, size_t stride) {
  return MakeArray<Count>([&](size_t i) { return Points{Load<Floats>(p + i * stride)}; });
}

/// Four 4-point transforms, each as a four-wide split block in one vector.
template <Direction D>
TOVREX_INLINE Legs<Floats> Quartets(const Legs<Points>& x) {
  const auto y = Dft4<D>(x[0], x[1], x[2], x[3]);
  // Vector k of `y` has output k of the four transforms. Transposing puts the first transform's
  // reals in the low half of `parts[0]` and its imaginaries in that of `parts[1]`, with the third
  // transform's above them.
  const auto parts = TransposeQuads(y[0].v, y[1].v, y[2].v, y[3].v);
  const auto [first, third] = TransposeHalves(parts[0], parts[1]);
  const auto [second, fourth] = TransposeHalves(parts[2], parts[3]);
  return {first, second, third, fourth};
}

/// Four 8-point transforms, each as a block.
template <Direction D>
TOVREX_INLINE Legs<Block> Octets(const std::array<Points, 8>& x) {
  const auto y = Dft8<D>(x);
  const auto low = TransposeQuads(y[0].v, y[1].v, y[2].v, y[3].v);
  const auto high = TransposeQuads(y[4].v, y[5].v, y[6].v, y[7].v);
  const auto part = MakeArray<4>([&](size_t i) { return TransposeHalves(low[i], high[i]); });
  return MakeArray<4>([&](size_t i) {
    // The parts hold transforms 0 and 2, then 1 and 3, and the indices undo this: block 3 takes
    // `part[2][1]` and `part[3][1]`.
    return Block{part[i % 2 * 2][i / 2], part[i % 2 * 2 + 1][i / 2]};
  });
}

}  // namespace

template <Level, Direction D>
void FftGatherRadix4(const ComplexSample* src, ComplexSample* area, const int32_t* bitReverseTable,
                     int32_t n) {
  const size_t eighth = static_cast<size_t>(n) / 8;
  const auto gather = [&](size_t from, size_t to) {
    Unroll<2>([&](size_t h) {
      const auto y = BitReversed(Quartets<D>(LoadPoints<4>(src + from + h * eighth, 2 * eighth)));
      // Reversal turns the lowest bits of an index into the highest, so four neighbours in `src`
      // go to four different quarters of `area`, while the n/8 bit, `h`, becomes the bit worth 4.
      Unroll<4>([&](size_t i) { Store(area + to + 4 * h + i * 2 * eighth, y[i]); });
    });
  };
  const bool shortSteps = n == kShortStepLength;
  for (size_t step = 0; step < eighth / (shortSteps ? 4 : 8); ++step) {
    const size_t from = Entry(bitReverseTable, step) / 4;
    gather(from, 8 * step);
    // Four points further on in `src` means an eighth further on in `area`. At 1024 points, 16
    // steps of two gathers make 32 points each; at 4096, 128 steps of one do.
    if (!shortSteps) gather(from + 4, 8 * step + eighth);
  }
}

template <Level, Direction D>
void FftGatherRadix8(const ComplexSample* src, ComplexSample* area, const int32_t* bitReverseTable,
                     int32_t n) {
  const size_t eighth = static_cast<size_t>(n) / 8;
  for (size_t step = 0; step < eighth / 8; ++step) {
    const size_t from = Entry(bitReverseTable, step) / 4;
    Unroll<2>([&](size_t h) {
      PutLegs(BlockOutput{area}, 8 * step + h * eighth, 2 * eighth,
              BitReversed(Octets<D>(LoadPoints<8>(src + from + 4 * h, eighth))));
    });
  }
}

template <Level, Direction D>
void FftFirstRadix4(const ComplexSample* src, ComplexSample* area, int32_t length) {
#pragma GCC unroll 2
  for (ptrdiff_t p = 0; p < length; p += 16) {
    // A group of four arrives as points 0, 2, 1, 3, so the middle legs change places. The 16
    // points are loaded before the first store, which lets `src` equal `area`.
    const auto y = Quartets<D>(BitReversed(TransposePoints(LoadPoints<4>(src + p, 4))));
    Unroll<4>([&](size_t i) { Store(area + p + 4 * i, y[i]); });
  }
}

template <Level, Direction D>
void FftFirstRadix8(const ComplexSample* src, ComplexSample* area, int32_t length) {
  for (ptrdiff_t p = 0; p < length; p += 32) {
    const auto even = TransposePoints(LoadPoints<4>(src + p, 8));
    const auto odd = TransposePoints(LoadPoints<4>(src + p + 4, 8));
    // A group of eight arrives as points 0, 4, 2, 6, 1, 5, 3, 7. `even` has the first four and
    // `odd` the rest, and this list puts them back in order.
    PutLegs(BlockOutput{area}, p, 8,
            Octets<D>({even[0], odd[0], even[2], odd[2], even[1], odd[1], even[3], odd[3]}));
  }
}

template <Level, Direction D>
void FftPass16(ComplexSample* data, const float* twiddles, int32_t length) {
  // A factor is four reals and then four imaginaries, 24 floats for the three. They are repeated
  // because both groups of a step need the same ones.
  const auto factor = MakeArray<3>([&](size_t i) {
    return Block{LoadRepeated<Floats>(twiddles + 8 * i),
                 LoadRepeated<Floats>(twiddles + 8 * i + 4)};
  });
  // Two groups at a step, one in each half of the vectors.
  for (ComplexSample* p = data; p < data + length; p += 32) {
    const auto x = MakeArray<4>([&](size_t leg) {
      const ComplexSample* q = p + 4 * leg;
      return Block{LoadHalves<Floats>(q, q + 16), LoadHalves<Floats>(q + 2, q + 18)};
    });
    const auto y = Radix4<D>(x, {factor[0], factor[1], factor[2]});
    Unroll<2>([&](size_t i) {
      // The low halves belong to the first group and the high halves to the second, so joining two
      // legs gives an eight-wide block of each group.
      const auto re = TransposeHalves(y[2 * i].re, y[2 * i + 1].re);
      const auto im = TransposeHalves(y[2 * i].im, y[2 * i + 1].im);
      StoreBlock(p + 8 * i, {re[0], im[0]});
      StoreBlock(p + 8 * i + 16, {re[1], im[1]});
    });
  }
}

template <Level, Direction D>
void FftPass32(ComplexSample* data, const float* twiddles, int32_t length) {
  Radix4Pass<D>(data, length, 8, twiddles);
}

template <Level, Direction D>
void FftRadix4Pass(ComplexSample* data, const float* twiddles, int32_t span, int32_t groups) {
  Radix4Pass<D>(data, size_t{4} * span * groups, span, twiddles);
}

template GatherPass FftGatherRadix4<kLevel, Direction::Forward>;
template GatherPass FftGatherRadix4<kLevel, Direction::Inverse>;
template GatherPass FftGatherRadix8<kLevel, Direction::Forward>;
template GatherPass FftGatherRadix8<kLevel, Direction::Inverse>;
template FirstPass FftFirstRadix4<kLevel, Direction::Forward>;
template FirstPass FftFirstRadix4<kLevel, Direction::Inverse>;
template FirstPass FftFirstRadix8<kLevel, Direction::Forward>;
template FirstPass FftFirstRadix8<kLevel, Direction::Inverse>;
template GroupPass FftPass16<kLevel, Direction::Forward>;
template GroupPass FftPass16<kLevel, Direction::Inverse>;
template GroupPass FftPass32<kLevel, Direction::Forward>;
template GroupPass FftPass32<kLevel, Direction::Inverse>;
template SpanPass FftRadix4Pass<kLevel, Direction::Forward>;
template SpanPass FftRadix4Pass<kLevel, Direction::Inverse>;

}  // namespace tovrex::dsp
