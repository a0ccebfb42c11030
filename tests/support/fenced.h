#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(start, size)
#define ASAN_UNPOISON_MEMORY_REGION(start, size)
#endif

namespace tovrex::dsp {

/// An array that starts `offset` bytes past a multiple of 64, between two fences. Writing to a
/// fence fails the test; under the address sanitizer reading one does too. Fences and unwritten
/// elements have all bits set, so a float taken from them is a NaN and spoils the result.
template <class T>
class Fenced {
 public:
  explicit Fenced(size_t size, size_t offset = 0)
      : bytes_(size * sizeof(T) + offset + 3 * kFence, kUnwritten), size_(size) {
    start_ = bytes_.data() + kFence + -reinterpret_cast<uintptr_t>(bytes_.data()) % 64 + offset;
    ASAN_POISON_MEMORY_REGION(bytes_.data(), bytes_.size());
    ASAN_UNPOISON_MEMORY_REGION(start_, size * sizeof(T));
  }

  explicit Fenced(const std::vector<T>& values, size_t offset = 0) : Fenced(values.size(), offset) {
    if (size_) std::memcpy(start_, values.data(), size_ * sizeof(T));
  }

  Fenced(const Fenced&) = delete;
  Fenced& operator=(const Fenced&) = delete;

  ~Fenced() {
    ASAN_UNPOISON_MEMORY_REGION(bytes_.data(), bytes_.size());
    if (!Unwritten(bytes_.data(), start_)) ADD_FAILURE() << "written before an array";
    if (!Unwritten(start_ + size_ * sizeof(T), bytes_.data() + bytes_.size())) {
      ADD_FAILURE() << "written past an array";
    }
  }

  T* data() const { return reinterpret_cast<T*>(start_); }
  size_t size() const { return size_; }
  T& operator[](size_t i) const { return data()[i]; }

  std::vector<T> values() const {
    std::vector<T> copy(size_);
    if (size_) std::memcpy(copy.data(), start_, size_ * sizeof(T));
    return copy;
  }

  /// Whether an array that was made without values still has none.
  bool untouched() const { return Unwritten(start_, start_ + size_ * sizeof(T)); }

 private:
  static constexpr size_t kFence = 128;
  static constexpr unsigned char kUnwritten = 0xFF;

  static bool Unwritten(const unsigned char* first, const unsigned char* last) {
    return std::all_of(first, last, [](unsigned char byte) { return byte == kUnwritten; });
  }

  std::vector<unsigned char> bytes_;
  unsigned char* start_;
  size_t size_;
};

}  // namespace tovrex::dsp
