#pragma once

// The twiddle factors of the kernels of 16 points and more, laid out at compile time.

#include <array>
#include <cstddef>

#include "dsp/fft/kernels/butterflies.h"

namespace tovrex::dsp {
namespace {

/// The complex values in one of this level's vectors.
constexpr size_t kPoints = kLanes<Floats> / 2;

/// The floats nearest to cos(2 pi e / 64), over a quarter turn.
constexpr float kCosines[] = {1.0f,        0.9951847f,  0.98078525f, 0.95694035f, 0.9238795f,
                              0.8819213f,  0.8314696f,  0.77301043f, kRootHalf,   0.6343933f,
                              0.55557024f, 0.47139674f, 0.38268343f, 0.29028466f, 0.19509032f,
                              0.09801714f, 0.0f};

/// cos(2 pi e / 64), for e up to 64.
constexpr float Cosine(size_t e) {
  if (e > 32) e = 64 - e;
  return e > 16 ? -kCosines[32 - e] : kCosines[e];
}

/// sin(2 pi e / 64), for e up to 64.
constexpr float Sine(size_t e) { return Cosine(e > 16 ? e - 16 : 16 - e); }

/// A vector of factors, as (cos, cos) and (sin, -sin) for each.
struct alignas(Floats) TwiddleEntry {
  float cosines[2 * kPoints], sines[2 * kPoints];
};

/// The factors W^(k j) of an N-point kernel that sees its input as a matrix of `kRows` rows. An
/// entry holds one row k for the `kPoints` columns j of one block. Row 0 needs none, and block 0
/// needs only the square that it starts with, since k j is symmetric.
template <size_t N>
class KernelTwiddles {
 public:
  static constexpr size_t kRows = N == 64 ? 8 : 4;
  static constexpr size_t kColumns = N / kRows;
  static constexpr size_t kBlocks = kColumns / kPoints;

  consteval KernelTwiddles() {
    for (size_t j = 0; j < kColumns; ++j) {
      for (size_t k = 1; k < (j < kPoints ? kPoints : kRows); ++k) {
        auto& [cosines, sines] = entries_[Index(k, j / kPoints)];
        const size_t lane = 2 * (j % kPoints), e = k * j * (64 / N);
        cosines[lane] = cosines[lane + 1] = Cosine(e);
        sines[lane] = Sine(e);
        // The wide levels hold +0 in both lanes of a zero sine, which shows in a zero's sign.
        sines[lane + 1] = IsWide(kLevel) && e == 0 ? 0.0f : -Sine(e);
      }
    }
  }

  TOVREX_INLINE const TwiddleEntry& operator()(size_t row, size_t block) const {
    return entries_[Index(row, block)];
  }

 private:
  static constexpr size_t Index(size_t row, size_t block) {
    return row - 1 + (block == 0 ? 0 : kPoints - 1 + (block - 1) * (kRows - 1));
  }

  TwiddleEntry entries_[kPoints - 1 + (kBlocks - 1) * (kRows - 1)] = {};
};

template <size_t N>
constexpr KernelTwiddles<N> DftTwiddles;

inline constexpr auto& Dft64Twiddles = DftTwiddles<64>;

/// x times w going forward, times its conjugate going back. The factors 1 and -i are products like
/// any other, so they turn an infinite part of x into a NaN in the other part.
template <Direction D>
TOVREX_INLINE Interleaved<Floats> Twiddle(Interleaved<Floats> x, const TwiddleEntry& w) {
  const Floats cosines = Load<Floats, Access::Aligned>(w.cosines);
  const Floats cross = SwapPairs(x.v) * Load<Floats, Access::Aligned>(w.sines);
  return {D == Direction::Forward ? MulAdd(x.v, cosines, cross) : MulSub(x.v, cosines, cross)};
}

}  // namespace
}  // namespace tovrex::dsp
