#pragma once

// A driver that answers as it is told and writes down every call. It has no thread: the test calls
// `callback` itself.

#include <string>
#include <vector>

#include "bridge/driver_interface.h"

namespace tovrex {

/// Answers with misleading upper bytes.
inline constexpr DriverAnswer kYes = -0xFF, kNo = 0x7F00;

struct Script {
  DriverAnswer init = kYes, open = kYes, setConfiguration = kYes, start = kYes, command = kYes;
  bool writesCount = true;
  int32_t streamCount = 2;
  std::vector<int32_t> blockSizes = {12288, 12288};
  uint16_t firmware = 0x0201;
  int32_t firmwareSize = 2;

  std::string log;
  DriverCallback callback = nullptr;
  const double* frequencies = nullptr;
};

extern "C" TOVREX_EXPORT Script* DriverScript();

}  // namespace tovrex
