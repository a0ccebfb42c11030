#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/host_interface.h"
#include "tests/bridge/scripted_driver.h"
#include "tests/support/signals.h"

namespace tovrex {

using dsp::RandomSignal;
using dsp::Signal;

inline constexpr int32_t kBlock = 12288;

/// The driver's log of a good start, on either side of the wait, and of a stop.
inline const std::string kOpenCalls =
    "SetCallbackNoGui InitHW OpenHW Cmd(11,size=0) GetHwConfNum GetHwConfInfo(7) SetHwConf(7) ";
inline const std::string kStartCalls =
    "Cmd(7,0,size=0) Cmd(70,42,size=1) Cmd(6,1,size=0) StartHW(0,0,0,0) ";
inline const std::string kStopCalls = "StopHW CloseHW ";

/// Plays the host, and the thread of the scripted driver.
class BridgeTest : public testing::Test {
 protected:
  BridgeTest() { script = {}; }

  /// A start record whose callback fills `heard` anew.
  static RxStartInfo Record(int32_t receivers = 2, int32_t rateIndex = 0, int32_t chunk = 512) {
    chunk_ = chunk;
    heard.assign(8, {});
    return {kContext, receivers, rateIndex, -1, Listen, {-1, -1, -1, -1}};
  }

  void SetStreams(const std::vector<int32_t>& sizes) {
    script.streamCount = sizes.size();
    script.blockSizes = sizes;
  }

  /// Sends the streams in as many callbacks as stream 0 fills.
  void Send(const std::vector<Signal>& streams) {
    const std::vector<int32_t>& sizes = script.blockSizes;
    for (size_t call = 0; call < streams[0].size() / sizes[0]; ++call) {
      Signal buffer;
      for (size_t i = 0; i < sizes.size(); ++i) {
        const auto first = streams[i].begin() + call * sizes[i];
        buffer.insert(buffer.end(), first, first + sizes[i]);
      }
      buffer.shrink_to_fit();
      script.callback(-1, -1, -1, buffer.data());
    }
  }

  /// The calls since the last time.
  std::string Calls() { return std::exchange(script.log, ""); }

  Script& script = *DriverScript();

  /// All that has come through each of the eight buffers.
  static inline std::vector<Signal> heard;

 private:
  static constexpr int32_t kContext = -123456789;

  TOVREX_REALIGN static void TOVREX_STDCALL Listen(int32_t context, ComplexSample** buffers) {
    EXPECT_EQ(context, kContext);
    for (size_t j = 0; j < 8; ++j) heard[j].insert(heard[j].end(), buffers[j], buffers[j] + chunk_);
  }

  static inline int32_t chunk_;
};

}  // namespace tovrex
