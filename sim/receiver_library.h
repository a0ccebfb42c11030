#pragma once

#include "bridge/host_interface.h"
#include "platform/platform.h"

namespace tovrex::sim {

/// The six exports of a receiver library, found as a host finds them.
struct ReceiverLibrary {
  /// False if the library cannot be loaded or lacks an export.
  bool Load(const char* fileName) {
    void* library = platform::OpenLibrary(fileName);
    const auto bind = [&](const char* name, auto& entry) {
      return platform::BindEntry(library, name, entry);
    };
    return library && bind("GetSdrInfo", GetSdrInfo) && bind("StartRx", StartRx) &&
           bind("StopRx", StopRx) && bind("SetRxFrequency", SetRxFrequency) &&
           bind("SetCtrlBits", SetCtrlBits) && bind("ReadPort", ReadPort);
  }

  decltype(&tovrex::GetSdrInfo) GetSdrInfo;
  decltype(&tovrex::StartRx) StartRx;
  decltype(&tovrex::StopRx) StopRx;
  decltype(&tovrex::SetRxFrequency) SetRxFrequency;
  decltype(&tovrex::SetCtrlBits) SetCtrlBits;
  decltype(&tovrex::ReadPort) ReadPort;
};

}  // namespace tovrex::sim
