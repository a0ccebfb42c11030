/*
 * Drives the radio through a table of function pointers that `BindDriver` must fill first. Opening
 * registers the sample callback, configuring records how many streams there are and how large, and
 * starting empties the accumulators before the driver's thread begins to fill them. A refusal to
 * open or to change configuration does not stop the sequence: the layout check and the start
 * decide its outcome.
 */
#include "bridge/radio.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "bridge/sample_path.h"
#include "bridge/settings.h"
#include "platform/platform.h"

namespace tovrex::bridge {
namespace {

constexpr int32_t kSettleMilliseconds = 500;

// `decltype` takes only the types of the declarations, so the pointers cannot drift apart from
// them and nothing here links against the driver.
struct {
  decltype(&tovrex::InitHW) InitHW;
  decltype(&tovrex::OpenHW) OpenHW;
  decltype(&tovrex::GetHwConfNum) GetHwConfNum;
  decltype(&tovrex::GetHwConfInfo) GetHwConfInfo;
  decltype(&tovrex::SetHwConf) SetHwConf;
  decltype(&tovrex::GetHwConf) GetHwConf;
  decltype(&tovrex::StartHW) StartHW;
  decltype(&tovrex::StopHW) StopHW;
  decltype(&tovrex::CloseHW) CloseHW;
  decltype(&tovrex::GetHWSR) GetHWSR;
  decltype(&tovrex::SetHWLO) SetHWLO;
  decltype(&tovrex::GetHWLO) GetHWLO;
  decltype(&tovrex::SetCallbackNoGui) SetCallbackNoGui;
  decltype(&tovrex::Cmd_ExtIO) Cmd_ExtIO;
} DriverEntries;

bool driverBound;

// So 0x100 is a no and 0x101 a yes.
uint8_t LowByte(DriverAnswer answer) { return static_cast<uint8_t>(answer); }

bool FitsAccumulator(int32_t size) { return size >= 0 && size <= kAccumulatorSize; }

void SendStartCommands() {
  uint8_t data = 0;
  int32_t size = 0;
  DriverEntries.Cmd_ExtIO(kFirstStartCommand, &data, &size);
  DriverEntries.Cmd_ExtIO(kSecondStartCommand, &data, &size);  // with what the first left in them
  data = 1;
  size = 0;
  DriverEntries.Cmd_ExtIO(kThirdStartCommand, &data, &size);
}

}  // namespace

int32_t BindDriver() {
  void* library = platform::OpenLibrary(kDriverFileName);
  // -1 stands for the library itself. Each look-up counts one down before it is made, and the chain
  // stops at the first that fails, so their order gives each entry its code.
  int32_t failure = -1;
  // If `OpenHW` is missing, two look-ups were made and the code is -1 - 2 = -3.
  const auto bind = [&](const char* name, auto& entry) {
    --failure;
    return platform::BindEntry(library, name, entry);
  };
  auto& to = DriverEntries;
  driverBound = library && bind("InitHW", to.InitHW) && bind("OpenHW", to.OpenHW) &&
                bind("GetHwConfNum", to.GetHwConfNum) && bind("GetHwConfInfo", to.GetHwConfInfo) &&
                bind("SetHwConf", to.SetHwConf) && bind("GetHwConf", to.GetHwConf) &&
                bind("StartHW", to.StartHW) && bind("StopHW", to.StopHW) &&
                bind("CloseHW", to.CloseHW) && bind("GetHWSR", to.GetHWSR) &&
                bind("SetHWLO", to.SetHWLO) && bind("GetHWLO", to.GetHWLO) &&
                bind("SetCallbackNoGui", to.SetCallbackNoGui) && bind("Cmd_ExtIO", to.Cmd_ExtIO);
  return driverBound ? 0 : failure;
}

void OpenRadio() {
  // Set before the driver answers, so that a later start closes the radio even if opening was
  // refused.
  radioOpened = true;
  DriverEntries.SetCallbackNoGui(OnDriverSamples);
  int32_t hardwareType = 0;
  DriverEntries.InitHW(driverName, driverModel, &hardwareType);
  // Only 1 counts as open here, while the other answers need just a nonzero low byte.
  if (LowByte(DriverEntries.OpenHW()) == 1) {
    ReadFirmwareVersion();
  } else {
    int32_t data = 0, size = 0;
    DriverEntries.Cmd_ExtIO(kQueryOpenFailure, &data, &size);
  }
}

int32_t ReadFirmwareVersion() {
  uint16_t version = 0;
  int32_t size = 0;
  const DriverAnswer answer = DriverEntries.Cmd_ExtIO(kQueryFirmware, &version, &size);
  if (!LowByte(answer) || size != sizeof version) return -1;
  // The low byte comes first: 0x0C01 reads as 1.12.
  std::snprintf(driverModel, sizeof driverModel, "%d.%d", static_cast<int8_t>(version),
                static_cast<int8_t>(version >> 8));
  return 0;
}

bool ConfigureRadio() {
  int32_t count = 0, unused[4] = {}, sizes[kMaxStreams] = {};
  char description[kDescriptionSize] = {};
  DriverEntries.GetHwConfNum();
  DriverEntries.GetHwConfInfo(kConfiguration, &count, unused, sizes, description);
  // The count is tested first, since `sizes` has room for only four entries.
  const bool fits =
      count >= 0 && count <= kMaxStreams && std::all_of(sizes, sizes + count, FitsAccumulator);
  streamCount = fits ? count : 0;
  for (int32_t i = 0; i < kMaxStreams; ++i) streamBlockSizes[i] = i < streamCount ? sizes[i] : 0;

  if (LowByte(DriverEntries.SetHwConf(kConfiguration))) {
    platform::SleepMilliseconds(kSettleMilliseconds);
  }
  return fits;
}

int32_t StartStream() {
  // Done before the start, since callbacks may come as soon as the radio streams.
  std::ranges::fill(streamCounts, 0);
  // Two streams of 6144 samples just reach the least total, 12288.
  const int32_t total = std::accumulate(streamBlockSizes, streamBlockSizes + streamCount, 0);
  SendStartCommands();
  const bool started = LowByte(DriverEntries.StartHW(receiverFrequencies));
  return started && total >= kBlockSize && total <= kAccumulatorSize ? 0 : kStartFailed;
}

void TuneRadio(int32_t receiver, double frequency) {
  // Until a driver has been bound, the pointer may be null.
  if (driverBound) DriverEntries.SetHWLO(receiver, frequency);
}

void CloseRadio() {
  if (driverBound) {
    DriverEntries.StopHW();
    DriverEntries.CloseHW();
  }
  radioOpened = false;
  // Runs even without a driver, so a stop takes the half second in either case.
  platform::SleepMilliseconds(kSettleMilliseconds);
}

}  // namespace tovrex::bridge
