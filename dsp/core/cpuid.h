#pragma once

// The vocabulary of the identification instruction, for the probes.

#include <cstdint>

#include "dsp/core/processor.h"

namespace tovrex::dsp {

enum CpuidLeaf : uint32_t {
  kVendorLeaf = 0,
  kFeatureLeaf = 1,
  kDescriptorLeaf = 2,
  kCacheLeaf = 4,
  kMaxExtendedLeaf = 0x80000000,
  kExtendedFeatureLeaf = 0x80000001,
};

inline CpuidWords Identify(CpuidLeaf leaf, uint32_t subLeaf = 0) {
  return ProcessorTable.identify(leaf, subLeaf);
}

/// Bits `high` down to `low` of a word.
constexpr uint32_t Bits(uint32_t word, int high, int low) {
  return word << (31 - high) >> (31 - high + low);
}

constexpr bool Bit(uint32_t word, int number) { return Bits(word, number, number); }

}  // namespace tovrex::dsp
