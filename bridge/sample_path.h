#pragma once

// From the driver's callback to the host's. Nothing is locked: the host's thread sets everything up
// before the radio starts, and touches it again only after the radio has stopped.

#include <cstdint>

#include "bridge/decimator.h"
#include "bridge/driver_interface.h"

namespace tovrex::bridge {

inline constexpr int32_t kAccumulatorSize = 32 * kBlockSize;

/// The layout of the driver's buffer: 0 to `kMaxStreams` streams of 0 to `kAccumulatorSize`
/// samples.
inline int32_t streamCount;
inline int32_t streamBlockSizes[kMaxStreams];

/// The samples that wait in each stream's accumulator.
inline int32_t streamCounts[kMaxStreams];

/// Clears the buffers that the host reads and the receivers' frequencies, and sets the scale.
void ResetHandoffBuffers();

/// The `DriverCallback`. Receiver j listens to stream j, and stream 0 sets the pace: whenever it
/// has a whole block, a shorter stream is filled up with silence and a longer one loses its
/// surplus. Never allocates.
TOVREX_REALIGN void OnDriverSamples(int32_t, int32_t, int32_t, const ComplexSample* samples);

}  // namespace tovrex::bridge
