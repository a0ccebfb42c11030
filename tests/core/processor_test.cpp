#include "dsp/core/processor.h"

#include <cpuid.h>
#include <gtest/gtest.h>

#include <bit>

#include "tests/core/fake_processor.h"

namespace tovrex::dsp {
namespace {

TEST(Processor, AgreesWithTheCompilersOwnProbes) {
  EXPECT_TRUE(CpuidPresent());
  EXPECT_EQ(IsGenuineIntel(), __builtin_cpu_is("intel") != 0);
  EXPECT_TRUE(HasSse2());
  EXPECT_EQ(HasSse41(), __builtin_cpu_supports("sse4.1") != 0);
  EXPECT_EQ(HasUsableAvx(), __builtin_cpu_supports("avx") != 0);
  CpuidWords words;
  CpuidQuery(&words, 0, 0);
  EXPECT_EQ(words.eax, MaxCpuidLeaf());
  const uint64_t before = ReadTimeStampCounter();
  EXPECT_NE(ReadTimeStampCounter(), before);
}

TEST(Processor, QueryPassesOnLeafAndSubLeaf) {
  // Leaf 13 describes another part of the saved state in each sub-leaf.
  for (const uint32_t subLeaf : {0, 1, 2}) {
    std::array<uint32_t, 4> want;
    __cpuid_count(13, subLeaf, want[0], want[1], want[2], want[3]);
    CpuidWords words;
    CpuidQuery(&words, 13, subLeaf);
    EXPECT_EQ(std::bit_cast<decltype(want)>(words), want) << subLeaf;
  }
}

TEST(Processor, EachFeatureIsItsOwnBit) {
  using Info = ProcessorInfo;
  const struct {
    bool (*probe)();
    uint32_t Info::*field;
    uint32_t ecx, edx;
  } features[] = {{HasTimeStampCounter, nullptr, 0, 1 << 4}, {HasMmx, &Info::mmx, 0, 1 << 23},
                  {HasSse, &Info::sse, 0, 1 << 25},          {HasSse2, &Info::sse2, 0, 1 << 26},
                  {HasSse3, &Info::sse3, 1 << 0, 0},         {HasSsse3, &Info::ssse3, 1 << 9, 0},
                  {HasSse41, &Info::sse41, 1 << 19, 0},      {HasSse42, &Info::sse42, 1 << 20, 0},
                  {HasMovbe, &Info::movbe, 1 << 22, 0},      {nullptr, &Info::osxsave, 1 << 27, 0},
                  {nullptr, &Info::avx, 1 << 28, 0}};
  FakeProcessor processor(1);
  for (const auto& [probe, field, ecx, edx] : features) {
    for (const bool has : {true, false}) {
      processor.Leaf(1) = {0, 0, has ? ecx : ~ecx, has ? edx : ~edx};
      Info info;
      GetProcessorInfo(&info);
      EXPECT_TRUE(!probe || probe() == has) << ecx << " " << edx;
      EXPECT_TRUE(!field || info.*field == has) << ecx << " " << edx;
    }
  }
}

TEST(Processor, AvxNeedsTheOperatingSystemToo) {
  FakeProcessor processor(1);
  for (uint32_t all = 0; all < 16; ++all) {
    processor.Leaf(1).ecx = all % 4 << 27;
    processor.enabledStates = all / 4 << 1;
    EXPECT_EQ(HasUsableAvx(), all == 15);
  }
}

TEST(Processor, IgnoresLeavesThatDoNotExistAndALoneLogicalProcessor) {
  FakeProcessor processor(3);
  processor.Leaf(4).eax = 7 << 26;
  EXPECT_EQ(CoresPerPackage(), 1);
  processor.Leaf(0x80000000).eax = 0x80000000;
  processor.Leaf(0x80000001).edx = 1 << 29;
  EXPECT_FALSE(HasLongMode());
  processor.Leaf(1) = {0, 1 << 16, 0, 1 << 28};
  EXPECT_FALSE(HasMultipleLogicalProcessors());
  processor.Leaf(1) = {0, 2 << 16, 0, 0};
  EXPECT_FALSE(HasMultipleLogicalProcessors());
}

TEST(Processor, InfoHasItsFieldsInOrder) {
  FakeProcessor processor(4);
  processor.Leaf(1) = {0xFAB9EDC8, 2 << 16, 0x10080001, 0x14800000};
  processor.Leaf(2) = {21, 22, 23, 24};
  processor.Leaf(4).eax = 0xFFFFFFFF;
  processor.Leaf(0x80000000).eax = 0x80000001;
  processor.Leaf(0x80000001).edx = 1 << 29;
  ProcessorInfo info = {};
  info.reserved = 77;
  GetProcessorInfo(&info);
  const std::array<uint32_t, 23> want = {0xD, 8, 0xC, 2,  0x14800000, 21, 24,   1, 77, 0, 1, 1,
                                         1,   1, 0,   64, 1,          0,  0xAB, 9, 0,  1, 0};
  EXPECT_EQ(std::bit_cast<decltype(want)>(info), want);
}

}  // namespace
}  // namespace tovrex::dsp
