// The parts of the large-order transforms, in what the transforms themselves do not show.

#include "dsp/fft/radix2_combine.h"
#include "dsp/fft/row_pass.h"
#include "dsp/fft/tiles.h"
#include "tests/fft/reference.h"

namespace tovrex::dsp {
namespace {

class Rows : public LevelTest {};
TEST_AT_EVERY_LEVEL(Rows);

// The longest row tried is 48 points, so at least 4 points of gap follow each row.
constexpr int32_t kStride = 52, kRows = 3;

/// Values fill the gaps between rows and follow the last one, so that a routine which reads past
/// a row takes one of them, not a fence, and its copy shows wherever it lands.
constexpr int32_t kArrayLength = kRows * kStride;

/// Odd and even multiples of 8 and of 16, the points that the routines move at a step.
constexpr int32_t kRowLengths[] = {24, 32, 48};

/// The rows of `array`, back to back.
Signal RowsOf(const Signal& array, size_t rowLength) {
  // With rows of 24 points, point 60 is kept because it is the ninth of the second row, while
  // point 30 lies in the first gap and is dropped.
  Signal rows;
  for (size_t p = 0; p < array.size(); ++p) {
    if (p % kStride < rowLength) rows.push_back(array[p]);
  }
  return rows;
}

TEST_P(Rows, TilesMoveTheirRowsAndNothingBetween) {
  // The AVX routines fill the AVX2 place too, since `Pick` takes one entry for each level.
  const auto gather =
      Pick(GatherRows, GatherRowsSse3, GatherRowsSse41, GatherRowsAvx, GatherRowsAvx);
  const auto scatter =
      Pick(ScatterRows, ScatterRowsSse3, ScatterRowsSse41, ScatterRowsAvx, ScatterRowsAvx);
  const size_t width = BlockWidth(level());
  for (const int32_t length : kRowLengths) {
    const Signal x = RandomSignal(kArrayLength), rows = RowsOf(x, length);
    for (size_t offset : {0, 4}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", offset " << offset);
      const Fenced<ComplexSample> array(x, offset), gathered(rows.size()), tile(rows);
      // The gather is asked only for rows of whole pairs of blocks. With blocks of 4 all three
      // lengths qualify, but with blocks of 8 the length of 24 is left out.
      if (length % (2 * width) == 0) {
        gather(array.data(), gathered.data(), kStride, kRows, length);
        EXPECT_TRUE(SameBits(gathered.values(), rows));
      }
      // With a last argument of 1 the tile is read as split blocks and arrives in the array as
      // interleaved points.
      scatter(array.data(), tile.data(), kStride, kRows, length, 1);
      EXPECT_TRUE(SameBits(RowsOf(array.values(), length), FromBlocks(rows, width)));
      // With 2 the tile is copied as it stands, which puts the original rows back. Comparing the
      // whole array then proves that neither scatter touched a gap.
      scatter(array.data(), tile.data(), kStride, kRows, length, 2);
      EXPECT_TRUE(SameBits(array.values(), x));
    }
  }
}

TEST(PlanarRows, BecomeSplitBlocksAndComeBack) {
  for (const size_t length : kRowLengths) {
    const Signal x = RandomSignal(kArrayLength);
    // The rows are zeroed but the gaps keep their values, so the scatter must restore every row
    // and leave the rest alone for the result to equal `x`.
    Signal blanked = x;
    for (size_t p = 0; p < x.size(); ++p) {
      if (p % kStride < length) blanked[p] = {};
    }
    for (const Misaligned plane : {kNeither, kRealPlane, kImaginaryPlane}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", misaligned plane " << plane);
      const Planes src(x, plane), dst(blanked, plane);
      const Fenced<ComplexSample> tile(kRows * length);
      GatherPlanarRows(src.re.data(), src.im.data(), tile.data(), kStride, kRows, length);
      // The width is fixed at 4 because these two routines have no variants by level.
      EXPECT_TRUE(SameBits(FromBlocks(tile.values(), 4), RowsOf(x, length)));
      ScatterPlanarRows(dst.re.data(), dst.im.data(), tile.data(), kStride, kRows, length);
      EXPECT_TRUE(SameBits(dst.values(), x));
    }
  }
}

