#include "bridge/sample_path.h"

#include <algorithm>

#include "bridge/settings.h"
#include "dsp/core/allocation.h"

namespace tovrex::bridge {
namespace {

constexpr int32_t kHandoffCount = 8;
constexpr int32_t kHandoffSize = 2048;

alignas(dsp::kBlockAlignment) ComplexSample streamAccumulators[kMaxStreams][kAccumulatorSize];
alignas(dsp::kBlockAlignment) ComplexSample filteredOutputs[kMaxStreams][kBlockSize];
alignas(dsp::kBlockAlignment) ComplexSample scaledOutputs[kMaxStreams][kBlockSize];
alignas(dsp::kBlockAlignment) ComplexSample handoffBuffers[kHandoffCount][kHandoffSize];
ComplexSample* handoffPointers[kHandoffCount];
ComplexSample outputScale;

// Appends each stream's samples from `first` up to `last`, as far as it has them and they fit.
void Accumulate(const ComplexSample* samples, int32_t first, int32_t last) {
  for (int32_t i = 0; i < streamCount; ++i) {
    const int32_t offered = std::min(streamBlockSizes[i], last) - first;
    const int32_t n = std::min(offered, kAccumulatorSize - streamCounts[i]);
    if (n > 0) {
      std::copy_n(samples + first, n, streamAccumulators[i] + streamCounts[i]);
      streamCounts[i] += n;
    }
    samples += streamBlockSizes[i];
  }
}

void DeliverBlock(int32_t position) {
  for (int32_t j = 0; j < hostSettings.receiverCount; ++j) {
    if (!decimatorChains[j]) continue;
    Decimate(*decimatorChains[j], streamAccumulators[j] + position, filteredOutputs[j]);
    dsp::MultiplyByConstant(filteredOutputs[j], outputScale, scaledOutputs[j], blockOutputCount);
  }
  for (ptrdiff_t k = 0; k < chunksPerBlock; ++k) {
    for (int32_t j = 0; j < hostSettings.receiverCount; ++j) {
      std::copy_n(scaledOutputs[j] + k * chunkSize, chunkSize, handoffBuffers[j]);
    }
    hostSettings.sampleCallback(hostSettings.hostContext, handoffPointers);
  }
}

// Delivers all whole blocks, and moves what lies beyond them to the front for the next time.
void Drain() {
  const int32_t held = streamCounts[0];
  const int32_t whole = held - held % kBlockSize;
  if (whole == 0) return;
  for (int32_t j = 0; j < hostSettings.receiverCount; ++j) {
    ComplexSample* stream = streamAccumulators[j];
    std::fill(stream + std::min(streamCounts[j], held), stream + held, ComplexSample{});
  }
  for (int32_t position = 0; position < whole; position += kBlockSize) DeliverBlock(position);
  for (int32_t j = 0; j < hostSettings.receiverCount; ++j) {
    ComplexSample* stream = streamAccumulators[j];
    std::copy(stream + whole, stream + held, stream);
  }
  std::ranges::fill(streamCounts, held - whole);
}

}  // namespace

void ResetHandoffBuffers() {
  std::ranges::fill(receiverFrequencies, 0.0);
  for (int32_t i = 0; i < kHandoffCount; ++i) {
    std::ranges::fill(handoffBuffers[i], ComplexSample{});
    handoffPointers[i] = handoffBuffers[i];
  }
  outputScale = {0x1p31f, 0};
}

void OnDriverSamples(int32_t, int32_t, int32_t, const ComplexSample* samples) {
  // The largest callbacks do not fit behind the samples kept from the last one. Less than a block
  // is ever kept, so sending one block ahead makes room for the rest.
  const int32_t ahead = streamCounts[0] + streamBlockSizes[0] > kAccumulatorSize ? kBlockSize : 0;
  if (ahead) {
    Accumulate(samples, 0, ahead);
    Drain();
  }
  Accumulate(samples, ahead, kAccumulatorSize);
  Drain();
}

}  // namespace tovrex::bridge
