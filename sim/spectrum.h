#pragma once

// The stand-in host's measurements. Like any host, it has no access to the library's signal core.

#include <cstddef>
#include <span>
#include <vector>

#include "dsp/core/sample.h"

namespace tovrex::sim {

inline constexpr size_t kBins = 2048;

/// The power in `kBins` bins from minus half the rate upwards, averaged over the whole segments of
/// `kBins` samples. A carrier at full scale (2^31) in the middle of a bin reads 1.
std::vector<double> PowerSpectrum(std::span<const dsp::ComplexSample> samples);

struct Peak {
  double offset;  ///< from the centre, in cycles per sample
  double power;
};

/// The carriers that stand well above the noise, strongest first.
std::vector<Peak> FindCarriers(const std::vector<double>& spectrum);

}  // namespace tovrex::sim
