#pragma once

// Where a pass finds its values and where it leaves them. Between the first pass and the last, the
// points lie in split blocks: a vector of real parts, then the vector of their imaginary parts. A
// block takes the same bytes as its points would interleaved, so both are counted in points.

#include "dsp/core/sample.h"
#include "dsp/fft/kernels/butterflies.h"

namespace tovrex::dsp {
namespace {

using Block = Split<Floats>;

/// Points in a block.
constexpr size_t kWidth = kLanes<Floats>;

/// The narrow levels require aligned working areas and tables; the wide ones take any address.
constexpr Access kAreaAccess = IsWide(kLevel) ? Access::Unaligned : Access::Aligned;

template <Access A = kAreaAccess>
TOVREX_INLINE Block LoadBlock(const void* p) {
  return {LoadOnce<Floats, A>(p), LoadOnce<Floats, A>(static_cast<const float*>(p) + kWidth)};
}

template <Access A = kAreaAccess>
TOVREX_INLINE void StoreBlock(void* p, Block x) {
  Store<A>(p, x.re);
  Store<A>(static_cast<float*>(p) + kWidth, x.im);
}

/// The destination serves as the working area if it is aligned and its contents may go.
TOVREX_INLINE ComplexSample* WorkingArea(ComplexSample* dst, bool expendable, void* work) {
  return expendable && IsAligned<sizeof(Floats)>(dst) ? dst : static_cast<ComplexSample*>(work);
}

/// Whether aligned transfers are possible and worth a loop of their own.
TOVREX_INLINE bool PrefersAligned(const auto*... p) {
  return !IsWide(kLevel) && IsAligned<sizeof(Floats)>(p...);
}

// An output takes the block of points that starts at `position`.

struct BlockOutput {
  ComplexSample* data;

  bool aligned() const { return PrefersAligned(data); }

  template <Access A>
  TOVREX_INLINE void Put(size_t position, Block x) const {
    StoreBlock<A>(data + position, x);
  }
};

struct InterleavedOutput {
  ComplexSample* data;

  bool aligned() const { return PrefersAligned(data); }

  template <Access A>
  TOVREX_INLINE void Put(size_t position, Block x) const {
    const Floats low = ShuffleQuads<0, 4, 1, 5>(x.re, x.im);
    const Floats high = ShuffleQuads<2, 6, 3, 7>(x.re, x.im);
    StoreInOrder<A>(data + position, low, high);
  }

 private:
  template <Access A, class V>
  TOVREX_INLINE static void StoreInOrder(ComplexSample* p, V low, V high) {
    std::array<V, 2> points = {low, high};
    if constexpr (kLanes<V> == 8) points = TransposeHalves(low, high);
    Store<A>(p, points[0]);
    Store<A>(p + kWidth / 2, points[1]);
  }
};

struct PlanarOutput {
  float* re;
  float* im;

  bool aligned() const { return PrefersAligned(re, im); }

  template <Access A>
  TOVREX_INLINE void Put(size_t position, Block x) const {
    Store<A>(re + position, x.re);
    Store<A>(im + position, x.im);
  }
};

/// The flag or mode by which callers ask for interleaved points rather than split blocks.
constexpr int32_t kInterleave = 1;

}  // namespace
}  // namespace tovrex::dsp
