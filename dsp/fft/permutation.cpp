#include "dsp/fft/permutation.h"

#include "dsp/simd/bytes.h"
#include "dsp/simd/vector.h"

namespace tovrex::dsp {
namespace {

/// Moves squares of `Side` x `Side` elements: `Side` consecutive ones from each of the array's
/// `Side` equal sections. Bit reversal takes a square to its partner's place, transposed, with the
/// rows in bit-reversed order on both sides. Squares are named by their table entries.
template <size_t Bytes, size_t Side, Access A>
class Squares {
 public:
  explicit Squares(int32_t n) : sectionBytes_(n / Side * Bytes) {}

  TOVREX_INLINE void Copy(const void* src, size_t from, void* dst, size_t to) const {
    Put(dst, to, TakeTransposed(src, from));
  }

  TOVREX_INLINE void Exchange(void* data, size_t a, size_t b) const {
    const Square x = TakeTransposed(data, a);
    Copy(data, b, data, a);
    Put(data, b, x);
  }

 private:
  // A square is cut into patches that are transposed in registers, one row to a vector.
  static constexpr bool kHalfVectors = Side * Bytes < 16;
  static constexpr size_t kPatchSide = kHalfVectors ? Side : 16 / Bytes;
  static constexpr size_t kPatches = Side / kPatchSide;
  using Patch = std::array<Float4, kPatchSide>;
  using Square = std::array<Patch, kPatches * kPatches>;

  /// The offset of row `r` of the square's patch (i, j).
  TOVREX_INLINE size_t Offset(size_t square, size_t i, size_t j, size_t r) const {
    const size_t row = i * kPatchSide + r;
    const size_t section = Side == 2 ? row : row / 2 + row % 2 * 2;
    return square * (Bytes / 2) + section * sectionBytes_ + j * kPatchSide * Bytes;
  }

  TOVREX_INLINE Patch LoadTransposed(const void* data, size_t square, size_t i, size_t j) const {
    const Patch x = MakeArray<kPatchSide>([&](size_t r) {
      const char* p = static_cast<const char*>(data) + Offset(square, i, j, r);
      return kHalfVectors ? LoadLow(p) : Load<Float4, A>(p);
    });
    if constexpr (kHalfVectors) {
      return {Shuffle<0, 4, 1, 5>(x[0], x[1]), Shuffle<1, 5, 0, 4>(x[0], x[1])};
    } else if constexpr (kPatchSide == 2) {
      return {Shuffle<0, 1, 4, 5>(x[0], x[1]), Shuffle<2, 3, 6, 7>(x[0], x[1])};
    } else if constexpr (kPatchSide == 4) {
      return TransposeQuads(x[0], x[1], x[2], x[3]);
    } else {
      return x;
    }
  }

  TOVREX_INLINE Square TakeTransposed(const void* data, size_t square) const {
    return MakeArray<kPatches * kPatches>(
        [&](size_t k) { return LoadTransposed(data, square, k % kPatches, k / kPatches); });
  }

  TOVREX_INLINE void Put(void* data, size_t square, const Square& x) const {
    Unroll<Side * kPatches>([&](size_t k) {
      const size_t i = k / Side, r = k / kPatches % kPatchSide, j = k % kPatches;
      char* p = static_cast<char*>(data) + Offset(square, i, j, r);
      if constexpr (kHalfVectors) {
        StoreLow(p, x[i * kPatches + j][r]);
      } else {
        Store<A>(p, x[i * kPatches + j][r]);
      }
    });
  }

