// A stand-in for the skimmer: it loads the receiver library by name and uses only its exports.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "bridge/driver_interface.h"
#include "sim/options.h"
#include "sim/receiver_library.h"
#include "sim/report.h"
#include "sim/spectrum.h"

namespace tovrex::sim {
namespace {

constexpr int kBadUsage = 2;
constexpr int32_t kProgressSteps = 40;
constexpr int32_t kPollMilliseconds = 20;
constexpr int32_t kPatienceMilliseconds = 10'000;

// Only the end of the signal is analysed. By then the tuning has gone through the filters.
constexpr int32_t kKeptSamples = 8 * kBins;

// The driver's thread fills `kept` as a ring, from when `wanted` is set until it has that many.
int32_t chunkSize;
std::atomic<int32_t> wanted, received;
ComplexSample kept[kMaxReceivers][kKeptSamples];

// The context is the number of receivers.
TOVREX_REALIGN void TOVREX_STDCALL OnSamples(int32_t receivers, ComplexSample** buffers) {
  if (received >= wanted) return;
  for (int32_t j = 0; j < receivers; ++j) {
    std::copy_n(buffers[j], chunkSize, kept[j] + received % kKeptSamples);
  }
  received += chunkSize;
}

// Waits for the samples behind a progress bar. False if the radio falls silent.
bool Receive(int32_t samples) {
  wanted = samples;
  int32_t shown = 0, seen = 0, idle = 0;
  while (seen < samples && idle < kPatienceMilliseconds) {
    std::fflush(stdout);
    platform::SleepMilliseconds(kPollMilliseconds);
    const int32_t now = received;
    idle = now == seen ? idle + kPollMilliseconds : 0;
    seen = now;
    for (; shown < int64_t{kProgressSteps} * seen / samples; ++shown) std::putchar('.');
  }
  std::printf(seen < samples ? "\n" : " done\n");
  return seen >= samples;
}

template <class... Values>
int Fail(const char* format, Values... values) {
  std::fflush(stdout);
  std::fprintf(stderr, format, values...);
  return EXIT_FAILURE;
}

int Run(const Options& options) {
  ReceiverLibrary library;
  if (!library.Load(LIBRARY_NAME)) {
    return Fail("Cannot load %s. Put it in this program's folder.\n", LIBRARY_NAME);
  }
  SdrInfo info;
  library.GetSdrInfo(&info);
  const double rate = info.sampleRates[options.rateIndex];
  std::printf("%s: %d receiver%s at %.0f samples a second\n", info.deviceName, options.receivers,
              options.receivers == 1 ? "" : "s", rate);

  chunkSize = 512 << options.rateIndex;
  RxStartInfo start = {options.receivers, options.receivers, options.rateIndex, 0, OnSamples, {}};
  if (const int32_t status = library.StartRx(&start)) {
    library.StopRx();
    return Fail("The start was refused (%d). Is the radio on, and %s in this program's folder?\n",
                status, kDriverFileName);
  }
  for (int32_t j = 0; j < options.receivers; ++j) library.SetRxFrequency(options.frequencies[j], j);
  std::printf("Listening for %g s ", options.duration);
  const bool complete = Receive(static_cast<int32_t>(options.duration * rate));
  library.StopRx();
  if (!complete) return Fail("The radio fell silent after %d samples.\n", received.load());

  for (int32_t j = 0; j < options.receivers; ++j) {
    std::printf("\nReceiver %d, tuned to %.2f kHz: %d samples\n", j, options.frequencies[j] / 1e3,
                received.load());
    std::rotate(kept[j], kept[j] + received % kKeptSamples, kept[j] + kKeptSamples);
    PrintReport(kept[j], options.frequencies[j], rate);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tovrex::sim

int main(int argc, char** argv) {
  using namespace tovrex::sim;
  Options options;
  if (!ParseOptions({argv + 1, argv + argc}, options)) return kBadUsage;
  if (!options.help) return Run(options);
  std::fputs(kUsage, stdout);
}
