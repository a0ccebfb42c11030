// The kernels of 4 points and more, by decimation in frequency. Which products are formed, and
// where the scale stands, is part of their results: it shows in the last bit, in the sign of a
// zero and in what becomes of an infinity.

#include "dsp/fft/kernels/kernels.h"

#include <array>

#include "dsp/fft/kernels/butterflies.h"
#include "dsp/fft/kernels/twiddles.h"

namespace tovrex::dsp {
namespace {

using Points = Interleaved<Floats>;

/// `Midway` is behind the first layer of the second stage.
enum class ScaleAt { Nowhere, Inputs, Midway, Outputs };

consteval ScaleAt PlaceOfScale(size_t n) {
  if (IsWide(kLevel)) return n >= 32 ? ScaleAt::Inputs : ScaleAt::Outputs;
  return n == 16 ? ScaleAt::Midway : ScaleAt::Outputs;
}

/// The steps at which a kernel may scale. Only the one that `Place` names does.
template <ScaleAt Place>
struct Scale {
  float factor;

  auto FirstStageLayer() const {
    return [*this](Points a, Points b) -> std::array<Points, 2> {
      if (Place != ScaleAt::Inputs) return SumAndDifference(a, b);
      const Floats s = Repeat<Floats>(factor);
      return {{{MulAdd(a.v, s, b.v * s)}, {MulSub(a.v, s, b.v * s)}}};
    };
  }

  auto SecondStageLayer() const {
    return [*this](Points a, Points b) -> std::array<Points, 2> {
      if (Place != ScaleAt::Midway) return SumAndDifference(a, b);
      return {{{(a + b).v * factor}, {(a - b).v * factor}}};
    };
  }

