/*
 * Times forward transforms in pairs and adds their rows to the table. For each order from 4 to 22,
 * FFTW's output becomes the reference that our AVX2 and SSE2 transforms must reproduce before they
 * are registered. A last row sets split real and imaginary parts against interleaved ones.
 * Registration only stores a callable that runs later, so the callables share ownership of their
 * arrays and plans, or use static ones.
 */
#include <fftw3.h>

#include <algorithm>
#include <memory>

#include "bench/comparison.h"
#include "dsp/fft/driver.h"
#include "dsp/fft/medium.h"
#include "dsp/fft/planar.h"

namespace tovrex::bench {
namespace {

/// The arrays of one order, which all sides share.
struct Arrays {
  explicit Arrays(size_t n) : x(RandomSamples(n)), y(n), work(n) {}

  Samples x, y, work;
};

auto Yardstick(const std::shared_ptr<Arrays>& arrays) {
  const Samples input = arrays->x;
  // The plan is tied to the addresses of `x` and `y`, so the callable below keeps the arrays alive
  // along with it.
  const std::shared_ptr<fftwf_plan_s> plan(
      fftwf_plan_dft_1d(input.size(), reinterpret_cast<fftwf_complex*>(arrays->x.data()),
                        reinterpret_cast<fftwf_complex*>(arrays->y.data()), FFTW_FORWARD,
                        FFTW_MEASURE),
      fftwf_destroy_plan);
  std::ranges::copy(input, arrays->x.begin());  // Planning has overwritten it.
  return [arrays, plan] { fftwf_execute(plan.get()); };
}

template <Level L>
auto Ours(const std::shared_ptr<Arrays>& arrays, int order) {
  return [arrays, plan = std::make_shared<FftPlan>(L, order)] {
    FftComplex<L, Direction::Forward>(arrays->x.data(), arrays->y.data(), &plan->spec,
                                      arrays->work.data());
  };
}

void CompareWithYardstick(Table& table) {
  Comparison wide{"forward FFT at AVX2 by order, against FFTW"};
  Comparison narrow{"forward FFT at SSE2 by order, against FFTW"};
  for (int order = 4; order <= 22; ++order) {
    const std::string label = std::to_string(order);
    const auto arrays = std::make_shared<Arrays>(size_t{1} << order);
    const auto fftw = Yardstick(arrays);
    const std::string yardstick = Timed("fft/fftw/" + label, fftw);
    fftw();
    const Signal expected = Copy(arrays->y);

    const auto add = [&](Comparison& row, const std::string& name, auto ours) {
      // Without this, FFTW's result left in `y` would pass for ours if ours wrote nothing.
      std::ranges::fill(arrays->y, ComplexSample{});
      ours();
      RequireAgreement(name, Copy(arrays->y), expected);
      row.cases.push_back({label, Timed(name, ours), yardstick});
    };
    add(wide, "fft/avx2/" + label, Ours<Level::Avx2>(arrays, order));
    add(narrow, "fft/sse2/" + label, Ours<Level::Sse2>(arrays, order));
  }
  table.insert(table.end(), {wide, narrow});
}

template <Level L>
Comparison::Case PlanarCase(const std::string& label) {
  constexpr int kOrder = 12, n = 1 << kOrder;
  // Static, because the lambdas capture nothing and run after this function has returned. Each
  // level has its own plan and arrays.
  static const FftPlan plan(L, kOrder);
  static Arrays arrays(n);
  const auto interleaved = [] {
    FftMedium<L, Direction::Forward>(arrays.x.data(), arrays.y.data(), n, plan.spec.twiddles,
                                     plan.spec.bitReverseTable, arrays.work.data());
  };
  const auto planar = [] {
    // The memory of 4096 complex samples is taken as 8192 floats: the first 4096 are the real
    // parts, the rest the imaginary ones.
    float *x = &arrays.x[0].re, *y = &arrays.y[0].re;
    FftMediumPlanar<L, Direction::Forward>(x, x + n, y, y + n, n, plan.spec.twiddles,
                                           plan.spec.bitReverseTable, arrays.work.data());
  };
  return {label, Timed("planar/" + label, planar), Timed("interleaved/" + label, interleaved)};
}

}  // namespace

void CompareTransforms(Table& table) {
  CompareWithYardstick(table);
  table.push_back({"planar FFT of 4096 points, against interleaved",
                   {PlanarCase<Level::Sse2>("SSE2"), PlanarCase<Level::Sse3>("SSE3 and SSE4.1")}});
}

}  // namespace tovrex::bench
