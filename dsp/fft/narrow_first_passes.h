#pragma once

// The first passes of the four-wide transforms, which read the input and leave split blocks.
// They are all made of quartets: the 4-point transforms of the first stage, one to a block.

#include "dsp/fft/radix.h"

namespace tovrex::dsp {
namespace {

constexpr size_t kPrefetchBytesAhead = 256;
constexpr size_t kCacheLineBytes = 64;

// An input computes four quartets at a time. The quartet at p takes the points p, p + quarter,
// p + 2 quarter and p + 3 quarter.

struct InterleavedInput {
  const ComplexSample* data;

  bool aligned() const { return PrefersAligned(data); }

  /// Sixteen points fill two lines.
  TOVREX_INLINE void PrefetchAhead(size_t p) const {
    Prefetch(data + p, kPrefetchBytesAhead);
    Prefetch(data + p, kPrefetchBytesAhead + kCacheLineBytes);
  }

  /// The quartets at p, p + 1, q and q + 1.
  template <Direction D, Access A>
  TOVREX_INLINE Legs<Block> QuartetsOfPairs(size_t p, size_t q, size_t quarter) const {
    return Quartets<D>([&](size_t half, size_t leg) {
      return Load<Floats, A>(data + (half ? q : p) + leg * quarter);
    });
  }

  /// The quartets at p to p + 3.
  template <Direction D, Access A>
  TOVREX_INLINE Legs<Block> QuartetsOfRun(size_t p, size_t quarter) const {
    return QuartetsOfPairs<D, A>(p, p + 2, quarter);
  }

  template <Direction D>
  TOVREX_INLINE Legs<Block> QuartetsAt(const Legs<size_t>& p, size_t quarter) const {
    return Quartets<D>([&](size_t half, size_t leg) {
      const ComplexSample* x = data + leg * quarter;
      return LoadHalves<Floats>(x + p[2 * half], x + p[2 * half + 1]);
    });
  }

  /// The quartets of sixteen consecutive points that are in bit-reversed order already.
  template <Direction D>
  TOVREX_INLINE Legs<Block> QuartetsOfReversed(size_t p) const {
    return Quartets<D>([&](size_t half, size_t leg) {
      const ComplexSample* x = data + p + 8 * half + leg / 2 + leg % 2 * 2;
      return LoadHalves<Floats>(x, x + 4);
    });
  }

 private:
  /// `load(half, leg)` gives one leg of the first two quartets or of the last two.
  template <Direction D, class F>
  TOVREX_INLINE static Legs<Block> Quartets(F load) {
    const auto [a, b] = MakeArray<2>([&](size_t half) {
      const auto x = MakeArray<4>([&](size_t leg) { return Interleaved<Floats>{load(half, leg)}; });
      const auto y = Dft4<D>(x[0], x[1], x[2], x[3]);
      return TransposeQuads(y[0].v, y[1].v, y[2].v, y[3].v);
    });
    return {{{a[0], a[1]}, {a[2], a[3]}, {b[0], b[1]}, {b[2], b[3]}}};
  }
};

struct PlanarInput {
  const float* re;
  const float* im;

  bool aligned() const { return PrefersAligned(re, im); }

  TOVREX_INLINE void PrefetchAhead(size_t p) const {
    Prefetch(re + p, kPrefetchBytesAhead);
    Prefetch(im + p, kPrefetchBytesAhead);
  }

  template <Direction D, Access>
  TOVREX_INLINE Legs<Block> QuartetsOfPairs(size_t p, size_t q, size_t quarter) const {
    return QuartetsAcross<D>(quarter,
                             [&](const float* x) { return LoadHalves<Floats>(x + p, x + q); });
  }

  template <Direction D, Access A>
  TOVREX_INLINE Legs<Block> QuartetsOfRun(size_t p, size_t quarter) const {
    return QuartetsAcross<D>(quarter, [&](const float* x) { return Load<Floats, A>(x + p); });
  }

