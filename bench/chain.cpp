// From the driver's callback to the host's, for one block of two receivers.

#include <algorithm>
#include <complex>
#include <memory>

// The first of these uses std::complex only if that has been declared.
#include <liquid/liquid.h>
#include <volk/volk.h>

#include "bench/comparison.h"
#include "bridge/sample_path.h"
#include "bridge/settings.h"

namespace tovrex::bench {
namespace {

using bridge::kBlockSize;
using Complex = std::complex<float>;
using Taps = AlignedVector<float>;

// Receiver 0's 12288 samples come first, then receiver 1's, which is how the driver lays out its
// streams. Every chain reads this buffer, so that their outputs can be compared.
const Samples kDriverBuffer = RandomSamples(kMaxReceivers * kBlockSize);

/// What the host saw of receiver 1 in its last callback.
const ComplexSample* delivered;

// The pointer leads into the calling chain's handoff buffer, so it has to be read before that
// chain runs again.
void OnSamples(int32_t, ComplexSample** buffers) {
  benchmark::DoNotOptimize(delivered = buffers[1]);
}

/// The library has a single set of chains, so each rate brings its own for the time of its turn.
class Ours {
 public:
  explicit Ours(int32_t rateIndex) : chunkSize_(bridge::kOutputFormats[rateIndex].chunkSize) {
    // The receiver count must be in place before `CreateDecimators` reads it.
    // `ResetHandoffBuffers` sets the pointers and the scale that delivery uses.
    bridge::hostSettings = {0, kMaxReceivers, rateIndex, 0, OnSamples, {}};
    bridge::streamCount = kMaxReceivers;
    std::fill_n(bridge::streamBlockSizes, kMaxReceivers, kBlockSize);
    bridge::ResetHandoffBuffers();
    bridge::CreateDecimators(rateIndex);
    // Takes the new chains out and leaves nulls behind. The next `Ours` calls `CreateDecimators`,
    // which frees whatever it finds there and would otherwise destroy these.
    std::ranges::swap_ranges(chains_, bridge::decimatorChains);
  }

  void Run() {
    // `chunksPerBlock` needs no such restoring, since it is 3 at every rate: 1536 / 512, 3072 /
    // 1024 and 6144 / 2048.
    bridge::chunkSize = chunkSize_;
    bridge::blockOutputCount = chains_[0]->outputsPerBlock;
    std::ranges::swap_ranges(chains_, bridge::decimatorChains);
    // One call brings exactly a block per stream, so the accumulators are empty again afterwards
    // and the next run does the same work.
    bridge::OnDriverSamples(0, 0, 0, kDriverBuffer.data());
    std::ranges::swap_ranges(chains_, bridge::decimatorChains);
  }

 private:
  int32_t chunkSize_;
  bridge::Decimator* chains_[kMaxReceivers] = {};
};

// A yardstick's stage halves the `n` samples that have been put at `input()`.

class LiquidStage {
 public:
  LiquidStage(Taps taps, size_t n)
      : filter_(firdecim_crcf_create(2, taps.data(), taps.size()), firdecim_crcf_destroy),
        input_(n) {}

  Complex* input() { return input_.data(); }
  void Run(Complex* y) {
    // The count is of outputs, so it is half the inputs.
    firdecim_crcf_execute_block(filter_.get(), input(), input_.size() / 2, y);
  }

 private:
  // Copies of a stage share this filter and its history. The last of them destroys it.
  std::shared_ptr<firdecim_crcf_s> filter_;
  AlignedVector<Complex> input_;
};

class VolkStage {
 public:
  // The line holds the last `taps_.size()` samples of the previous block, then room for `n` new
  // ones.
  VolkStage(Taps taps, size_t n) : taps_(std::move(taps)), line_(taps_.size() + n) {}

  Complex* input() { return line_.data() + taps_.size(); }

  // The taps are symmetric, so they need no reversal.
  void Run(Complex* y) {
    const size_t length = taps_.size(), n = line_.size() - length;
    for (size_t i = 0; i < n; i += 2) {
      // With 8 taps, the first window is `line_[1]` to `line_[8]`, which ends at the first new
      // sample. The windows start at odd places, hence the call for unaligned data.
      volk_32fc_32f_dot_prod_32fc_u(y++, &line_[i + 1], taps_.data(), length);
    }
    std::copy_n(&line_[n], length, line_.data());
  }

