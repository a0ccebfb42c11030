/*
 * Implements the platform layer on Win32, taking library names in the ANSI code page.
 */
#include <windows.h>

#include "platform/platform.h"

namespace tovrex::platform {

void* OpenLibrary(const char* name) {
  wchar_t wideName[MAX_PATH];
  // The -1 converts the terminating zero too; a name that does not fit gives null.
  if (!MultiByteToWideChar(CP_ACP, 0, name, -1, wideName, MAX_PATH)) return nullptr;
  return LoadLibraryW(wideName);
}

void* FindEntry(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void SleepMilliseconds(int32_t milliseconds) { Sleep(milliseconds); }

}  // namespace tovrex::platform
