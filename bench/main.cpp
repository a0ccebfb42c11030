/*
 * Runs the benchmarks and prints a Markdown table of speed ratios. The comparison functions come
 * first: they check results at once, register the work and leave rows that hold benchmark names.
 * The reporter then gathers times under those names, and `Print` looks them up to form the ratios.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "bench/comparison.h"

namespace tovrex::bench {
namespace {

/// Keeps each work's shortest time, which is the one that other programs disturbed least.
class ShortestTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also yield aggregate runs, such as the mean, which are not measured times.
      if (run.run_type != Run::RT_Iteration) continue;
      // A new name starts at infinity, so that its first time replaces it.
      double& shortest = times.try_emplace(run.run_name.function_name, INFINITY).first->second;
      shortest = std::min(shortest, run.GetAdjustedRealTime());
    }
  }

  std::map<std::string, double> times;
};

void Print(const Table& table, const std::map<std::string, double>& times) {
  std::printf(
      "| work, against | times as fast: geometric mean | least | each case |\n|---|---|---|---|\n");
  for (const auto& [title, cases] : table) {
    std::string each;
    double logSum = 0, least = INFINITY;
    for (const auto& [label, ours, yardstick] : cases) {
      // 30 ns for the yardstick and 20 ns for ours give 1.50. Above 1, ours is faster.
      const double ratio = times.at(yardstick) / times.at(ours);
      logSum += std::log(ratio);
      least = std::min(least, ratio);
      char figure[16];
      std::snprintf(figure, sizeof figure, "%.2f", ratio);
      each += (each.empty() ? "" : ", ") + label + ": " + figure;
    }
    // Averaging the logarithms makes ratios of 2.00 and 0.50 balance out to 1.00.
    std::printf("| %s | %.2f | %.2f | %s |\n", title.c_str(), std::exp(logSum / cases.size()),
                least, each.c_str());
  }
}

}  // namespace

void RequireAgreement(const std::string& what, const Signal& ours, const Signal& yardstick) {
  // An error that is NaN fails this test too, and so ends the run.
  if (RelativeError(ours, Widen(yardstick)) < 1e-5) return;
  std::fprintf(stderr, "%s: the two sides' results differ.\n", what.c_str());
  std::exit(EXIT_FAILURE);
}

}  // namespace tovrex::bench

int main(int, char** argv) {
  using namespace tovrex::bench;
  // Must come before the comparisons, which run AVX2 code while they register.
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) {
    std::fputs("The benchmarks need a processor with AVX2 and fused multiply-add.\n", stderr);
    return EXIT_FAILURE;
  }

  // Many short rounds in random order, so that both sides of a ratio meet the same conditions.
  const char* arguments[] = {argv[0], "--benchmark_repetitions=20", "--benchmark_min_time=0.02",
                             "--benchmark_enable_random_interleaving"};
  int count = std::size(arguments);
  benchmark::Initialize(&count, const_cast<char**>(arguments));

  Table table;
  CompareChains(table);
  CompareTransforms(table);
  CompareSingleRateKernels(table);
  ShortestTimes reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  Print(table, reporter.times);
}
