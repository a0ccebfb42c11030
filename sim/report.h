#pragma once

#include <span>

#include "dsp/core/sample.h"

namespace tovrex::sim {

/// Prints the spectrum of one receiver's samples and its strongest carriers. `centre` is in Hz.
void PrintReport(std::span<const dsp::ComplexSample> samples, double centre, double rate);

}  // namespace tovrex::sim
