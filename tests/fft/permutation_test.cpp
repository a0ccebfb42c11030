/*
 * Runs the bit-reversal routines, grouped by element size and kind of table, on raw 32-bit words
 * and compares the result with a reordering done one element at a time. The members of a family
 * share their input, table and expected output, so any of them can stand in for another. One
 * template serves both the in-place and the copying routines and tells them apart by function
 * type. Fenced arrays at several byte offsets catch stray accesses and assumptions about
 * alignment.
 */
#include "dsp/fft/permutation.h"

#include <numeric>
#include <set>

#include "tests/fft/reference.h"

namespace tovrex::dsp {
namespace {

/// The names of one element size and one kind of table.
template <class F>
struct Family {
  // The size of one element, which moves as a whole. The order of the words inside it must not
  // change.
  size_t bytes;
  // True for routines that take a table from `SwapPairTable`, false for those that take one from
  // `BlockTable`.
  bool pairs;
  // A set, so names that share one address would be run only once.
  std::set<F*> members;
};

const Family<Permutation> kInPlace[] = {
    {4,
     false,
     {BitReverseBlocks32, BitReverseBlocks32Sse3, BitReverseFloatSse41, BitReverseFloatAvx,
      BitReverseFloatAvx2}},
    {8,
     false,
     {BitReverseComplex, BitReverseComplexSse3, BitReverseBlocks64, BitReverseBlocks64Sse3,
      BitReverseComplexSse41, BitReverseComplexAvx, BitReverseComplexAvx2, BitReverseDoubleSse41,
      BitReverseDoubleAvx, BitReverseDoubleAvx2}},
    {16,
     false,
     {BitReverseBlocks128, BitReverseBlocks128Sse3, BitReverseComplexDoubleSse41,
      BitReverseComplexDoubleAvx, BitReverseComplexDoubleAvx2}},
    {4,
     true,
     {BitReversePairs32, BitReversePairs32Sse3, BitReverseTile32Sse41, BitReverseTile32Avx,
      BitReverseTile32Avx2, BitReverseTileFloatSse41, BitReverseTileFloatAvx,
      BitReverseTileFloatAvx2}},
    {8,
     true,
     {BitReverseTile, BitReverseTileSse3, BitReversePairs64, BitReversePairs64Sse3,
      BitReversePairsComplex, BitReversePairsComplexSse3, BitReverseTileSse41, BitReverseTileAvx,
      BitReverseTileAvx2, BitReverseTile64Sse41, BitReverseTile64Avx, BitReverseTile64Avx2,
      BitReverseTileDoubleSse41, BitReverseTileDoubleAvx, BitReverseTileDoubleAvx2}},
    {16,
     true,
     {BitReversePairs128, BitReversePairs128Sse3, BitReverseTileComplexDoubleSse41,
      BitReverseTileComplexDoubleAvx, BitReverseTileComplexDoubleAvx2}},
};

const Family<CopyingPermutation> kCopying[] = {
    {4,
     false,
     {BitReverseBlocksCopy32, BitReverseBlocksCopy32Sse3, BitReverseFloatCopySse41,
      BitReverseFloatCopyAvx, BitReverseFloatCopyAvx2}},
    {8,
     false,
     {BitReverseComplexCopy, BitReverseComplexCopySse3, BitReverseBlocksCopy64,
      BitReverseBlocksCopy64Sse3, BitReverseComplexCopySse41, BitReverseComplexCopyAvx,
      BitReverseComplexCopyAvx2, BitReverseDoubleCopySse41, BitReverseDoubleCopyAvx,
      BitReverseDoubleCopyAvx2}},
    {16,
     false,
     {BitReverseBlocksCopy128, BitReverseBlocksCopy128Sse3, BitReverseComplexDoubleCopySse41,
      BitReverseComplexDoubleCopyAvx, BitReverseComplexDoubleCopyAvx2}},
    {4,
     true,
     {BitReversePairsCopy32, BitReversePairsCopy32Sse3, BitReverseTile32CopySse41,
      BitReverseTile32CopyAvx, BitReverseTile32CopyAvx2}},
    {8,
     true,
     {BitReversePairsCopy64, BitReversePairsCopy64Sse3, BitReverseTile64CopySse41,
      BitReverseTile64CopyAvx, BitReverseTile64CopyAvx2}},
};

template <class F>
void Check(const Family<F>& family) {
  constexpr bool kCopies = std::is_same_v<F, CopyingPermutation>;
  // The copies change their walk at order 16 or 17.
  for (int order : {0, 1, 2, 3, 4, 5, 6, 7, 12, 16, 17}) {
    // The block routines are tested from 8 elements up, while those with pairs must also cope with
    // 1, 2 and 4.
    if (order < 3 && !family.pairs) continue;
    SCOPED_TRACE(testing::Message()
                 << family.bytes << " bytes, pairs " << family.pairs << ", order " << order);
    std::vector<int32_t> table;
    // Below these orders the table stays empty, so the routines have to manage without reading it.
    if (order >= (family.pairs ? 2 : 4))
      table = family.pairs ? SwapPairTable(order) : BlockTable(order);
    // This spoils the first entry for copies of 4-byte elements at order 17 and of 8-byte elements
    // at orders 16 and 17. The copies of 16-byte elements keep theirs intact.
    if (kCopies && !family.pairs && family.bytes != 16 && order > (family.bytes == 4 ? 16 : 15)) {
      table[0] = 8;  // never read, and wrong
    }

    // The words are signalling NaNs, which have to come through unchanged.
    const size_t words = family.bytes / 4;
    // The largest case has 4 << 17 words, so the values end at 0x7F880000. That is still below
    // 0x7FC00000, where quiet NaNs begin, and every word is distinct.
    std::vector<uint32_t> x(words << order), want(x.size());
    std::iota(x.begin(), x.end(), 0x7F800001);
    // Only the element index is reversed. With 2 words to an element and order 3, word 3 is the
    // second word of element 1, so it comes from element 4, which is `x[9]`.
    for (size_t i = 0; i < x.size(); ++i)
      want[i] = x[ReverseBits(i / words, order) * words + i % words];

    for (F* member : family.members) {
      // Source and destination are shifted in turn. The last pair moves only the destination, so
      // it is skipped in place, where it would repeat the first.
      for (const auto& [srcOffset, dstOffset] : {std::pair{0, 0}, {4, 0}, {8, 0}, {0, 8}}) {
        if (!kCopies && dstOffset != 0) continue;
        const Fenced<uint32_t> src(x, srcOffset), dst(x.size(), dstOffset);
        // The two kinds take different arguments, so the branch not in use must be discarded at
        // compile time.
        if constexpr (!kCopies) {
          member(src.data(), 1 << order, table.data());
          EXPECT_TRUE(src.values() == want);
        } else {
          member(src.data(), dst.data(), 1 << order, table.data());
          // A copy must also leave its source as it was.
          EXPECT_TRUE(src.values() == x && dst.values() == want);
        }
      }
    }
  }
}

TEST(Permutation, InPlace) {
  for (const auto& family : kInPlace) Check(family);
}

TEST(Permutation, Copying) {
  for (const auto& family : kCopying) Check(family);
}

}  // namespace
}  // namespace tovrex::dsp
