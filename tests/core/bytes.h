#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovrex::dsp {

using Bytes = std::vector<uint8_t>;

/// The step of the sweeps over every size and alignment. The emulator is too slow for all sizes.
inline constexpr int kSizeStep = sizeof(void*) == 4 ? 7 : 1;

/// No byte looks unwritten, and the period divides no block size.
inline Bytes CountingBytes(size_t n) {
  Bytes bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = i % 251;
  return bytes;
}

}  // namespace tovrex::dsp
