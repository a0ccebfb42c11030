#pragma once

// Builds what the library only reads: transform records and their tables, for every level.

#include <complex>
#include <cstdint>
#include <new>
#include <vector>

#include "dsp/fft/spec.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

template <class T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlignment{64};

  T* allocate(size_t n) { return static_cast<T*>(operator new(n * sizeof(T), kAlignment)); }
  void deallocate(T* p, size_t) { operator delete(p, kAlignment); }
  bool operator==(const CacheLineAllocator&) const = default;
};

template <class T>
using AlignedVector = std::vector<T, CacheLineAllocator<T>>;

/// `k` with its low `bits` bits in reverse order.
uint32_t ReverseBits(uint32_t k, int bits);

/// The powers of e^(-2 pi i / 2^order) in double precision, exact at the quarter turns.
class Roots {
 public:
  explicit Roots(int order);
  std::complex<double> operator()(uint64_t exponent) const;

 private:
  int fineBits_;
  std::vector<std::complex<double>> coarse_, fine_;
};

/// Points in a level's split blocks.
inline size_t BlockWidth(Level level) { return level >= Level::Avx ? 8 : 4; }

std::vector<int32_t> GatherTable(Level level, int order);
std::vector<int32_t> BlockTable(int order);
std::vector<int32_t> SwapPairTable(int order);

/// The twiddles of the medium transforms and the passes.
AlignedVector<float> PassTwiddles(Level level, int order);

/// The lists of the phases and the stage of a transform of 2^order points.
std::vector<int32_t> BuildPhaseOrderList(int order);
AlignedVector<float> BuildPhaseTwiddleList(int order);
AlignedVector<float> BuildStageTwiddleList(int order);

/// A large transform has 2^rowBits rows, and joins them in bands of 2^columnBits points.
struct Cut {
  int rowBits, columnBits;
};

/// Both are 0 for an order that is not among the level's large ones.
Cut CutOf(Level level, int order);

/// An unscaled record with the tables that it points to, and the least work size that serves every
/// placement of the data.
class FftPlan {
 public:
  FftPlan(Level level, int order);
  FftPlan(const FftPlan&) = delete;
  FftPlan& operator=(const FftPlan&) = delete;

  FftSpec spec{};

 private:
  void PlanLarge(Level level, int order);

  std::vector<int32_t> bitReverseTable_;
  AlignedVector<float> twiddles_, columnTwiddles_[2];
};

}  // namespace tovrex::dsp
