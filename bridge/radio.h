#pragma once

// Every call that we make into the radio's driver library. All run on the host's thread.

#include <cstdint>

#include "bridge/driver_interface.h"

namespace tovrex::bridge {

/// The driver's texts. `ReadFirmwareVersion` writes over the model.
inline char driverName[kNameSize];
inline char driverModel[kNameSize];

/// Whether `OpenRadio` has run since the last `CloseRadio`, whatever the driver answered.
inline bool radioOpened;

/// Loads the driver and looks up its fourteen entries. Returns 0, -1 if it cannot be loaded, or
/// -(k + 1) if the k-th entry is missing.
int32_t BindDriver();

// The steps of a start, in their order. They need a bound driver.

/// Registers the sample callback, then initialises and opens the radio. A refusal stops nothing.
void OpenRadio();

/// Puts the version, such as "1.12", in `driverModel` and returns 0, or returns -1.
int32_t ReadFirmwareVersion();

/// Reads the streams' layout and selects the configuration. If the accumulators could not hold the
/// streams, it returns false and leaves the sample path with none.
bool ConfigureRadio();

/// Starts the radio with empty accumulators. Returns `kStartFailed` if the driver refuses or its
/// callbacks are too small or too large in total (it streams all the same), otherwise 0.
int32_t StartStream();

// These two leave out the driver's calls unless the last `BindDriver` succeeded.

void TuneRadio(int32_t receiver, double frequency);

/// Stops and closes the radio, then waits for the driver's thread to leave the sample path.
void CloseRadio();

}  // namespace tovrex::bridge