  template <Direction D>
  TOVREX_INLINE Legs<Block> QuartetsAt(const Legs<size_t>& p, size_t quarter) const {
    return QuartetsAcross<D>(quarter, [&](const float* x) {
      return Floats{x[p[0]], x[p[1]], x[p[2]], x[p[3]]};
    });
  }

  template <Direction D>
  TOVREX_INLINE Legs<Block> QuartetsOfReversed(size_t p) const {
    const auto x = BitReversed(Transposed(MakeArray<4>([&](size_t i) {
      return Block{Load<Floats>(re + p + 4 * i), Load<Floats>(im + p + 4 * i)};
    })));
    return Transposed(Dft4<D>(x[0], x[1], x[2], x[3]));
  }

 private:
  TOVREX_INLINE static Legs<Block> Transposed(const Legs<Block>& x) {
    const auto reals = TransposeQuads(x[0].re, x[1].re, x[2].re, x[3].re);
    const auto imaginaries = TransposeQuads(x[0].im, x[1].im, x[2].im, x[3].im);
    return MakeArray<4>([&](size_t i) { return Block{reals[i], imaginaries[i]}; });
  }

  /// `load(x)` gives one lane for each quartet from the quarter of a plane that starts at x.
  template <Direction D, class F>
  TOVREX_INLINE Legs<Block> QuartetsAcross(size_t quarter, F load) const {
    const auto x = MakeArray<4>([&](size_t leg) {
      return Block{load(re + leg * quarter), load(im + leg * quarter)};
    });
    return Transposed(Dft4<D>(x[0], x[1], x[2], x[3]));
  }
};

/// Joins the first two quartets into an 8-point transform, and the last two.
template <Direction D>
TOVREX_INLINE Legs<Block> EighthRootStep(const Legs<Block>& x) {
  constexpr float c = 0.70710683f;  // one unit above `kRootHalf`; the results' bits depend on it
  constexpr Block w = {{1, c, 0, -c}, {0, -c, -1, -c}};
  const Block p = Twiddle<D>(x[1], w), q = Twiddle<D>(x[3], w);
  return {x[0] + p, x[0] - p, x[2] + q, x[2] - q};
}

/// Gathers `length` points into the two halves of `area`, eight to each at a step.
/// `quartets<A>(step)` gives blocks for the first half, the second, the first and the second.
template <class Input, class F>
void GatherToHalves(Input in, ComplexSample* area, size_t length, F quartets) {
  WithAccess(in.aligned(), [&]<Access A>() {
    for (size_t step = 0; step < length / 16; ++step) {
      const Legs<Block> x = quartets.template operator()<A>(step);
      Unroll<4>(
          [&](size_t i) { StoreBlock(area + 8 * step + i % 2 * (length / 2) + i / 2 * 4, x[i]); });
    }
  });
}

/// The same into the four quarters, in bit-reversed order, four points to each at a step.
template <class Input, class F>
void GatherToQuarters(Input in, ComplexSample* area, size_t length, F quartets) {
  WithAccess(in.aligned(), [&]<Access A>() {
    for (size_t step = 0; step < length / 16; ++step) {
      PutLegs(BlockOutput{area}, 4 * step, length / 4,
              BitReversed(quartets.template operator()<A>(step)));
    }
  });
}

/// Makes 16-point transforms at positions `first` to `last` from `quartets(position)`.
template <Direction D, class F>
void FirstRadix16(ComplexSample* area, size_t first, size_t last, const float* table, F quartets) {
  const Twiddles w = LoadTwiddles(table);
  for (size_t p = first; p < last; p += 16)
    PutLegs(BlockOutput{area}, p, 4, Radix4<D>(quartets(p), w));
}

/// Makes 8-point transforms from `quartets(position)`.
template <Direction D, class F>
void FirstRadix8(ComplexSample* area, size_t length, F quartets) {
  for (size_t p = 0; p < length; p += 16) {
    PutLegs(BlockOutput{area}, p, 4, EighthRootStep<D>(quartets(p)));
  }
}

}  // namespace
}  // namespace tovrex::dsp
