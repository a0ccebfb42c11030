#include "dsp/core/operations.h"

#include "tests/support/allocator_spy.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tovrex::dsp {
namespace {

template <Level L>
void ExpectColumnHolds(ProcessorColumn column) {
  SCOPED_TRACE(column);
  EXPECT_TRUE(OperationTable.releaseFilter[column] == ReleaseFilterSse2 &&
              OperationTable.filterBlock[column] == FilterBlockAt<L> &&
              OperationTable.createMultirateFilter[column] == CreateMultirateFilterAt<L> &&
              OperationTable.designLowpass[column] == DesignLowpassAt<L> &&
              OperationTable.multiplyByConstant[column] == MultiplyByConstantAt<L>);
}

TEST(Operations, EachColumnHoldsItsLevel) {
  ExpectColumnHolds<Level::Sse2>(0);
  ExpectColumnHolds<Level::Sse2>(1);
  ExpectColumnHolds<Level::Sse3>(2);
  ExpectColumnHolds<Level::Sse3>(3);
  ExpectColumnHolds<Level::Sse41>(4);
  ExpectColumnHolds<Level::Avx>(5);
  ExpectColumnHolds<Level::Avx2>(6);
  EXPECT_EQ(activeColumn, 0);
}

struct Results {
  std::vector<double> taps = std::vector<double>(101);
  Signal filtered = Signal(300), multiplied = Signal(400);
};

/// Runs the five operations. The last bits of the results tell the levels apart.
Results RunAll(LowpassDesign* design, MultirateFilterCreation* create, BlockFilter* filter,
               FilterRelease* release, ConstantProduct* multiply) {
  const AllocatorSpy spy;
  const Signal x = RandomSignal(400);
  Results results;
  FirState* state = nullptr;
  EXPECT_EQ(design(0.23, results.taps.data(), 101, kHamming, 1), kOk);
  EXPECT_EQ(create(&state, x.data(), 31, 3, 1, 4, 2, &x[100]), kOk);
  EXPECT_EQ(filter(x.data(), results.filtered.data(), 100, state), kOk);
  EXPECT_EQ(release(state), kOk);
  EXPECT_EQ(multiply(x.data(), {0.7f, -1.3f}, results.multiplied.data(), 400), kOk);
  return results;
}

class Dispatch : public LevelTest {
  void TearDown() override { activeColumn = 0; }
};
TEST_AT_EVERY_LEVEL(Dispatch);

TEST_P(Dispatch, FollowsTheActiveColumn) {
  const ProcessorColumn column = Pick(1, 3, 4, 5, 6);
  const OperationRows& rows = OperationTable;
  const Results want =
      RunAll(rows.designLowpass[column], rows.createMultirateFilter[column],
             rows.filterBlock[column], rows.releaseFilter[column], rows.multiplyByConstant[column]);
  activeColumn = column;
  const Results got =
      RunAll(DesignLowpass, CreateMultirateFilter, FilterBlock, ReleaseFilter, MultiplyByConstant);
  EXPECT_TRUE(SameBits(got.taps, want.taps));
  EXPECT_TRUE(SameBits(got.filtered, want.filtered));
  EXPECT_TRUE(SameBits(got.multiplied, want.multiplied));
}

}  // namespace
}  // namespace tovrex::dsp
