/*
 * Checks what the bridge does with the driver and the heap as the radio is started, stopped,
 * restarted and refused. Most tests script the driver's answers, call Start, and compare the log
 * with the expected strings built here, in which the waits also appear. The allocator spy of the
 * fixture tells how many blocks are alive, and so whether the filter chains were made and freed at
 * the right time. Calls() empties the log, so a test that cares about one step must call it just
 * before that step.
 */
#include <array>

#include "bridge/radio.h"
#include "tests/bridge/linked.h"

namespace tovrex {
namespace {

using Lifecycle = LinkedTest;

const std::string kWait = "wait(500) ";
const std::string kGoodStart = kOpenCalls + kWait + kStartCalls;
const std::string kGoodStop = kStopCalls + kWait;

// For each of two receivers, a record and three filter states.
constexpr int kBlocksInUse = 8;

// Replaces the first occurrence; `part` must be present, or the call to `replace` throws.
std::string Replace(std::string text, const std::string& part, const std::string& by) {
  return text.replace(text.find(part), part.size(), by);
}

TEST_F(Lifecycle, TheChainsOutliveTheDriverAndTheWait) {
  EXPECT_EQ(Start(), 0);
  EXPECT_EQ(Calls(), kGoodStart);
  StopRx();
  EXPECT_EQ(Calls(), kGoodStop);
  // The count was taken inside the wait, after StopHW and CloseHW: the chains must still exist
  // then, since a late callback could use them. They are gone once StopRx returns.
  EXPECT_EQ(liveAtWait, kBlocksInUse);
  EXPECT_EQ(spy.live, 0);
  // A second stop repeats the calls to the driver and the wait, with nothing left to free.
  StopRx();
  EXPECT_EQ(Calls(), kGoodStop);
}

TEST_F(Lifecycle, ASecondStartStopsTheRadioFirstAndForgetsTheTuning) {
  // Even a start that the driver refused has to be followed by a stop when the next one comes.
  script.start = kNo;
  EXPECT_EQ(Start(), 16);
  script.start = kYes;
  for (const int32_t receivers : {2, 1}) {
    // The tuning must not survive: kStartCalls expects StartHW(0,0,0,0) after it.
    SetRxFrequency(7'000'000, 1);
    Calls();
    EXPECT_EQ(Start(Record(receivers)), 0);
    EXPECT_EQ(Calls(), kGoodStop + kGoodStart);
    // 8 blocks for two receivers, then 4 for one, so the earlier chains were freed and not merely
    // added to.
    EXPECT_EQ(spy.live, receivers * kBlocksInUse / 2);
  }
}

TEST_F(Lifecycle, ANullRecordOrCallbackLeavesARunningRadioAlone) {
  RxStartInfo deaf = Record();
  deaf.sampleCallback = nullptr;
  Start();
  Calls();
  // Both refusals come before the stop that a valid second start begins with, so the log stays
  // empty and samples still flow: 12288 / 8 = 1536.
  EXPECT_EQ(StartRx(nullptr), 16);
  EXPECT_EQ(StartRx(&deaf), 16);
  EXPECT_EQ(Calls(), "");
  Send({Signal(kBlock), Signal(kBlock)});
  EXPECT_EQ(heard[0].size(), 1536u);
}

TEST_F(Lifecycle, TheReceiverCountIsClampedInTheHostsRecord) {
  // Asking for 5 writes 2 back into the host's record. Zero and -3 stay as they are, and both
  // start the radio without chains.
  for (const auto& [asked, left, chains] : {std::array{5, 2, 2}, {0, 0, 0}, {-3, -3, 0}}) {
    RxStartInfo record = Record(asked);
    EXPECT_EQ(StartRx(&record), 0);
    EXPECT_EQ(record.receiverCount, left);
    EXPECT_EQ(spy.live, chains * kBlocksInUse / 2);
    // With no chains, the callback still has to cope with a full block.
    Send({Signal(kBlock), Signal(kBlock)});
  }
}

TEST_F(Lifecycle, AMissingDriverOrEntryEndsAllCallsToIt) {
  Start();
  StopRx();
  Calls();
  // BindDriver's code tells the place of what is missing in this list: -1 for the file, -2 for
  // InitHW, down to -15 for Cmd_ExtIO.
  int32_t code = 0;
  for (const char* name : {kDriverFileName, "InitHW", "OpenHW", "GetHwConfNum", "GetHwConfInfo",
                           "SetHwConf", "GetHwConf", "StartHW", "StopHW", "CloseHW", "GetHWSR",
                           "SetHWLO", "GetHWLO", "SetCallbackNoGui", "Cmd_ExtIO"}) {
    missing = name;
    EXPECT_EQ(Start(), 16) << name;
    EXPECT_EQ(bridge::BindDriver(), --code) << name;
    SetRxFrequency(1, 0);
  }
  // Failed starts may leave chains behind but must not pile them up.
  EXPECT_LE(spy.live, kBlocksInUse);
  StopRx();
  // The single wait comes from the StopRx above. The failed starts and the tuning wrote nothing,
  // and the stop itself skips StopHW and CloseHW.
  EXPECT_EQ(Calls(), kWait);
}

TEST_F(Lifecycle, OnlyARefusedStartHWIsReported) {
  // When OpenHW does not answer exactly 1 in its low byte, the model is asked for with command 3
  // instead of the firmware with command 11. SetHwConf and StartHW take any low byte but 0 as a
  // yes: 2 still brings the wait, and 0x80 starts.
  const std::string unopened = Replace(kGoodStart, "Cmd(11", "Cmd(3");
  const struct {
    DriverAnswer Script::*entry;
    DriverAnswer answer;
    int32_t result;
    std::string calls;
  } cases[] = {{&Script::init, kNo, 0, kGoodStart},
               {&Script::open, kNo, 0, unopened},
               {&Script::open, 2, 0, unopened},
               {&Script::command, kNo, 0, kGoodStart},
               {&Script::setConfiguration, kNo, 0, kOpenCalls + kStartCalls},
               {&Script::setConfiguration, 2, 0, kGoodStart},
               {&Script::start, kNo, 16, kGoodStart},
               {&Script::start, 0x80, 0, kGoodStart}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    script = {};
    script.*c.entry = c.answer;
    EXPECT_EQ(Start(), c.result);
    StopRx();
    EXPECT_EQ(Calls(), c.calls + kGoodStop);
  }
}

// Refusals come in two kinds. A count outside 0 to 4, or a counted size that is negative or above
// 393216, keeps StartHW from being called. A total of 12287 or 393217 also gives 16, but the radio
// does start. Sizes beyond the count are ignored, as in the case with INT32_MAX.
TEST_F(Lifecycle, TheStreamsAreCheckedBeforeTheRadioStarts) {
  const struct {
    int32_t count;
    std::vector<int32_t> sizes;
    int32_t result;
    bool starts;
  } cases[] = {{2, {6144, 6144}, 0, true},
               {2, {6144, 6143}, 16, true},
               {4, {98304, 98304, 98304, 98304}, 0, true},
               {2, {393216, 1}, 16, true},
               {1, {12288, -1, INT32_MAX}, 0, true},
               {2, {}, 16, true},
               {0, {12288}, 16, true},
               {-1, {12288}, 16, false},
               {5, {4096, 4096, 4096, 4096}, 16, false},
               {2, {16384, -1}, 16, false},
               {2, {12288, 393217}, 16, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    script.streamCount = c.count;
    script.blockSizes = c.sizes;
    EXPECT_EQ(Start(), c.result);
    // The null buffer would crash a callback that still tried to read streams.
    if (!c.starts) script.callback(0, 0, 0, nullptr);
    EXPECT_TRUE(heard[0].empty());
    StopRx();
    EXPECT_EQ(Calls(), (c.starts ? kGoodStart : kOpenCalls + kWait) + kGoodStop);
  }

  script = {};
  Start();
  // The driver now leaves the stream count unwritten. If the 2 of the start before remained in
  // force, the callback below would read two streams from null.
  script.writesCount = false;
  script.start = kNo;
  EXPECT_EQ(Start(), 16) << "two failures are still 16";
  script.callback(0, 0, 0, nullptr);
  EXPECT_TRUE(heard[0].empty());
}

// The low byte comes first and both are signed: 0x7B0C reads 12.123, and 0x80FF reads -1.-128. A
// size other than 2 or a refusal keeps the model text that InitHW gave.
TEST_F(Lifecycle, TheFirmwareVersionIsTwoSignedNumbers) {
  const struct {
    uint16_t word;
    int32_t size;
    DriverAnswer answer;
    std::string text;
  } cases[] = {{0x0201, 2, kYes, "1.2"},
               {0x7B0C, 2, 2, "12.123"},
               {0x80FF, 2, kYes, "-1.-128"},
               {0x0201, 3, kYes, "model"},
               {0x0201, 2, kNo, "model"}};
  for (const auto& c : cases) {
    script.firmware = c.word;
    script.firmwareSize = c.size;
    script.command = c.answer;
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(bridge::driverModel, c.text);
    EXPECT_EQ(bridge::ReadFirmwareVersion(), c.text == "model" ? -1 : 0);
  }
}

TEST_F(Lifecycle, AnyFailedAllocationRefusesTheStartAndLeaksNothing) {
  Start();
  StopRx();
  Calls();
  ASSERT_GE(spy.requests, kBlocksInUse);
  // The start above showed how many requests one start makes. Each round refuses the next one in
  // turn, counted from the requests made so far.
  for (int refused = 1, last = spy.requests; refused <= last; ++refused) {
    spy.Refuse(spy.requests + refused);
    EXPECT_EQ(Start(), 16) << refused;
    EXPECT_EQ(spy.live, 0) << refused;
  }
  // Memory is obtained before the driver is first called, so a refused start leaves no trace in
  // the log.
  EXPECT_EQ(Calls(), "");
}

TEST_F(Lifecycle, TwoReceiversTakeUnderAMebibyteAndNoneOfItWhileStreaming) {
  for (const int32_t rateIndex : {0, 1, 2}) {
    spy.totalSize = 0;
    Start(Record(2, rateIndex));
    EXPECT_LT(spy.totalSize, 1u << 20);
    const int requests = spy.requests;
    Send({Signal(kBlock), Signal(kBlock)});
    // Shows that samples went all the way through, or the unchanged count of requests would prove
    // nothing.
    EXPECT_FALSE(heard[1].empty());
    EXPECT_EQ(spy.requests, requests);
  }
}

}  // namespace
}  // namespace tovrex