// Any values will do for twiddles here: what counts is the order of the roundings.
TEST_P(Rows, PassesRoundAsPromised) {
  const auto pass = Pick<Twins<RowPass>>(
      {FftRowPassForward, FftRowPassInverse}, {FftRowPassForwardSse3, FftRowPassInverseSse3},
      {FftRowPassForwardSse41, FftRowPassInverseSse41},
      {FftRowPassForwardAvx, FftRowPassInverseAvx}, {FftRowPassForwardAvx2, FftRowPassInverseAvx2});
  using C = std::complex<float>;
  constexpr size_t kSpan = 16;
  const size_t width = BlockWidth(level());
  const Fenced<ComplexSample> table(RandomSignal(3 * kSpan, 2));
  // This gives room for two groups of four legs of 16 points. The expected values are computed on
  // plain points, so blocks and factors are unpacked first.
  const Signal blocks = RandomSignal(8 * kSpan), factors = FromBlocks(table.values(), width);

  for (Direction d : kDirections) {
    const float sign = d == Direction::Forward ? 1 : -1;
    // Multiplies by -i going forward and by i for the inverse, by swapping the parts, so nothing
    // is rounded.
    const auto turn = [&](C x) { return C{sign * x.imag(), -sign * x.real()}; };
    // Multiplies by `w`, or by its conjugate for the inverse. The product with the imaginary part
    // of `w` is always rounded to float first. At AVX2 the other product is then formed in double,
    // where it is exact, to match a fused multiply-add.
    const auto times = [&](C x, C w) {
      const float re = -sign * x.imag() * w.imag(), im = sign * x.real() * w.imag();
      if (level() != Level::Avx2) return C{x.real() * w.real() + re, x.imag() * w.real() + im};
      return C(double{x.real()} * w.real() + re, double{x.imag()} * w.real() + im);
    };
    // With -1 or 0 groups the loop below does not run, so the pass must return the tile unchanged.
    for (int32_t groups : {-1, 0, 1, 2}) {
      // Each block of positions has `groups + 1` blocks of factors, one after another. With width
      // 4 and two groups, factor 2 of position 5 is at (1 * 3 + 2) * 4 + 1 = 21.
      const auto factor = [&](size_t j, size_t i) {
        return std::bit_cast<C>(factors[(j / width * (groups + 1) + i) * width + j % width]);
      };
      Signal want = FromBlocks(blocks, width);
      for (int32_t k = 0; k < groups * int32_t{kSpan}; ++k) {
        const size_t j = k % kSpan;
        // Position 21 is `j` = 5 of the second group, so its legs are the points 69, 85, 101 and
        // 117.
        ComplexSample* legs = &want[4 * (k - j) + j];
        const auto x = [&](size_t leg) { return std::bit_cast<C>(legs[leg * kSpan]); };
        C u = factor(groups == 1 ? j % 8 : j, 0), v = factor(groups == 1 ? j % 8 : j, 1), sum, rest;
        // A single group has factors for its first 8 positions only. Position 13 takes those of
        // position 5, with `u` turned back by an eighth of a circle and `v` by a quarter. The sum
        // is rounded before it is scaled, and that order is part of the promise.
        if (groups == 1 && j >= 8) {
          u = C{u.real() + u.imag(), u.imag() - u.real()} * 0.70710677f;
          v = {v.imag(), -v.real()};
        }
        // One group has no third factor, so leg 3 is multiplied by `v` and then, within the sum,
        // by `u`. Two groups multiply legs 2 and 3 by a factor each. The two forms round
        // differently, so they cannot be interchanged.
        if (groups == 1) {
          sum = times(x(2) + times(x(3), v), u), rest = times(x(2) - times(x(3), v), u);
        } else {
          sum = times(x(2), u) + times(x(3), factor(j, 2)),
          rest = times(x(2), u) - times(x(3), factor(j, 2));
        }
        const C a = x(0) + times(x(1), v), b = x(0) - times(x(1), v);
        const C y[] = {a + sum, b + turn(rest), a - sum, b - turn(rest)};
        for (size_t leg = 0; leg < 4; ++leg)
          legs[leg * kSpan] = std::bit_cast<ComplexSample>(y[leg]);
      }
      const Fenced<ComplexSample> tile(blocks);
      pass[d](tile.data(), nullptr, kSpan, groups, &table[0].re);
      EXPECT_TRUE(SameBits(FromBlocks(tile.values(), width), want)) << groups << " groups";
    }
  }
}

