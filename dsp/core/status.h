#pragma once

#include <cstdint>

namespace tovrex::dsp {

/// What a checking routine reports. When a check fails, nothing has been written.
enum Status : int32_t {
  kOk = 0,
  kBadSize = -6,  ///< a count, a length or a relative frequency
  kNullPointer = -8,
  kOutOfMemory = -9,  ///< also a size that would overflow
  kWrongKind = -17,   ///< a filter state or transform record
  kBadTapCount = -26,
  kBadFactorPhase = -28,
  kBadFactor = -29,
  kBadTonePhase = -44,
  kBadToneFrequency = -45,
  kBadToneMagnitude = -46,
  kProcessorNotSupported = 36,
  kCacheSizeUnknown = 37,
};

}  // namespace tovrex::dsp
