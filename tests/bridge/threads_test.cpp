// The built library under the simulated radio's own thread, for the thread sanitizer above all.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "sim/receiver_library.h"

namespace tovrex {
namespace {

// Relaxed, so that the test itself orders nothing between the two threads.
std::atomic<int32_t> lastContext;
float loudest;

TOVREX_REALIGN void TOVREX_STDCALL Listen(int32_t context, ComplexSample** buffers) {
  for (int i = 0; i < 512; ++i) loudest = std::max(loudest, buffers[1][i].re);
  lastContext.store(context, std::memory_order_relaxed);
}

TEST(Threads, StartStreamRetuneRestartAndStop) {
  sim::ReceiverLibrary rx;
  ASSERT_TRUE(platform::OpenLibrary(DRIVER_PATH) && rx.Load(LIBRARY_PATH));
  for (const int32_t run : {1, 2}) {
    RxStartInfo record = {run, 2, run - 1, 0, Listen, {}};
    ASSERT_EQ(rx.StartRx(&record), 0);
    for (int32_t callbacks = 0; callbacks < 8;) {
      rx.SetRxFrequency(7'012'000 + callbacks, 1);
      platform::SleepMilliseconds(10);
      callbacks += lastContext.exchange(0, std::memory_order_relaxed) == run;
    }
  }
  rx.StopRx();
  EXPECT_NEAR(loudest / 0x1p31, 0.13, 0.05) << "a carrier of 0.1, its neighbours and the clicks";
}

}  // namespace
}  // namespace tovrex