  size_t sectionBytes_;
};

/// What separates the entries of neighbouring 4 x 4 squares: entries count half elements.
constexpr size_t kBlockStep = 8;

/// The block copies change their walk above this many elements: 256 KiB, or 512 KiB of the widest.
template <size_t Bytes>
constexpr int32_t kLongestSmallCopy = Bytes == 4 ? 65536 : 32768;

/// Up to eight elements, which take no table. `src` may be `dst`.
template <size_t Bytes>
void ReverseFew(const void* src, void* dst, size_t n) {
  const auto* from = static_cast<const char*>(src);
  auto* to = static_cast<char*>(dst);
  for (size_t i = 0; i < n; ++i) {
    const size_t reversedIn3Bits = (i & 1) << 2 | (i & 2) | i >> 2, j = reversedIn3Bits * n / 8;
    if (j < i) continue;
    const auto a = Load<Unit<Bytes>>(from + i * Bytes), b = Load<Unit<Bytes>>(from + j * Bytes);
    Store(to + i * Bytes, b);
    Store(to + j * Bytes, a);
  }
}

/// Calls `pair(a, b)` and `single(a)` for the entries of a swap-pair table.
template <class Pair, class Single>
TOVREX_INLINE void WalkSwapPairs(const int32_t* table, Pair pair, Single single) {
  for (; *table > 0; table += 2) pair(table[0], table[1]);
  do single(*table);
  while (*++table > 0);
}

}  // namespace

template <size_t Bytes>
void BitReverseByBlocks(void* data, int32_t n, const int32_t* table) {
  if (n < 16) return ReverseFew<Bytes>(data, data, n);
  WithAccess(IsAligned<16>(data), [&]<Access A>() {
    const Squares<Bytes, 4, A> squares(n);
    for (size_t k = n / 16; k--;) {
      const size_t own = k * kBlockStep, partner = table[k];
      if (partner > own) squares.Exchange(data, own, partner);
      if (partner == own) squares.Copy(data, own, data, own);
    }
  });
}

template <size_t Bytes, Level L>
void BitReverseByBlocksCopy(const void* src, void* dst, int32_t n, const int32_t* table) {
  if (n < 16) return ReverseFew<Bytes>(src, dst, n);
  // There are three walks, in one loop because three loops would be a third more code:
  // - downwards, reading where the table says and writing in order: the small copies at `Sse2`,
  //   and the large copies of 16-byte elements at `Sse41`;
  // - downwards, reading in order and writing where the table says: the small copies at `Sse41`;
  // - upwards, reading where the table says and writing in order: all other large copies. Block 0
  //   is its own partner, which this walk takes for granted, so it does not read entry 0.
  const bool large = n > kLongestSmallCopy<Bytes>;
  const bool readsInOrder = L == Level::Sse41 && !large;
  const bool upwards = large && !(L == Level::Sse41 && Bytes == 16);
  WithAccess(IsAligned<16>(src, dst), [&]<Access A>() {
    const Squares<Bytes, 4, A> squares(n);
    for (size_t count = n / 16, i = 0; i < count; ++i) {
      const size_t k = upwards ? i : count - 1 - i, own = k * kBlockStep;
      const size_t partner = upwards && k == 0 ? 0 : table[k];
      squares.Copy(src, readsInOrder ? own : partner, dst, readsInOrder ? partner : own);
    }
  });
}

template <size_t Bytes>
void BitReverseByPairs(void* data, int32_t n, const int32_t* table) {
  if (n < 4) return;
  WithAccess(IsAligned<16>(data), [&]<Access A>() {
    const Squares<Bytes, 2, A> squares(n);
    WalkSwapPairs(
        table, [&](size_t a, size_t b) { squares.Exchange(data, a, b); },
        [&](size_t a) { squares.Copy(data, a, data, a); });
  });
}

template <size_t Bytes>
void BitReverseByPairsCopy(const void* src, void* dst, int32_t n, const int32_t* table) {
  if (n < 8) return ReverseFew<Bytes>(src, dst, n);
  const Squares<Bytes, 2, Access::Unaligned> squares(n);
  const auto copy = [&](size_t from, size_t to) { squares.Copy(src, from, dst, to); };
  const auto copyBothWays = [&](size_t a, size_t b) {
    copy(a, b);
    copy(b, a);
  };
  WalkSwapPairs(table, copyBothWays, [&](size_t a) { copy(a, a); });
}

template Permutation BitReverseByBlocks<4>;
template Permutation BitReverseByBlocks<8>;
template Permutation BitReverseByBlocks<16>;
template CopyingPermutation BitReverseByBlocksCopy<4, Level::Sse2>;
template CopyingPermutation BitReverseByBlocksCopy<8, Level::Sse2>;
template CopyingPermutation BitReverseByBlocksCopy<16, Level::Sse2>;
template CopyingPermutation BitReverseByBlocksCopy<4, Level::Sse41>;
template CopyingPermutation BitReverseByBlocksCopy<8, Level::Sse41>;
template CopyingPermutation BitReverseByBlocksCopy<16, Level::Sse41>;
template Permutation BitReverseByPairs<4>;
template Permutation BitReverseByPairs<8>;
template Permutation BitReverseByPairs<16>;
template CopyingPermutation BitReverseByPairsCopy<4>;
template CopyingPermutation BitReverseByPairsCopy<8>;

}  // namespace tovrex::dsp
