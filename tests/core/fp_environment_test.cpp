#include "dsp/core/fp_environment.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>

namespace tovrex::dsp {
namespace {

class FpEnvironment : public testing::Test {
  void TearDown() override {
    ClearX87Exceptions();
    LoadX87ControlWord(x87_);
    LoadSseControl(sse_);
  }

  const uint16_t x87_ = GetX87ControlWord();
  const uint32_t sse_ = GetSseControl();
};

/// Arithmetic on `float` is SSE's, and on `long double` the x87's.
template <class T>
T Divide(T a, T b) {
  const volatile T dividend = a, divisor = b, quotient = dividend / divisor;
  return quotient;
}

/// Bit 6 is reserved, and processors differ in what they read there.
uint16_t X87Control() { return GetX87ControlWord() & ~0x40; }

/// The status word can be written only as a part of the whole environment.
void LoadX87StatusWord(uint16_t word) {
  uint32_t environment[7];
  asm volatile("fnstenv %0" : "=m"(environment));
  environment[1] = word;
  asm volatile("fldenv %0" : : "m"(environment));
}

TEST_F(FpEnvironment, SseControlChangesByMaskAndGovernsRounding) {
  LoadSseControl(0x9F80);
  EXPECT_EQ(ChangeSseControl(0x2001, 0x6000), 0x9F80u);
  EXPECT_EQ(ResetSseControl(), 0xBF80u);
  EXPECT_EQ(GetSseControl(), 0x1F80u);

  SetSseRounding(0x2000);
  const float down = Divide(1.0f, 3.0f);
  SetSseRounding(0x4000);
  EXPECT_GT(Divide(1.0f, 3.0f), down);
  EXPECT_EQ(GetSseControl() & ~0x3F, 0x5F80u);
}

TEST_F(FpEnvironment, DenormalsAreZeroWhereThatIsSupported) {
  ASSERT_TRUE(IsDenormalsAreZeroSupported() || !__builtin_cpu_supports("sse3"));
  if (!IsDenormalsAreZeroSupported()) GTEST_SKIP() << "an early SSE2 processor";
  ChangeSseControl(0x40, 0x40);
  EXPECT_EQ(Divide(0x1p-140f, 0x1p-100f), 0);
}

TEST_F(FpEnvironment, X87ControlChangesByMask) {
  LoadX87ControlWord(0x033F);
  EXPECT_EQ(ChangeX87ControlWord(0x1C00, 0x0C00) & ~0x40, 0x033F);
  EXPECT_EQ(X87Control(), 0x0F3F);
  EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
  SetX87ControlBits(0x0200, 0x0300);
  EXPECT_EQ(X87Control(), 0x0E3F);
}

TEST_F(FpEnvironment, AbstractControlTranslatesBothWays) {
  const std::pair<uint32_t, uint16_t> cases[] = {
      {0x00010, 0x0301}, {0x80000, 0x0302}, {0x00008, 0x0304}, {0x00004, 0x0308},
      {0x00002, 0x0310}, {0x00001, 0x0320}, {0x00100, 0x0700}, {0x00200, 0x0B00},
      {0x10000, 0x0200}, {0x20000, 0x0000}, {0x40000, 0x1300}};
  ClearX87Exceptions();
  for (const auto& [abstract, x87] : cases) {
    EXPECT_EQ(ChangeFpControlAbstract(abstract, UINT32_MAX), abstract);
    EXPECT_EQ(X87Control(), x87);
    EXPECT_EQ(ChangeFpControlAbstract(UINT32_MAX, 0), abstract);
  }
  LoadX87ControlWord(0x013F);  // the reserved precision counts as 64 bits
  EXPECT_EQ(ChangeFpControlAbstract(0x300, 0x300), 0x8031Fu);
  ChangeFpControlAbstract(0x30000, 0x30000);
  EXPECT_EQ(X87Control(), 0x0C3F);
}

TEST_F(FpEnvironment, X87ExceptionsAreReportedUntilCleared) {
  ClearX87Exceptions();
  Divide(1.0L, 0.0L);
  EXPECT_EQ(GetX87StatusWord() & 0x3F, 0x04);
  EXPECT_EQ(GetFpStatusAbstract(), 0x08u);
  EXPECT_EQ(ClearX87Exceptions() & 0x3F, 0x04);
  Divide(0.0L, 0.0L);
  Divide(1.0L, 3.0L);
  EXPECT_EQ(ClearFpStatusAbstract(), 0x11u);
  EXPECT_EQ(GetFpStatusAbstract(), 0u);
}

TEST_F(FpEnvironment, AbstractStatusHasOnlyTheExceptions) {
  // The condition codes and the top of the stack lie where the control word has its modes.
  LoadX87StatusWord(0x7F04);
  EXPECT_EQ(GetX87StatusWord(), 0x7F04);
  EXPECT_EQ(GetFpStatusAbstract(), 0x08u);
  EXPECT_EQ(ClearFpStatusAbstract(), 0x08u);
  LoadX87StatusWord(0);
}

TEST(Doubles, AreClassifiedAsTheStandardLibraryDoes) {
  const uint64_t magnitudes[] = {0,
                                 1,
                                 0x7FEFFFFFFFFFFFFF,
                                 0x7FF0000000000000,
                                 0x7FF0000000000001,
                                 0x7FF4000000000000,
                                 0x7FF8000000000000};
  for (const uint64_t bits : magnitudes) {
    for (const uint64_t sign : {0, 1}) {
      const double x = std::bit_cast<double>(sign << 63 | bits);
      EXPECT_EQ(IsNanDouble(x), std::isnan(x)) << std::hex << bits;
      EXPECT_EQ(IsFiniteDouble(x), std::isfinite(x)) << std::hex << bits;
    }
  }
}

}  // namespace
}  // namespace tovrex::dsp
