#pragma once

#include <cstring>
#include <map>
#include <utility>

#include "dsp/core/cache_size.h"
#include "dsp/core/processor.h"

namespace tovrex::dsp {

/// Stands in for the processor while it lives. What is not among its answers reads as zero.
class FakeProcessor {
 public:
  explicit FakeProcessor(uint32_t maxLeaf, const char* vendor = "GenuineIntel") {
    CpuidWords& words = Leaf(0);
    words.eax = maxLeaf;
    std::memcpy(&words.ebx, vendor, 4);
    std::memcpy(&words.edx, vendor + 4, 4);
    std::memcpy(&words.ecx, vendor + 8, 4);
    active_ = this;
    ProcessorTable = {[] { return active_->canIdentify; }, Identify,
                      [] { return active_->enabledStates; }, EndStreaming};
    Forget();
  }

  ~FakeProcessor() {
    ProcessorTable = real_;
    Forget();
  }

  CpuidWords& Leaf(uint32_t leaf, uint32_t subLeaf = 0) { return answers_[{leaf, subLeaf}]; }

  /// How many streaming runs have ended since the last call.
  int TakeStreamingRuns() { return std::exchange(streamingRuns_, 0); }

  bool canIdentify = true;
  uint32_t enabledStates = 0;
  int questions = 0;

 private:
  static CpuidWords Identify(uint32_t leaf, uint32_t subLeaf) {
    ++active_->questions;
    return active_->Leaf(leaf, subLeaf);
  }

  static void EndStreaming() {
    ++active_->streamingRuns_;
    active_->real_.endStreaming();
  }

  static void Forget() {
    cacheAnswers.inlineSize = CacheAnswers::kNotProbed;
    cacheAnswers.query = {CacheAnswers::kNotProbed, 0};
  }

  static inline FakeProcessor* active_;
  const ProcessorEntries real_ = ProcessorTable;
  std::map<std::pair<uint32_t, uint32_t>, CpuidWords> answers_;
  int streamingRuns_ = 0;
};

inline constexpr int32_t KiB = 1 << 10, MiB = 1 << 20;

/// Descriptor bytes of leaf 2.
enum Cache : uint32_t { kNoCache = 0, kCache512K = 0x43, kCache3M = 0x48 };

struct ProcessorWithCache : FakeProcessor {
  explicit ProcessorWithCache(Cache cache, const char* vendor = "GenuineIntel")
      : FakeProcessor(2, vendor) {
    Leaf(2) = {1, cache, 0, 0};
  }
};

}  // namespace tovrex::dsp
