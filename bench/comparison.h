#pragma once

// Every figure is the ratio of two times, both taken in the same run.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/support/fft_plan.h"
#include "tests/support/signals.h"

namespace tovrex::bench {

using namespace dsp;

/// Has `work` timed under `name`, and returns the name.
std::string Timed(const std::string& name, auto work) {
  benchmark::RegisterBenchmark(name.c_str(), [work](benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) work();
  });
  return name;
}

/// A row of the table: how many times as fast our work is as the yardstick's, in several cases.
struct Comparison {
  struct Case {
    std::string label, ours, yardstick;
  };

  std::string title;
  std::vector<Case> cases = {};
};

using Table = std::vector<Comparison>;

void CompareChains(Table& table);
void CompareTransforms(Table& table);
void CompareSingleRateKernels(Table& table);

/// Ends the run unless both sides of a comparison have computed the same thing.
void RequireAgreement(const std::string& what, const Signal& ours, const Signal& yardstick);

/// The alignment that the benchmarks give every side's arrays.
using Samples = AlignedVector<ComplexSample>;

inline Samples RandomSamples(size_t n) {
  const Signal x = RandomSignal(n);
  return {x.begin(), x.end()};
}

inline Signal Copy(const Samples& x) { return {x.begin(), x.end()}; }

}  // namespace tovrex::bench
