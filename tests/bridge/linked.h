#pragma once

// For tests that link the bridge's objects, over a platform layer that does not really wait.

#include <string>

#include "tests/bridge/fixture.h"
#include "tests/support/allocator_spy.h"

namespace tovrex {

class LinkedTest : public BridgeTest {
 public:
  /// A file or an entry that the platform layer does not find.
  static inline std::string missing;

  /// The heap blocks in use during the last wait. The wait itself goes in the driver's log.
  static inline int liveAtWait;
  static inline const dsp::AllocatorSpy* watched;

 protected:
  LinkedTest() {
    missing.clear();
    watched = &spy;
  }

  ~LinkedTest() override { StopRx(); }

  static int32_t Start(RxStartInfo record = Record()) { return StartRx(&record); }

  dsp::AllocatorSpy spy;
};

}  // namespace tovrex
