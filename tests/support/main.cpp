#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef _WIN32
// GoogleTest copies each failure to the debugger, which Wine does by raising an exception. Under
// the emulator that can hang or crash the program before its report is out.
using DebugOutput = void __stdcall(const char*);
static void __stdcall IgnoreDebugOutput(const char*) {}
DebugOutput* debugOutput asm("__imp__OutputDebugStringA@4") = IgnoreDebugOutput;
#endif

static bool HasMoreThanSse2() {
  return __builtin_cpu_supports("sse3") || __builtin_cpu_supports("ssse3") ||
         __builtin_cpu_supports("sse4.1") || __builtin_cpu_supports("sse4.2") ||
         __builtin_cpu_supports("avx");
}

// `--sse2-only` marks a run that is meant to crash on any later instruction.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (std::count(argv + 1, argv + argc, std::string_view("--sse2-only")) && HasMoreThanSse2()) {
    std::fputs("This run needs a processor with SSE2 only, and this one has more.\n", stderr);
    return EXIT_FAILURE;
  }
  return RUN_ALL_TESTS();
}
