/*
 * Gives the bridge a platform layer whose library is the scripted driver in the same program. It
 * hides the name a test has put in `missing`, and a wait is logged instead of slept.
 */
#include "tests/bridge/linked.h"

#include <map>

#include "platform/platform.h"

namespace tovrex::platform {

void* OpenLibrary(const char* name) {
  EXPECT_STREQ(name, "ExtIOmc_QUARN_TOVREX.dll");
  return name == LinkedTest::missing ? nullptr : DriverScript();
}

void* FindEntry(void* library, const char* name) {
  EXPECT_EQ(library, DriverScript());
#define ENTRY(function) std::pair(#function, reinterpret_cast<void*>(function))
  const std::map<std::string, void*> entries = {
      ENTRY(InitHW),           ENTRY(OpenHW),    ENTRY(GetHwConfNum), ENTRY(GetHwConfInfo),
      ENTRY(SetHwConf),        ENTRY(GetHwConf), ENTRY(StartHW),      ENTRY(StopHW),
      ENTRY(CloseHW),          ENTRY(GetHWSR),   ENTRY(SetHWLO),      ENTRY(GetHWLO),
      ENTRY(SetCallbackNoGui), ENTRY(Cmd_ExtIO)};
  // `at` throws on a name outside the table, so a lookup of an unexpected entry cannot pass
  // unnoticed.
  return name == LinkedTest::missing ? nullptr : entries.at(name);
}

void SleepMilliseconds(int32_t milliseconds) {
  DriverScript()->log += "wait(" + std::to_string(milliseconds) + ") ";
  LinkedTest::liveAtWait = LinkedTest::watched->live;
}

}  // namespace tovrex::platform
