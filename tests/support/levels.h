#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "dsp/simd/level.h"

namespace tovrex::dsp {

inline bool ProcessorHas(Level level) {
  const int has[] = {__builtin_cpu_supports("sse2"), __builtin_cpu_supports("sse3"),
                     __builtin_cpu_supports("sse4.1"), __builtin_cpu_supports("avx"),
                     __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")};
  return has[static_cast<int>(level)];
}

inline void PrintTo(Level level, std::ostream* out) {
  const char* names[] = {"Sse2", "Sse3", "Sse41", "Avx", "Avx2"};
  *out << names[static_cast<int>(level)];
}

/// A test that runs at several levels, and is skipped at those that the processor lacks.
class LevelTest : public testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    if (!ProcessorHas(level())) GTEST_SKIP() << "the processor lacks this level";
  }

  static Level level() { return GetParam(); }

  /// This level's member of a family, which is listed from SSE2 to AVX2.
  template <class T>
  static T Pick(T sse2, T sse3, T sse41, T avx, T avx2) {
    const T members[] = {sse2, sse3, sse41, avx, avx2};
    return members[static_cast<int>(level())];
  }
};

}  // namespace tovrex::dsp

#define TEST_AT_LEVELS(Suite, ...) \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(__VA_ARGS__), testing::PrintToStringParamName())

#define TEST_AT_EVERY_LEVEL(Suite) \
  TEST_AT_LEVELS(Suite, Level::Sse2, Level::Sse3, Level::Sse41, Level::Avx, Level::Avx2)
