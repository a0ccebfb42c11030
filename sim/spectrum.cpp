#include "sim/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

namespace tovrex::sim {
namespace {

using Complex = std::complex<double>;

constexpr double kFullScale = 0x1p31;
constexpr double kAboveNoise = 30;  // 15 dB

// The window is sin^6, scaled to a mean of 1. Its skirts fall so fast that a strong carrier hides
// no weak one. It spreads a carrier over `kLobe` bins either way, whose powers add up to
// `kLobeGain` times the carrier's.
constexpr size_t kLobe = 4;
constexpr double kLobeGain = 2.31;
double Window(size_t i) { return 3.2 * std::pow(std::sin(std::numbers::pi * i / kBins), 6); }

// The Fourier transform of x[0], x[stride], ... into `out`, whose size is a power of two.
void Transform(const Complex* x, size_t stride, std::span<Complex> out) {
  const size_t half = out.size() / 2;
  if (half == 0) {
    out[0] = x[0];
    return;
  }
  Transform(x, 2 * stride, out.first(half));
  Transform(x + stride, 2 * stride, out.last(half));
  const Complex step = std::polar(1.0, -std::numbers::pi / half);
  Complex twiddle = 1;
  for (size_t k = 0; k < half; ++k, twiddle *= step) {
    const Complex odd = twiddle * out[half + k];
    out[half + k] = out[k] - odd;
    out[k] += odd;
  }
}

}  // namespace

std::vector<double> PowerSpectrum(std::span<const dsp::ComplexSample> samples) {
  const size_t segments = samples.size() / kBins;
  std::vector<double> spectrum(kBins);
  std::vector<Complex> segment(kBins), bins(kBins);
  for (; samples.size() >= kBins; samples = samples.subspan(kBins)) {
    for (size_t i = 0; i < kBins; ++i) {
      segment[i] = Complex(samples[i].re, samples[i].im) * (Window(i) / kFullScale / kBins);
    }
    Transform(segment.data(), 1, bins);
    for (size_t k = 0; k < kBins; ++k) {
      spectrum[(k + kBins / 2) % kBins] += std::norm(bins[k]) / segments;
    }
  }
  return spectrum;
}

std::vector<Peak> FindCarriers(const std::vector<double>& spectrum) {
  // The band's edges are lower than its middle, so the upper quartile stands for the noise.
  std::vector<double> sorted = spectrum;
  std::ranges::sort(sorted);
  const double threshold = kAboveNoise * sorted[kBins * 3 / 4];

  std::vector<Peak> peaks;
  for (size_t k = kLobe; k < kBins - kLobe; ++k) {
    const auto lobe = std::span(spectrum).subspan(k - kLobe, 2 * kLobe + 1);
    if (spectrum[k] <= threshold || &*std::ranges::max_element(lobe) != &spectrum[k]) continue;
    double power = 0, moment = 0;
    for (size_t i = k - kLobe; i <= k + kLobe; ++i) {
      power += spectrum[i];
      moment += spectrum[i] * i;
    }
    peaks.push_back({moment / power / kBins - 0.5, power / kLobeGain});
  }
  std::ranges::sort(peaks, std::greater(), &Peak::power);
  return peaks;
}

}  // namespace tovrex::sim
