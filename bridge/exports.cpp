/*
 * Carries out the host's calls by putting the steps of the radio, the filters and the sample path
 * in order. A start copies the host's settings and builds the filters, then binds, opens,
 * configures and starts the driver. A stop closes the radio before it frees the filters. The order
 * matters because the driver's thread uses the settings and filters while it streams.
 */
#include <algorithm>
#include <cstdio>

#include "bridge/decimator.h"
#include "bridge/host_interface.h"
#include "bridge/radio.h"
#include "bridge/sample_path.h"
#include "bridge/settings.h"

namespace tovrex {

using namespace bridge;

namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

void CopyStartRecord(RxStartInfo& info) {
  if (info.receiverCount > kMaxReceivers) info.receiverCount = kMaxReceivers;
  hostSettings = info;
  // An index of 257 counts as 1, for example.
  hostSettings.rateIndex = static_cast<uint8_t>(info.rateIndex);
}

}  // namespace

int32_t TOVREX_STDCALL GetSdrInfo(SdrInfo* info) {
  if (!info) return 0;
  static char deviceName[64];
  info->deviceName = deviceName;
  info->maxReceivers = kMaxReceivers;
  std::ranges::transform(kOutputFormats, info->sampleRates, &OutputFormat::rate);
  return std::snprintf(deviceName, sizeof deviceName, "QUARN TOVREX %d.%d", kMajorVersion,
                       kMinorVersion);
}

int32_t TOVREX_STDCALL StartRx(RxStartInfo* info) {
  if (!info || !info->sampleCallback) return kStartFailed;
  // Must precede the lines below, which change what a running stream reads.
  if (radioOpened) StopRx();
  CopyStartRecord(*info);
  ResetHandoffBuffers();
  if (!CreateDecimators(hostSettings.rateIndex) || BindDriver() != 0) return kStartFailed;
  OpenRadio();
  return ConfigureRadio() ? StartStream() : kStartFailed;
}

void TOVREX_STDCALL StopRx() {
  // The radio goes first, since its callbacks filter through the chains that are freed next.
  CloseRadio();
  FreeDecimators();
}

void TOVREX_STDCALL SetRxFrequency(int32_t frequency, int32_t receiver) {
  if (receiver < 0 || receiver >= kMaxReceivers) return;
  receiverFrequencies[receiver] = frequency;
  TuneRadio(receiver, frequency);
}

void TOVREX_STDCALL SetCtrlBits(int32_t) {}

int32_t TOVREX_STDCALL ReadPort(int32_t) { return 0; }

#ifdef _WIN32
// Loading starts nothing and unloading releases nothing.
extern "C" int TOVREX_STDCALL DllMain(void*, unsigned long, void*) { return 1; }
#endif

}  // namespace tovrex
