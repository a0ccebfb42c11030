#pragma once

// The radio's driver library, as far as we rely on it.

#include <cstdint>

#include "dsp/core/sample.h"
#include "platform/platform.h"

namespace tovrex {

using dsp::ComplexSample;

inline constexpr char kDriverFileName[] = "ExtIOmc_QUARN_TOVREX.dll";

/// Samples per second of every stream, in the one configuration that we use.
inline constexpr double kStreamRate = 384000;
inline constexpr int32_t kConfiguration = 7;
inline constexpr int32_t kMaxStreams = 4;

/// The room that we give the driver for its texts, in bytes.
inline constexpr int32_t kNameSize = 16;
inline constexpr int32_t kDescriptionSize = 513;

enum DriverCommand : int32_t {
  kQueryOpenFailure = 3,
  kQueryFirmware = 11,
  kFirstStartCommand = 7,
  kSecondStartCommand = 70,
  kThirdStartCommand = 6,
};

/// A yes or no in the low byte. The other bytes hold anything.
using DriverAnswer = int32_t;

/// Runs on the driver's thread, and leaves its arguments for the caller to remove. `samples` holds
/// the new samples of each stream, one stream after the other.
using DriverCallback = void (*)(int32_t, int32_t, int32_t, const ComplexSample* samples);

extern "C" {
TOVREX_ENTRY DriverAnswer InitHW(char* name, char* model, int32_t* hardwareType);
TOVREX_ENTRY DriverAnswer OpenHW();
TOVREX_ENTRY int32_t GetHwConfNum();

/// `blockSizes` receives each stream's samples per callback. `unused` has room for 16 bytes.
TOVREX_ENTRY DriverAnswer GetHwConfInfo(int32_t configuration, int32_t* streams, void* unused,
                                        int32_t* blockSizes, char* description);
TOVREX_ENTRY DriverAnswer SetHwConf(int32_t configuration);

/// `frequencies` holds one for each of `kMaxStreams` streams, in Hz.
TOVREX_ENTRY DriverAnswer StartHW(double* frequencies);
TOVREX_ENTRY void StopHW();
TOVREX_ENTRY void CloseHW();
TOVREX_ENTRY void SetHWLO(int32_t stream, double frequency);
TOVREX_ENTRY void SetCallbackNoGui(DriverCallback callback);

/// `*size` receives the number of bytes that the driver left in `data`.
TOVREX_ENTRY DriverAnswer Cmd_ExtIO(int32_t command, void* data, int32_t* size);

// A driver must have these three, but we never call them: their signatures are the simulator's.
TOVREX_ENTRY int32_t GetHwConf();
TOVREX_ENTRY int32_t GetHWSR();
TOVREX_ENTRY double GetHWLO(int32_t stream);
}

}  // namespace tovrex
