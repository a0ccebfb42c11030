#pragma once

// What the host has asked for. Only the host's thread writes here.

#include "bridge/driver_interface.h"
#include "bridge/host_interface.h"

namespace tovrex::bridge {

/// The record of the last start, with the receiver count clamped and the rate index cut to a byte.
inline RxStartInfo hostSettings;

/// In Hz. The driver holds this array's address while the radio runs.
inline double receiverFrequencies[kMaxStreams];

}  // namespace tovrex::bridge
