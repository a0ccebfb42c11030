#include <cmath>

#include "dsp/design/window_cores.h"
#include "dsp/design/window_walk.h"

namespace tovrex::dsp {
namespace {

// The Bartlett lengths from which four weights a step pay, and from which aligning the front does.
constexpr int32_t kShortestByFours = 19;
constexpr int32_t kShortestAligned = 225;

/// All but the `skipped` outermost taps at each end, in place.
Ends<double> Inner(double* taps, int32_t n, size_t skipped) {
  double* first = taps + skipped;
  double* last = taps + n - 1 - skipped;
  return {first, last, first, last};
}

/// Weighs positions `begin` <= k < `end` by k * step. The product does not depend on `V`.
template <class V>
void Ramp(double* taps, int32_t n, size_t begin, size_t end) {
  V k{};
  for (size_t lane = 0; lane < kLanes<V>; ++lane) k[lane] = static_cast<double>(begin + lane);
  Walk(Inner(taps, n, begin), end - begin, [k, step = 2.0 / (n - 1)]() mutable {
    const V weights = k * step;
    k += static_cast<double>(kLanes<V>);
    return weights;
  });
}

}  // namespace

template <Level>
void BartlettCoreWide(double* taps, int32_t n) {
  taps[0] = taps[n - 1] = 0;
  const size_t half = n / 2;
  if (n < kShortestByFours) return Ramp<Double2>(taps, n, 1, half);

  size_t begin = 1;
  if (n >= kShortestAligned) {
    begin += BytesToBoundary(taps + 1, sizeof(Double4)) / sizeof(double);
    Ramp<Double2>(taps, n, 1, begin);
  }
  Ramp<Double4>(taps, n, begin, half);
}

template <Level>
void BlackmanCoreWide(double* taps, int32_t n, double alpha) {
  if (n == 3) {
    taps[0] = taps[2] = 0;
    return;
  }
  const double angle = kTwoPi / (n - 1);
  const double c = std::cos(angle);
  // 0.5 cos(kt) for k = 0 to 3.
  const CosineChain<Double2> cosines{Double2{0.5, 0.5 * c},
                                     Double2{MulSub(c, c, 0.5), MulSub(2 * c, c, 1.5) * c},
                                     Repeat<Double2>(2 * std::cos(2 * angle))};
  Walk(Inner(taps, n, 0), n / 2, BlackmanWeights(cosines, alpha));
}

template void BartlettCoreWide<kLevel>(double*, int32_t);
template void BlackmanCoreWide<kLevel>(double*, int32_t, double);

}  // namespace tovrex::dsp
