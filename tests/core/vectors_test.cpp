#include "dsp/core/vectors.h"

#include "dsp/core/transfer.h"
#include "tests/core/fake_processor.h"
#include "tests/support/fenced.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {
namespace {

class Vectors : public LevelTest {
 protected:
  ComplexCopy* const copy =
      Pick(CopyComplex, CopyComplexSse3, CopyComplexSse41, CopyComplexAvx, CopyComplexAvx2);
  ComplexCopy* const move =
      Pick(MoveComplex, MoveComplexSse3, MoveComplexSse41, MoveComplexAvx, MoveComplexAvx2);
  ComplexClear* const zeroComplex =
      Pick(ZeroComplex, ZeroComplexSse3, ZeroComplexSse41, ZeroComplexAvx, ZeroComplexAvx2);
  FloatClear* const zeroFloats =
      Pick(ZeroFloats, ZeroFloatsSse3, ZeroFloatsSse41, ZeroFloatsAvx, ZeroFloatsAvx2);
};
TEST_AT_EVERY_LEVEL(Vectors);

TEST_P(Vectors, CountInElements) {
  const Signal x = RandomSignal(37);
  const Fenced<ComplexSample> y(37, 4);
  EXPECT_EQ(copy(x.data(), y.data(), 37), kOk);
  EXPECT_TRUE(SameBits(y.values(), x));

  Signal want = x;
  for (const auto& [from, to] : {std::pair{0, 2}, {2, 0}}) {
    EXPECT_EQ(move(&y[from], &y[to], 35), kOk);
    std::memmove(&want[to], &want[from], 35 * sizeof(ComplexSample));
    EXPECT_TRUE(SameBits(y.values(), want));
  }

  const Fenced<double> doubles(37);
  EXPECT_EQ(zeroComplex(doubles.data(), 37), kOk);
  EXPECT_TRUE(SameBits(doubles.values(), std::vector(37, 0.0)));
}

TEST_P(Vectors, ClearingStreamsByTheLevelsOwnRule) {
  ProcessorWithCache processor(kCache512K);
  for (const int n : {2 * MiB / 4, 2 * MiB / 4 + 1}) {
    const Fenced<float> floats(n, 4);
    EXPECT_EQ(zeroFloats(floats.data(), n), kOk);
    EXPECT_TRUE(SameBits(floats.values(), std::vector(n, 0.0f)));
    EXPECT_EQ(processor.TakeStreamingRuns(), level() < Level::Avx || n > 2 * MiB / 4);
  }
}

TEST_P(Vectors, RefuseNullBeforeABadSize) {
  const ComplexSample x = {};
  const Fenced<ComplexSample> y(1);
  for (const int32_t n : {0, -1, INT32_MIN + 1}) {
    for (ComplexCopy* routine : {copy, move}) {
      EXPECT_EQ(routine(nullptr, y.data(), n), kNullPointer);
      EXPECT_EQ(routine(&x, nullptr, n), kNullPointer);
      EXPECT_EQ(routine(&x, y.data(), n), kBadSize);
    }
    EXPECT_EQ(zeroComplex(nullptr, n), kNullPointer);
    EXPECT_EQ(zeroComplex(y.data(), n), kBadSize);
    EXPECT_EQ(zeroFloats(nullptr, n), kNullPointer);
    EXPECT_EQ(zeroFloats(&y[0].re, n), kBadSize);
  }
  EXPECT_TRUE(y.untouched());
}

// Arrays this long take too many seconds to map, so only the cutting is tried.
TEST(HugeVectors, AreCutSoThatNoByteCountWraps) {
  using Pieces = std::vector<std::pair<size_t, int32_t>>;
  const auto cut = [](size_t n, Walk walk) {
    Pieces pieces;
    InPieces<8>(n, walk, [&](size_t offset, int32_t bytes) { pieces.emplace_back(offset, bytes); });
    return pieces;
  };
  EXPECT_EQ(cut(0x0FFFFFFF, kDown), (Pieces{{0, 0x7FFFFFF8}}));
  EXPECT_EQ(cut(0x10000000, kUp), (Pieces{{0, 0x7FFFFFE0}, {0x7FFFFFE0, 32}}));
  EXPECT_EQ(cut(0x1FFFFFFC, kDown), (Pieces{{0x80000000, 0x7FFFFFE0}, {32, 0x7FFFFFE0}, {0, 32}}));
}

}  // namespace
}  // namespace tovrex::dsp
