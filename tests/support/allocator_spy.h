#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "dsp/core/allocation.h"

namespace tovrex::dsp {

/// Watches the signal core's allocations while it lives, and fails the test if any is left over.
class AllocatorSpy {
 public:
  /// Refuses the request with that number, counted from 1.
  explicit AllocatorSpy(int refused = 0) : refused_(refused) {
    active_ = this;
    AllocatorTable.allocate = Allocate;
    AllocatorTable.release = Release;
  }

  ~AllocatorSpy() {
    AllocatorTable = saved_;
    EXPECT_EQ(live, 0) << "blocks were not given back";
  }

  void Refuse(int request) { refused_ = request; }

  int requests = 0;
  int live = 0;
  size_t lastSize = 0;
  size_t totalSize = 0;

 private:
  static void* Allocate(size_t bytes) {
    active_->lastSize = bytes;
    active_->totalSize += bytes;
    void* block = ++active_->requests == active_->refused_ ? nullptr : std::malloc(bytes);
    active_->live += block != nullptr;
    return block;
  }

  static void Release(void* block) {
    --active_->live;
    std::free(block);
  }

  static inline AllocatorSpy* active_;
  const Allocator saved_ = AllocatorTable;
  int refused_;
};

}  // namespace tovrex::dsp
