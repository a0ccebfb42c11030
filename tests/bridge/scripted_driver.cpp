/*
 * Implements the driver's entries over one shared Script: each entry logs its call and arguments,
 * then gives the scripted answer. Tests set the answers before a start and compare the log
 * afterwards. Several entries also overwrite what they are handed, so that a bridge relying on
 * untouched or uncleared memory shows up in the log or under the sanitizer.
 */
#include "tests/bridge/scripted_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tovrex {
namespace {

Script script;

template <class... Values>
void Log(const char* format, Values... values) {
  char text[100];
  std::snprintf(text, sizeof text, format, values...);
  script.log += text + std::string(" ");
}

// Preferred over the template for a lone string, which is thus printed as it is and not taken as a
// format.
void Log(const char* text) { Log("%s", text); }

}  // namespace

Script* DriverScript() { return &script; }

void TOVREX_STDCALL SetCallbackNoGui(DriverCallback callback) {
  Log("SetCallbackNoGui");
  script.callback = callback;
}

// This entry and the next two use all the room they are promised, for the sanitizer to check.
DriverAnswer TOVREX_STDCALL InitHW(char* name, char* model, int32_t* hardwareType) {
  Log("InitHW");
  // strncpy pads with zeros, so all 16 bytes are written.
  std::strncpy(name, "name", 16);
  std::strncpy(model, "model", 16);
  *hardwareType = -1;
  return script.init;
}

DriverAnswer TOVREX_STDCALL GetHwConfInfo(int32_t configuration, int32_t* streams, void* unused,
                                          int32_t* blockSizes, char* description) {
  const char zeros[16] = {};
  // Sampled before the fills below. A buffer that was not cleared changes the log entry, and the
  // comparison with kOpenCalls fails.
  const bool cleared = !std::memcmp(unused, zeros, 16) && !description[512];
  Log(cleared ? "GetHwConfInfo(%d)" : "GetHwConfInfo(%d,uncleared)", configuration);
  std::memset(unused, '?', 16);
  // Fills the last byte too, so the text is left without a terminator.
  std::memset(description, '?', 513);
  if (script.writesCount) *streams = script.streamCount;
  // Copies every scripted size, which may be more or fewer than the stream count says.
  std::ranges::copy(script.blockSizes, blockSizes);
  // A refusal that good starts must pass over, since they expect 0 all the same.
  return kNo;
}

DriverAnswer TOVREX_STDCALL Cmd_ExtIO(int32_t command, void* data, int32_t* size) {
  if (command == 11) {
    Log("Cmd(11,size=%d)", *size);
    std::memcpy(data, &script.firmware, 2);
    *size = script.firmwareSize;
  } else if (command == 3) {
    Log("Cmd(3,size=%d)", *size);
    std::memset(data, '?', 4);
  } else {
    auto& byte = *static_cast<uint8_t*>(data);
    Log("Cmd(%d,%d,size=%d)", command, byte, *size);
    // Makes the handling of the reply visible: command 7 gets 0 with size 0, and command 70 must
    // then get 42 with size 1, as kStartCalls expects.
    byte += 42;
    *size += 1;
  }
  return script.command;
}

DriverAnswer TOVREX_STDCALL OpenHW() {
  Log("OpenHW");
  return script.open;
}

int32_t TOVREX_STDCALL GetHwConfNum() {
  Log("GetHwConfNum");
  return 0;
}

DriverAnswer TOVREX_STDCALL SetHwConf(int32_t configuration) {
  Log("SetHwConf(%d)", configuration);
  return script.setConfiguration;
}

DriverAnswer TOVREX_STDCALL StartHW(double* frequencies) {
  Log("StartHW(%g,%g,%g,%g)", frequencies[0], frequencies[1], frequencies[2], frequencies[3]);
  // Keeps the pointer, not the values, so a test can see later changes to the bridge's array.
  script.frequencies = frequencies;
  return script.start;
}

void TOVREX_STDCALL SetHWLO(int32_t stream, double frequency) {
  Log("SetHWLO(%d,%.1f)", stream, frequency);
}

void TOVREX_STDCALL StopHW() { Log("StopHW"); }
void TOVREX_STDCALL CloseHW() { Log("CloseHW"); }

// Never to be called.
int32_t TOVREX_STDCALL GetHwConf() { std::abort(); }
int32_t TOVREX_STDCALL GetHWSR() { std::abort(); }
double TOVREX_STDCALL GetHWLO(int32_t) { std::abort(); }

}  // namespace tovrex
