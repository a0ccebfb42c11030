#include <gtest/gtest.h>

#ifdef _WIN32
// GoogleTest copies each failure to the debugger, which Wine does by raising an exception. Under
// the emulator that can hang or crash the program before its report is out.
using DebugOutput = void __stdcall(const char*);
static void __stdcall IgnoreDebugOutput(const char*) {}
DebugOutput* debugOutput asm("__imp__OutputDebugStringA@4") = IgnoreDebugOutput;
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
