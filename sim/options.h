#pragma once

#include <cstdint>
#include <span>

#include "bridge/host_interface.h"

namespace tovrex::sim {

/// The stand-in host's command line.
struct Options {
  bool help = false;
  int32_t rateIndex = 0;
  int32_t receivers = kMaxReceivers;
  int32_t frequencies[kMaxReceivers] = {7'020'000, 14'020'000};
  double duration = 2;
};

inline constexpr char kUsage[] =
    R"(Usage: tovrex_host [OPTION...]
Listens to the radio through the receiver library, and shows what each receiver heard.
The library and the radio's driver belong in this program's folder.

  --rate RATE          samples a second: 48000 (default), 96000 or 192000
  --receivers COUNT    1 or 2 (default)
  --frequency HZ[,HZ]  each receiver's centre, or one for both (default 7020000,14020000)
  --duration SECONDS   how much signal to take, from 0.5 to 3600 (default 2)
  --help               show this text
)";

/// Reads the arguments after the program's name. At a bad one it says why and returns false.
bool ParseOptions(std::span<char*> arguments, Options& options);

}  // namespace tovrex::sim