 private:
  Taps taps_;
  AlignedVector<Complex> line_;
};

/// The same steps on a yardstick's filters: accumulate, filter, scale, hand off.
template <class Stage>
class Chain {
 public:
  explicit Chain(int32_t rateIndex) : chunkSize_(bridge::kOutputFormats[rateIndex].chunkSize) {
    const Taps binomial = {1 / 128.f,  7 / 128.f,  21 / 128.f, 35 / 128.f,
                           35 / 128.f, 21 / 128.f, 7 / 128.f,  1 / 128.f};
    double lowpass[256];
    // These values have to match the bridge's final stage, or `RequireAgreement` ends the run.
    DesignLowpass(0.23, lowpass, std::size(lowpass), kBlackmanOpt, 1);
    for (auto& stages : stages_) {
      size_t n = kBlockSize;
      // For 48 kHz, `6 * chunkSize_` is 3072, so stages of 12288 and 6144 samples come before the
      // sharp one. For 96 kHz there is one such stage, and for 192 kHz none.
      for (; n > 6 * chunkSize_; n /= 2) stages.emplace_back(binomial, n);
      stages.emplace_back(Taps(std::begin(lowpass), std::end(lowpass)), n);
    }
  }

  void Run() {
    for (size_t j = 0; j < kMaxReceivers; ++j) {
      std::vector<Stage>& stages = stages_[j];
      const auto* stream = reinterpret_cast<const Complex*>(&kDriverBuffer[j * kBlockSize]);
      std::copy_n(stream, kBlockSize, stages[0].input());
      for (size_t i = 0; i + 1 < stages.size(); ++i) stages[i].Run(stages[i + 1].input());
      stages.back().Run(reinterpret_cast<Complex*>(filtered_));
      MultiplyByConstant(filtered_, {0x1p31f, 0}, scaled_[j], 3 * chunkSize_);
    }
    ComplexSample* buffers[] = {handoff_[0], handoff_[1]};
    for (size_t k = 0; k < 3; ++k) {
      for (size_t j = 0; j < kMaxReceivers; ++j) {
        std::copy_n(scaled_[j] + k * chunkSize_, chunkSize_, handoff_[j]);
      }
      OnSamples(0, buffers);
    }
  }

 private:
  size_t chunkSize_;
  std::vector<Stage> stages_[kMaxReceivers];
  alignas(64) ComplexSample filtered_[kBlockSize], scaled_[kMaxReceivers][kBlockSize];
  alignas(64) ComplexSample handoff_[kMaxReceivers][2048];
};

}  // namespace

void CompareChains(Table& table) {
  Comparison liquid{"receiver chain at SSE2, against liquid-dsp"};
  Comparison volk{"receiver chain at SSE2, against VOLK"};
  for (int32_t rateIndex = 0; rateIndex < 3; ++rateIndex) {
    const std::string label = std::to_string(48 << rateIndex) + " kHz";
    const size_t chunkSize = bridge::kOutputFormats[rateIndex].chunkSize;
    const auto ours = std::make_shared<Ours>(rateIndex);
    const std::string name = Timed("chain/ours/" + label, [ours] { ours->Run(); });
    ours->Run();
    // A copy, because `delivered` moves on when another chain runs. It is the last third of the
    // block, too far in for the filters' history from before the block to reach.
    const Signal expected(delivered, delivered + chunkSize);

    const auto add = [&](Comparison& row, auto chain) {
      chain->Run();
      RequireAgreement(row.title, expected, {delivered, delivered + chunkSize});
      row.cases.push_back({label, name, Timed(row.title + label, [chain] { chain->Run(); })});
    };
    add(liquid, std::make_shared<Chain<LiquidStage>>(rateIndex));
    add(volk, std::make_shared<Chain<VolkStage>>(rateIndex));
  }
  table.insert(table.end(), {liquid, volk});
}

}  // namespace tovrex::bench
