#pragma once

// All that the receiver library asks of the operating system.

#include <cstdint>

// TOVREX_STDCALL marks a function that removes its own arguments, and TOVREX_REALIGN one that
// foreign code calls: Windows aligns a 32-bit stack to 4 bytes, where the compiler counts on 16.
#ifdef _WIN32
#define TOVREX_STDCALL __attribute__((stdcall))
#define TOVREX_REALIGN __attribute__((force_align_arg_pointer))
#define TOVREX_EXPORT __attribute__((dllexport))
#else
#define TOVREX_STDCALL
#define TOVREX_REALIGN
#define TOVREX_EXPORT __attribute__((visibility("default")))
#endif
#define TOVREX_ENTRY TOVREX_EXPORT TOVREX_STDCALL TOVREX_REALIGN

namespace tovrex::platform {

/// Loads a library for the life of the process, or returns null. A bare name is searched for in the
/// system's own way.
void* OpenLibrary(const char* name);

/// The address that `library` exports under `name`, or null.
void* FindEntry(void* library, const char* name);

/// Returns after at least that long.
void SleepMilliseconds(int32_t milliseconds);

/// Points `entry` at the function `name` of `library`, and tells whether there is one.
template <class Function>
bool BindEntry(void* library, const char* name, Function*& entry) {
  entry = reinterpret_cast<Function*>(FindEntry(library, name));
  return entry != nullptr;
}

}  // namespace tovrex::platform