TEST_P(Rows, Radix2CombinationJoinsSubTransforms) {
  // The first pair takes one argument more than the others. Lambdas without captures supply it and
  // still convert to the common pointer type.
  const auto combine = Pick<Twins<Radix2Combination>>(
      {[](auto... arguments) { FftRadix2Combine(arguments..., 0); },
       [](auto... arguments) { FftRadix2CombineInverse(arguments..., 1); }},
      {FftRadix2CombineSse3, FftRadix2CombineInverseSse3},
      {FftRadix2CombineSse41, FftRadix2CombineInverseSse41},
      {FftRadix2CombineAvx, FftRadix2CombineInverseAvx},
      {FftRadix2CombineAvx2, FftRadix2CombineInverseAvx2});
  constexpr int32_t kLength = 256;
  const Signal x = RandomSignal(kLength);
  const Fenced<ComplexSample> twiddles(kLength / 4);
  const Roots root(8);
  for (size_t k = 0; k < twiddles.size(); ++k) {
    twiddles[k] = std::bit_cast<ComplexSample>(std::complex<float>(root(k)));
  }
  // From 1 every joining step runs, from 128 only the last, and at 256 nothing is left to join, so
  // the data must come back as they were.
  for (const int32_t subLength : {1, 2, 16, 128, 256}) {
    for (Direction d : kDirections) {
      const auto inStripsOf = [&](int32_t strip) {
        const Fenced<ComplexSample> data(x, 4);
        combine[d](data.data(), kLength, subLength, twiddles.data(), strip);
        return data.values();
      };
      const Signal y = inStripsOf(1);
      EXPECT_LT(RelativeError(y, Joined(Widen(x), subLength, d)), kTolerance) << subLength;
      // The strip length may change the order in which the data are visited, but no bit of the
      // result.
      for (int32_t strip = 2; strip <= subLength; strip *= 2) {
        EXPECT_TRUE(SameBits(inStripsOf(strip), y)) << subLength << " " << strip;
      }
    }
  }

  // AVX2 fuses the products with the odd value's real part. A double holds them exactly.
  const auto mulAdd = [](float a, float b, float c) {
    return level() == Level::Avx2 ? static_cast<float>(double{a} * b + c) : a * b + c;
  };
  for (Direction d : kDirections) {
    Signal y = x;
    // Starting from halves leaves a single step, so each output can be written as one sum and
    // compared exactly.
    combine[d](y.data(), kLength, kLength / 2, twiddles.data(), 2);
    // Only the first 64 outputs are checked here, the ones whose twiddle can be read straight from
    // the table.
    for (size_t j = 0; j < twiddles.size(); ++j) {
      const ComplexSample odd = x[kLength / 2 + j];
      const float cosine = twiddles[j].re,
                  sine = d == Direction::Forward ? twiddles[j].im : -twiddles[j].im;
      EXPECT_EQ(y[j].re, x[j].re + mulAdd(odd.re, cosine, -odd.im * sine)) << j;
      EXPECT_EQ(y[j].im, x[j].im + mulAdd(odd.re, sine, odd.im * cosine)) << j;
    }
  }
}

}  // namespace
}  // namespace tovrex::dsp
