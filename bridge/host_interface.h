#pragma once

// The library as its host sees it. All six functions are called from one thread.

#include <cstddef>
#include <cstdint>

#include "dsp/core/sample.h"
#include "platform/platform.h"

namespace tovrex {

using dsp::ComplexSample;

inline constexpr int32_t kMaxReceivers = 2;

/// What `StartRx` returns when anything went wrong.
inline constexpr int32_t kStartFailed = 16;

struct SdrInfo {
  const char* deviceName;  ///< valid while the library is loaded
  int32_t maxReceivers;
  float sampleRates[3];  ///< samples per second, by rate index
};

/// Runs on the driver's thread. `buffers` holds eight pointers, and buffer j the next 512, 1 024 or
/// 2 048 samples (by rate index) of receiver j. They are the radio's samples times 2^31.
using RxSampleCallback = void(TOVREX_STDCALL*)(int32_t hostContext, ComplexSample** buffers);

struct RxStartInfo {
  int32_t hostContext;    ///< handed back to the callback
  int32_t receiverCount;  ///< `StartRx` lowers it to `kMaxReceivers`
  int32_t rateIndex;      ///< the low byte counts; an unknown index stands for 0
  int32_t unused;
  RxSampleCallback sampleCallback;
  int32_t unusedTail[4];
};

static_assert(offsetof(SdrInfo, maxReceivers) == sizeof(void*) &&
              offsetof(SdrInfo, sampleRates) == sizeof(void*) + 4 &&
              sizeof(SdrInfo) == sizeof(void*) + 16);
static_assert(offsetof(RxStartInfo, receiverCount) == 4 && offsetof(RxStartInfo, rateIndex) == 8 &&
              offsetof(RxStartInfo, sampleCallback) == 16 &&
              sizeof(RxStartInfo) == sizeof(void*) + 32);

extern "C" {

/// Fills the record and returns the length of the device name, or 0 for a null record.
TOVREX_ENTRY int32_t GetSdrInfo(SdrInfo* info);

/// Starts the radio, stopping it first if it runs, with every receiver at 0 Hz. Returns 0 or
/// `kStartFailed`. The radio may stream even after a failure, so call `StopRx` either way.
TOVREX_ENTRY int32_t StartRx(RxStartInfo* info);

/// Stops the radio and releases all memory. Takes half a second.
TOVREX_ENTRY void StopRx();

/// Tunes receiver 0 or 1 to `frequency` in Hz. Any other receiver is ignored.
TOVREX_ENTRY void SetRxFrequency(int32_t frequency, int32_t receiver);

/// The radio has neither control bits nor ports: these do nothing, and a port reads as 0.
TOVREX_ENTRY void SetCtrlBits(int32_t bits);
TOVREX_ENTRY int32_t ReadPort(int32_t port);
}

}  // namespace tovrex
