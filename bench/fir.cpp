/*
 * Checks that the AVX2 and SSE2 single-rate kernels agree, then registers both for timing on the
 * same static arrays.
 */
#include "bench/comparison.h"
#include "dsp/fir/single_rate_kernel.h"
#include "tests/support/single_rate_taps.h"

namespace tovrex::bench {

void CompareSingleRateKernels(Table& table) {
  constexpr uint32_t kTaps = 32, kOutputs = 1024;
  static const auto taps = SpreadTaps(RandomSignal(kTaps, 2));
  // Each output spans 32 inputs, so 1024 outputs need 1024 + 31 = 1055.
  static const Samples x = RandomSamples(kOutputs + kTaps - 1);
  static Samples y(kOutputs);
  const auto narrow = [] { FirKernelSingleRate(taps.data(), x.data(), y.data(), kOutputs, kTaps); };
  const auto wide = [] {
    FirKernelSingleRateAvx2(taps.data(), x.data(), y.data(), kOutputs, kTaps);
  };

  narrow();
  // Copied, because `wide` overwrites the same `y`.
  const Signal expected = Copy(y);
  wide();
  RequireAgreement("single-rate kernels", Copy(y), expected);
  table.push_back({"single-rate FIR kernel at AVX2, against SSE2",
                   {{"32 taps", Timed("fir/avx2", wide), Timed("fir/sse2", narrow)}}});
}

}  // namespace tovrex::bench
