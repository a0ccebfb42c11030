/*
 * Implements the platform layer with dlopen, dlsym and the standard thread library; handles are
 * never closed, so entries found in them stay valid.
 */
#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "platform/platform.h"

namespace tovrex::platform {

void* OpenLibrary(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }

void* FindEntry(void* library, const char* name) { return dlsym(library, name); }

void SleepMilliseconds(int32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace tovrex::platform
