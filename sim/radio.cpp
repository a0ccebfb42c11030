// A driver library without a radio. Its own thread sends two streams in real time, each with noise
// and with those of a few steady carriers that lie in the band it is tuned to.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <random>
#include <span>
#include <thread>
#include <vector>

#include "bridge/driver_interface.h"

namespace tovrex {
namespace {

constexpr int32_t kStreams = 2;
constexpr int32_t kSamplesPerCallback = 8192;
constexpr uint8_t kFirmware[] = {1, 12};
constexpr float kNoisePeak = 8e-4f;

struct Carrier {
  double frequency;  // Hz
  double level;      // dB of full scale
};

constexpr Carrier kCarriers[] = {{7'012'000, -20},  {7'023'500, -35},  {7'031'250, -50},
                                 {14'007'500, -45}, {14'018'000, -60}, {14'027'000, -25}};

// StartHW refuses while this is null. The sender thread reads it without a lock, so it must be set
// before the start.
DriverCallback deliver;
// Atomic because SetHWLO may retune a stream while the sender reads it.
std::atomic<double> tuning[kStreams];
std::jthread sender;

// Adds a carrier to the samples that follow the first `sent` of a stream.
void AddCarrier(const Carrier& carrier, double centre, double sent, std::span<ComplexSample> out) {
  const double cycles = (carrier.frequency - centre) / kStreamRate;
  // A carrier half the rate or more from the centre lies outside the band and would fold back into
  // it.
  if (std::abs(cycles) >= 0.5) return;
  const double angle = 2 * std::numbers::pi * cycles;
  const std::complex<double> step = std::polar(1.0, angle);
  // A level of -20 dB gives an amplitude of 0.1. The phase counts from the stream's first sample,
  // so blocks join without a jump, and the rounding error of the repeated product starts afresh
  // with each block.
  std::complex<double> value = std::polar(std::pow(10, carrier.level / 20), angle * sent);
  for (ComplexSample& sample : out) {
    sample.re += static_cast<float>(value.real());
    sample.im += static_cast<float>(value.imag());
    value *= step;
  }
}

void Send(const std::stop_token& stop) {
  std::vector<ComplexSample> buffer(kStreams * kSamplesPerCallback);
  std::mt19937 bits;
  // The 32 random bits, read as signed, scale to within kNoisePeak either way. The generator keeps
  // its default seed, so each start repeats the same noise.
  const auto noise = [&] { return static_cast<int32_t>(bits()) * (kNoisePeak * 0x1p-31f); };
  const auto start = std::chrono::steady_clock::now();
  for (double sent = 0; !stop.stop_requested(); sent += kSamplesPerCallback) {
    // Each deadline counts from the start, not from the last block, so delays do not add up; a
    // late thread catches up without sleeping.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(sent / kStreamRate));
    for (ComplexSample& sample : buffer) sample = {noise(), noise()};
    for (size_t i = 0; i < kStreams; ++i) {
      const auto stream = std::span(buffer).subspan(i * kSamplesPerCallback, kSamplesPerCallback);
      for (const Carrier& carrier : kCarriers) AddCarrier(carrier, tuning[i], sent, stream);
    }
    deliver(0, 0, 0, buffer.data());
  }
}

bool IsStream(int32_t stream) { return stream >= 0 && stream < kStreams; }

}  // namespace

DriverAnswer TOVREX_STDCALL InitHW(char* name, char* model, int32_t* hardwareType) {
  // strncpy fills the rest of the kNameSize characters with zeros, so the caller's buffer must
  // hold them all.
  std::strncpy(name, "Simulated radio", kNameSize);
  std::strncpy(model, "TOVREX", kNameSize);
  *hardwareType = 0;
  return true;
}

DriverAnswer TOVREX_STDCALL GetHwConfInfo(int32_t configuration, int32_t* streams, void*,
                                          int32_t* blockSizes, char* description) {
  if (configuration != kConfiguration) return false;
  *streams = kStreams;
  std::fill_n(blockSizes, kStreams, kSamplesPerCallback);
  std::strncpy(description, "Carriers over noise", kDescriptionSize);
  return true;
}

DriverAnswer TOVREX_STDCALL Cmd_ExtIO(int32_t command, void* data, int32_t* size) {
  if (command == kQueryFirmware) {
    std::memcpy(data, kFirmware, sizeof kFirmware);
    *size = sizeof kFirmware;
  }
  return true;
}

DriverAnswer TOVREX_STDCALL StartHW(double* frequencies) {
  // A joinable sender means that the radio is running, so a second start is refused until StopHW.
  if (!deliver || sender.joinable()) return false;
  // This precedes the thread, so that the first block is already tuned.
  std::copy_n(frequencies, kStreams, tuning);
  sender = std::jthread(Send);
  return true;
}

void TOVREX_STDCALL SetHWLO(int32_t stream, double frequency) {
  if (IsStream(stream)) tuning[stream] = frequency;
}

double TOVREX_STDCALL GetHWLO(int32_t stream) { return IsStream(stream) ? +tuning[stream] : 0; }
void TOVREX_STDCALL SetCallbackNoGui(DriverCallback callback) { deliver = callback; }
DriverAnswer TOVREX_STDCALL OpenHW() { return true; }
int32_t TOVREX_STDCALL GetHwConfNum() { return kConfiguration + 1; }
int32_t TOVREX_STDCALL GetHwConf() { return kConfiguration; }
DriverAnswer TOVREX_STDCALL SetHwConf(int32_t wanted) { return wanted == kConfiguration; }
int32_t TOVREX_STDCALL GetHWSR() { return static_cast<int32_t>(kStreamRate); }
// The thread notices the stop only between blocks, so this can wait out a sleep and a callback.
// The callback must not call it, since a thread cannot join itself.
void TOVREX_STDCALL StopHW() { sender = {}; }  // which stops and joins the thread
void TOVREX_STDCALL CloseHW() {}

}  // namespace tovrex