  template <class V>
  V Output(V y) const {
    return Place == ScaleAt::Outputs ? y * factor : y;
  }
};

/// One value in each vector.
template <Direction D>
void FourPoints(const ComplexSample* src, ComplexSample* dst, auto scale) {
  const auto x = MakeArray<4>([&](size_t i) { return Interleaved<Float4>{LoadLow(src + i)}; });
  const auto y = Dft4<D>(x[0], x[1], x[2], x[3]);
  Unroll<4>([&](size_t k) { StoreLow(dst + k, scale.Output(y[k].v)); });
}

/// Radix 4 on the even and the odd inputs, side by side in each vector, then radix 2 across them.
template <Direction D>
void EightPoints(const ComplexSample* src, ComplexSample* dst, auto scale) {
  const auto x =
      MakeArray<4>([&](size_t i) { return Interleaved<Float4>{Load<Float4>(src + 2 * i)}; });
  const auto f = Dft4<D>(x[0], x[1], x[2], x[3]);

  // Of the odd half, values 0 and 2 turn by none and two eighths, values 1 and 3 by one and three.
  const Float4 odd02 = Shuffle<2, 3, 6, 7>(f[0].v, QuarterTurn<D>(f[2]).v);
  const Float4 unturned = Shuffle<2, 3, 6, 7>(f[1].v, f[3].v);
  const Float4 signs = {0.0f, -0.0f, -0.0f, 0.0f};
  const Float4 cross = FlipSigns(SwapPairs(unturned), D == Direction::Forward ? signs : -signs);
  const Float4 odd13 = (unturned + cross) * Float4{kRootHalf, kRootHalf, -kRootHalf, -kRootHalf};

  const auto [y02, y46] = SumAndDifference(Shuffle<0, 1, 4, 5>(f[0].v, f[2].v), odd02);
  const auto [y13, y57] = SumAndDifference(Shuffle<0, 1, 4, 5>(f[1].v, f[3].v), odd13);
  const auto store = [&](size_t k, Float4 y) {
    StoreLow(dst + k, scale.Output(y));
    StoreHigh(dst + k + 2, scale.Output(y));
  };
  store(0, y02);
  store(1, y13);
  store(4, y46);
  store(5, y57);
}

/// The second stage of the wide 32-point kernels. It takes some differences the other way round
/// than `Dft8`, which changes nothing but the sign of a zero.
template <Direction D>
std::array<Points, 8> Dft8ByHalves(const std::array<Points, 8>& x) {
  const auto [y0, y2, y4, y6] = Dft4<D>(x[0] + x[4], x[1] + x[5], x[2] + x[6], x[3] + x[7]);
  const auto q = MakeArray<4>([&](size_t j) { return x[j] - x[j + 4]; });

  const Floats r = Repeat<Floats>(kRootHalf);
  const auto [u, v] = SumAndDifference(q[0], {MulAdd(-q[3].v, r, q[1].v * r)});
  const auto [g, h] = SumAndDifference(q[2], {MulAdd(q[3].v, r, q[1].v * r)});
  const auto [y1, y7] = SumAndDifference(u, QuarterTurn<D>(g));
  const auto [y5, y3] = SumAndDifference(v, QuarterTurn<D>(h));
  return {y0, y1, y2, y3, y4, y5, y6, y7};
}

/// One stage's butterfly in a kernel of N points.
template <Direction D, size_t N, size_t Radix>
std::array<Points, Radix> Butterfly(const std::array<Points, Radix>& x, auto firstLayer) {
  if constexpr (Radix == 4) {
    return Dft4<D>(x[0], x[1], x[2], x[3], firstLayer);
  } else if constexpr (N == 32 && IsWide(kLevel)) {
    // This is the second stage, whose `firstLayer` is the plain one unless the scale stands there.
    static_assert(PlaceOfScale(N) != ScaleAt::Midway);
    return Dft8ByHalves<D>(x);
  } else {
    return Dft8<D>(x, firstLayer);
  }
}

/// Transposes each run of `kPoints` vectors as a square of complex values.
template <class V, size_t Rows>
auto TransposeSquares(const std::array<Interleaved<V>, Rows>& x) {
  return MakeArray<Rows>([&](size_t i) -> Interleaved<V> {
    const auto* square = &x[i - i % kPoints];
    if constexpr (kLanes<V> == 8) {
      return TransposePoints<V>({square[0], square[1], square[2], square[3]})[i % kPoints];
    } else {
      const V a = square[0].v, b = square[1].v;
      return {i % kPoints == 0 ? Shuffle<0, 1, 4, 5>(a, b) : Shuffle<2, 3, 6, 7>(a, b)};
    }
  });
}

/// Takes one block of columns from the first stage to the second. Vectors whose factors are all 1
/// are left alone: those of row 0, or those of column 0 where that saves more products.
template <Direction D, size_t N, size_t Rows>
auto TwiddleAndTranspose(const std::array<Points, Rows>& rows, size_t block) {
  if (block == 0 && Rows > kPoints) {
    const auto columns = TransposeSquares(rows);
    return MakeArray<Rows>([&](size_t i) {
      const size_t j = i % kPoints;
      return j == 0 ? columns[i] : Twiddle<D>(columns[i], DftTwiddles<N>(j, i / kPoints));
    });
  }
  return TransposeSquares(MakeArray<Rows>(
      [&](size_t k) { return k == 0 ? rows[k] : Twiddle<D>(rows[k], DftTwiddles<N>(k, block)); }));
}

template <Access A>
Points LoadPoints(const ComplexSample* p) {
  const bool whole = A == Access::Aligned || !IsWide(kLevel);
  return {whole ? Load<Floats, A>(p) : LoadHalves<Floats>(p, p + kPoints / 2)};
}

template <Access A>
void StorePoints(ComplexSample* p, Floats v) {
  if constexpr (A == Access::Aligned) {
    Store<A>(p, v);
  } else {
    StoreLow(p, v);
    StoreHigh(p + kPoints / 2, v);
  }
}

/// 16 points and more, as a matrix: butterflies down the columns, twiddles and a transposition,
/// then butterflies down the new columns, which leave the result in natural order.
template <Direction D, size_t N, Access A>
void TwoStages(const ComplexSample* src, ComplexSample* dst, auto scale) {
  constexpr size_t kRows = KernelTwiddles<N>::kRows, kColumns = KernelTwiddles<N>::kColumns;

  std::array<Points, kRows> blocks[kColumns / kPoints];
  Unroll<kColumns / kPoints>([&](auto block) {
    const auto x = MakeArray<kRows>(
        [&](size_t row) { return LoadPoints<A>(src + row * kColumns + block * kPoints); });
    blocks[block] = TwiddleAndTranspose<D, N>(Butterfly<D, N>(x, scale.FirstStageLayer()), block);
  });

  Unroll<kRows / kPoints>([&](auto square) {
    const size_t first = square * kPoints;
    const auto z =
        MakeArray<kColumns>([&](size_t j) { return blocks[j / kPoints][first + j % kPoints]; });
    const auto y = Butterfly<D, N>(z, scale.SecondStageLayer());
    Unroll<kColumns>(
        [&](size_t row) { StorePoints<A>(dst + row * kRows + first, scale.Output(y[row].v)); });
  });
}

template <Direction D, size_t N>
void Transform(const ComplexSample* src, ComplexSample* dst, auto scale) {
  if constexpr (N == 4) {
    FourPoints<D>(src, dst, scale);
  } else if constexpr (N == 8) {
    EightPoints<D>(src, dst, scale);
  } else {
    WithAccess(IsAligned<sizeof(Floats)>(src, dst),
               [&]<Access A>() { TwoStages<D, N, A>(src, dst, scale); });
  }
}

}  // namespace

template <Level L, size_t N>
void DftKernels<L, N>::Forward(const ComplexSample* src, ComplexSample* dst) {
  Transform<Direction::Forward, N>(src, dst, Scale<ScaleAt::Nowhere>{});
}

template <Level L, size_t N>
void DftKernels<L, N>::Inverse(const ComplexSample* src, ComplexSample* dst) {
  Transform<Direction::Inverse, N>(src, dst, Scale<ScaleAt::Nowhere>{});
}

template <Level L, size_t N>
void DftKernels<L, N>::ForwardScaled(const ComplexSample* src, ComplexSample* dst, float scale) {
  Transform<Direction::Forward, N>(src, dst, Scale<PlaceOfScale(N)>{scale});
}

template <Level L, size_t N>
void DftKernels<L, N>::InverseScaled(const ComplexSample* src, ComplexSample* dst, float scale) {
  Transform<Direction::Inverse, N>(src, dst, Scale<PlaceOfScale(N)>{scale});
}

#ifndef __AVX2__
template struct DftKernels<kLevel, 4>;
template struct DftKernels<kLevel, 8>;
#endif
template struct DftKernels<kLevel, 16>;
template struct DftKernels<kLevel, 32>;
#ifdef __AVX__
template struct DftKernels<kLevel, 64>;
#endif

}  // namespace tovrex::dsp
