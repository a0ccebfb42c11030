/*
 * Computes the index and twiddle tables that a transform record points to. FftPlan chooses by
 * order: small transforms get no tables, medium ones a reordering table and pass twiddles, and
 * large ones go to PlanLarge, which also cuts them into rows and columns. The twiddles come from
 * Roots and are laid out by AppendTwiddles. The plan owns the tables, so its record is valid only
 * as long as the plan lives.
 */
#include "tests/support/fft_plan.h"

#include <algorithm>
#include <bit>
#include <numbers>

namespace tovrex::dsp {
namespace {

/// How each level divides the orders. Stated apart from the library's own constants, so that a
/// change there, which would break everybody else's records, is noticed: by the transforms that the
/// tests run, and for the orders beyond them by a comparison of the split tables with `CutOf`.
struct Ranges {
  // Orders from firstMedium up to just below firstLarge are medium. From firstTiled on, the
  // reordering table is made for tiles of 2^(2 * tileSide) points, and an order above longestRow
  // is cut into shorter rows.
  int firstMedium, firstLarge, firstTiled, tileSide, longestRow;

  // These ascend by lastOrder, and the first one that reaches the order applies. Unused entries
  // are zero, which no large order matches.
  struct {
    int lastOrder;
    Cut cut;
  } cuts[4];
};

const Ranges& RangesOf(Level level) {
  static constexpr Ranges kRanges[] = {
      {6, 16, 17, 6, 15, {{16, {4, 9}}, {18, {4, 10}}, {21, {6, 13}}, {30, {8, 14}}}},
      {6, 16, 17, 5, 15, {{19, {4, 10}}, {21, {6, 14}}, {30, {8, 14}}}},
      {6, 18, 19, 6, 17, {{20, {4, 10}}, {30, {8, 14}}}},
      {7, 19, 19, 6, 18, {{22, {4, 10}}, {30, {8, 14}}}},
  };
  return kRanges[static_cast<int>(std::min(level, Level::Avx))];
}

/// Entry k is `unit` times the reverse of k, for all k of that many bits.
std::vector<int32_t> ReversedIndices(int bits, int32_t unit) {
  std::vector<int32_t> table(size_t{1} << bits);
  for (size_t k = 0; k < table.size(); ++k) table[k] = unit * ReverseBits(k, bits);
  return table;
}

/// Appends, for each block of `count` positions, the split blocks of the first `powers` powers of
/// `root(exponent(position))`.
void AppendTwiddles(AlignedVector<float>& table, size_t width, size_t count, int powers,
                    const Roots& root, auto exponent) {
  size_t at = table.size();
  table.resize(at + 2 * powers * count);
  // The width must divide the count, or the last block would run past the resized table. Each
  // power has its real parts first and then its imaginary parts: count 16 with 3 powers makes 2 *
  // 3 * 16 = 96 floats.
  for (size_t first = 0; first < count; first += width) {
    for (int power = 1; power <= powers; ++power, at += 2 * width) {
      for (size_t lane = 0; lane < width; ++lane) {
        const std::complex<double> w = root(power * exponent(first + lane));
        table[at + lane] = static_cast<float>(w.real());
        table[at + width + lane] = static_cast<float>(w.imag());
      }
    }
  }
}

/// Appends the twiddles of one pass of radix 2 or 4.
void AppendPass(AlignedVector<float>& table, size_t width, size_t span, int radix) {
  AppendTwiddles(table, std::min(width, span), span, radix - 1,
                 Roots(std::countr_zero(radix * span)), [](uint64_t p) { return p; });
}

AlignedVector<float> ColumnTwiddles(size_t blockWidth, int order, Cut cut) {
  const size_t rows = size_t{1} << cut.rowBits, length = size_t{1} << (order - cut.rowBits);
  const size_t width = size_t{1} << (cut.columnBits - cut.rowBits);
  const Roots root(order);
  AlignedVector<float> table;
  table.reserve((rows - 2) * length);
  for (size_t column = 0; column < length; column += width) {
    // The rows must be a power of 4, or groups would skip 1 and the last pass, with half the
    // positions and two powers, would be missed. With 16 rows, a band of w columns takes 6w + 8w
    // floats, which matches the 14 per column reserved above.
    for (size_t span = width, groups = rows / 4; groups > 0; span *= 4, groups /= 4) {
      const bool last = groups == 1;
      AppendTwiddles(
          table, blockWidth, last ? span / 2 : span, last ? 2 : 3, root, [&](uint64_t p) {
            return groups * ((p >> std::countr_zero(width)) * length + column + (p & (width - 1)));
          });
    }
  }
  return table;
}

}  // namespace

uint32_t ReverseBits(uint32_t k, int bits) {
  uint32_t reversed = 0;
  for (int bit = 0; bit < bits; ++bit, k >>= 1) reversed = reversed << 1 | (k & 1);
  return reversed;
}

// Two short tables, whose products give every power far more cheaply than a sine and a cosine.
Roots::Roots(int order)
    : fineBits_(order / 2),
      coarse_(size_t{1} << (order - fineBits_)),
      fine_(size_t{1} << fineBits_) {
  const auto turn = [](double fraction) {
    const int quarters = static_cast<int>(4 * fraction);
    std::complex<double> w = std::polar(1.0, -std::numbers::pi / 2 * (4 * fraction - quarters));
    // Multiplying by -i is only a swap and a change of sign, so the quarter turns stay exact.
    for (int i = 0; i < quarters; ++i) w = {w.imag(), -w.real()};
    return w;
  };
  for (size_t k = 0; k < coarse_.size(); ++k) coarse_[k] = turn(std::ldexp(k, fineBits_ - order));
  for (size_t k = 0; k < fine_.size(); ++k) fine_[k] = turn(std::ldexp(k, -order));
}

std::complex<double> Roots::operator()(uint64_t exponent) const {
  // With order 5, exponent 13 is coarse entry 3 times fine entry 1. The masks wrap exponents
  // beyond a full turn.
  return coarse_[exponent >> fineBits_ & (coarse_.size() - 1)] *
         fine_[exponent & (fine_.size() - 1)];
}

std::vector<int32_t> GatherTable(Level level, int order) {
  if (level >= Level::Avx) return ReversedIndices(order - 5, 16);
  std::vector<int32_t> table = ReversedIndices(order - 2, 2);
  table.push_back(0);
  return table;
}

std::vector<int32_t> BlockTable(int order) { return ReversedIndices(order - 4, 8); }

std::vector<int32_t> SwapPairTable(int order) {
  std::vector<int32_t> pairs, singles;
  for (int32_t j = 0; j < 1 << (order - 2); ++j) {
    const int32_t k = ReverseBits(j, order - 2);
    // Order 4 gives 4, 8, 0, 12, 0. Index 0 is its own mirror image and comes first among the
    // singles, so a 0 follows the pairs directly, and another ends the table.
    if (j < k) pairs.insert(pairs.end(), {4 * j, 4 * k});
    if (j == k) singles.push_back(4 * j);
  }
  pairs.insert(pairs.end(), singles.begin(), singles.end());
  pairs.push_back(0);
  return pairs;
}

AlignedVector<float> PassTwiddles(Level level, int order) {
  const size_t n = size_t{1} << order;
  const bool odd = order % 2, endsInRadix2 = odd && (level == Level::Sse3 || level == Level::Sse41);
  AlignedVector<float> table;
  // Radix 4 passes cover two bits each, so an odd order needs either a first span of 8 or a
  // closing pass of radix 2. Order 7 has the spans 8 and 32, or else 4, 16 and then 64.
  for (size_t span = odd && !endsInRadix2 ? 8 : 4; 4 * span <= n; span *= 4) {
    AppendPass(table, BlockWidth(level), span, 4);
  }
  if (endsInRadix2) AppendPass(table, 4, n / 2, 2);
  table.shrink_to_fit();
  return table;
}

std::vector<int32_t> BuildPhaseOrderList(int order) { return GatherTable(Level::Sse3, order - 2); }

AlignedVector<float> BuildPhaseTwiddleList(int order) {
  return PassTwiddles(Level::Sse3, order - 2);
}

AlignedVector<float> BuildStageTwiddleList(int order) {
  AlignedVector<float> list;
  AppendPass(list, 4, size_t{1} << (order - 2), 4);
  return list;
}

Cut CutOf(Level level, int order) {
  const Ranges& ranges = RangesOf(level);
  for (const auto& [lastOrder, cut] : ranges.cuts) {
    if (order >= ranges.firstLarge && order <= lastOrder) return cut;
  }
  return {0, 0};
}

FftPlan::FftPlan(Level level, int order) {
  spec.kind = kFftSpecKind;
  spec.order = order;
  if (order >= RangesOf(level).firstLarge) {
    PlanLarge(level, order);
  } else if (order >= RangesOf(level).firstMedium) {
    const bool permuted = order == 15 && level <= Level::Sse3;
    bitReverseTable_ = permuted ? BlockTable(order) : GatherTable(level, order);
    twiddles_ = PassTwiddles(level, order);
    spec.workSize = 8 << order;
  }
  spec.bitReverseTable = bitReverseTable_.data();
  spec.twiddles = twiddles_.data();
}

void FftPlan::PlanLarge(Level level, int order) {
  const Ranges& ranges = RangesOf(level);
  int workOrder = 0;
  if (order >= ranges.firstTiled) {
    const int tileOrder = 2 * ranges.tileSide;
    bitReverseTable_ = ReversedIndices(order - tileOrder, 1 << ranges.tileSide);
    for (int32_t entry : SwapPairTable(tileOrder)) bitReverseTable_.push_back(entry);
    workOrder = tileOrder + 1;
  } else {
    bitReverseTable_ = BlockTable(order);
  }
  // Each cut leaves a shorter row: at SSE2, order 24 becomes 16 and then 12. Up to order 30 the
  // ranges lead to at most two cuts, which is all that columnTwiddles_ has room for.
  for (int depth = 0; order > ranges.longestRow; ++depth) {
    const Cut cut = CutOf(level, order);
    columnTwiddles_[depth] = ColumnTwiddles(BlockWidth(level), order, cut);
    spec.columnTwiddles[depth] = columnTwiddles_[depth].data();
    workOrder = std::max(workOrder, cut.columnBits);
    order -= cut.rowBits;
  }
  twiddles_ = PassTwiddles(level, order);
  // By now order is that of the final row. For order 24 at SSE2 the bands of 2^14 points are the
  // largest need, against 2^13 for the tiles and 2^12 for a row, which gives 8 << 14.
  spec.workSize = 8 << std::max(workOrder, order);
}

}  // namespace tovrex::dsp
