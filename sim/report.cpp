/*
 * Prints one receiver's spectrum as a bar chart over a frequency axis, then its strongest
 * carriers. PrintReport computes the spectrum once, for both the chart and the carrier search. The
 * axis is indented as far as the row labels reach, so that its ticks stand under their columns.
 */
#include "sim/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "sim/spectrum.h"

namespace tovrex::sim {
namespace {

constexpr size_t kColumns = 64;
constexpr size_t kColumnsPerTick = 16;
constexpr int kTopLevel = -20, kBottomLevel = -100, kLevelStep = 10;  // dB of full scale
constexpr size_t kCarriersShown = 3;

double Decibels(double power) { return 10 * std::log10(power); }

// A column shows the highest bin around its frequency, to half a row.
void PrintBars(const std::vector<double>& spectrum) {
  std::vector<double> columns(kColumns + 1);
  for (size_t k = 0; k < kBins; ++k) {
    // Rounds to the nearest of 65 columns, 32 bins apart: bins 16 to 47 go to column 1, and the
    // two edge columns get 16 bins each.
    double& column = columns[(k * kColumns + kBins / 2) / kBins];
    column = std::max(column, spectrum[k]);
  }
  for (int level = kTopLevel; level >= kBottomLevel; level -= kLevelStep) {
    std::string row;
    for (const double power : columns) {
      const double height = (Decibels(power) - level) / kLevelStep;
      // In the row for -50 dB, -52 gives a height of -0.2 and a full mark, -55 a dot and -58 a
      // blank. Zero power is minus infinity and stays blank.
      row += height > -0.25 ? '#' : height > -0.75 ? '.' : ' ';
    }
    // In a blank row the search gives npos, which wraps to 0 here, so the whole row goes.
    row.erase(row.find_last_not_of(' ') + 1);
    std::printf("%5d %s |%s\n", level, level == kTopLevel ? "dB" : "  ", row.c_str());
  }
}

void PrintAxis(double centre, double rate) {
  std::printf("%10s", "");
  for (size_t i = 0; i <= kColumns; ++i) std::putchar(i % kColumnsPerTick ? '-' : '+');
  std::printf("\n");
  for (size_t i = 0; i <= kColumns; i += kColumnsPerTick) {
    // The first tick is the 11th character; ending its label at the 14th roughly centres it.
    const int width = i ? kColumnsPerTick : 14;
    std::printf("%*.1f", width, (centre + rate * i / kColumns - rate / 2) / 1000);
  }
  std::printf(" kHz\n");
}

}  // namespace

void PrintReport(std::span<const dsp::ComplexSample> samples, double centre, double rate) {
  const std::vector<double> spectrum = PowerSpectrum(samples);
  PrintBars(spectrum);
  PrintAxis(centre, rate);

  std::vector<Peak> carriers = FindCarriers(spectrum);
  // The peaks come strongest first, so this drops the weakest.
  carriers.resize(std::min(carriers.size(), kCarriersShown));
  if (carriers.empty()) std::printf("  no carrier above the noise\n");
  for (const Peak& carrier : carriers) {
    std::printf("  carrier at %8.2f kHz  %5.1f dB\n", (centre + carrier.offset * rate) / 1000,
                Decibels(carrier.power));
  }
}

}  // namespace tovrex::sim
