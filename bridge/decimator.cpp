/*
 * Builds, runs and frees one chain of halving filters per receiver. The output format fixes the
 * factor, and so the number of early stages that `Decimate` runs before the sharp final one. The
 * chains and the counts derived from the format are globals that the sample path reads, so they
 * must be ready before samples arrive and must outlast the last callback.
 */
#include "bridge/decimator.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <span>

#include "bridge/settings.h"
#include "dsp/core/allocation.h"

namespace tovrex::bridge {
namespace {

// Seven zeros at half the rate: enough for the early stages, whose wanted band is narrow.
constexpr ComplexSample kBinomialTaps[] = {{1 / 128.f, 0},  {7 / 128.f, 0},  {21 / 128.f, 0},
                                           {35 / 128.f, 0}, {35 / 128.f, 0}, {21 / 128.f, 0},
                                           {7 / 128.f, 0},  {1 / 128.f, 0}};

constexpr int32_t kFinalTapCount = 256;
constexpr double kFinalCutoff = 0.23;

dsp::Status CreateHalvingStage(dsp::FirState** state, std::span<const ComplexSample> taps) {
  return dsp::CreateMultirateFilter(state, taps.data(), taps.size(), /*upFactor=*/1, /*upPhase=*/0,
                                    /*downFactor=*/2, /*downPhase=*/0, /*history=*/nullptr);
}

// On failure `chain` holds as much as was built.
bool CreateChain(Decimator*& chain, float outputRate) {
  void* memory = dsp::AllocatorTable.allocate(sizeof(Decimator));
  if (!memory) return false;
  // The stages start as null, so that after a failure `FreeDecimators` can tell which were built.
  chain = new (memory) Decimator;
  chain->outputRate = outputRate;
  // For 48 kHz this is 384000 / 48000 = 8, which leaves 12288 / 8 = 1536 outputs.
  chain->factor = static_cast<int32_t>(kStreamRate / outputRate);
  chain->outputsPerBlock = kBlockSize / chain->factor;
  return CreateHalvingStage(&chain->stage1, kBinomialTaps) == dsp::kOk &&
         CreateHalvingStage(&chain->stage2, kBinomialTaps) == dsp::kOk &&
         CreateFinalStage(&chain->finalStage) == dsp::kOk;
}

}  // namespace

bool CreateDecimators(int32_t rateIndex) {
  FreeDecimators();
  // Any other index, negative ones included, gets the first format.
  const OutputFormat format = kOutputFormats[rateIndex == 1 || rateIndex == 2 ? rateIndex : 0];
  for (int32_t i = 0; i < hostSettings.receiverCount; ++i) {
    if (!CreateChain(decimatorChains[i], format.rate)) {
      FreeDecimators();
      return false;
    }
    blockOutputCount = decimatorChains[i]->outputsPerBlock;
  }
  chunkSize = format.chunkSize;
  // Must divide evenly, or the tail of a block would not be delivered: 1536 / 512 = 3.
  chunksPerBlock = blockOutputCount / chunkSize;
  return true;
}

dsp::Status CreateFinalStage(dsp::FirState** state) {
  double design[kFinalTapCount];
  const dsp::Status status =
      dsp::DesignLowpass(kFinalCutoff, design, kFinalTapCount, dsp::kBlackmanOpt, /*normalise=*/1);
  if (status != dsp::kOk) return status;
  ComplexSample taps[kFinalTapCount];
  // The design comes in real doubles while the filters take complex floats, hence the zero
  // imaginary parts.
  std::ranges::transform(design, taps, [](double tap) {
    return ComplexSample{static_cast<float>(tap), 0};
  });
  return CreateHalvingStage(state, taps);
}

void FreeDecimators() {
  for (Decimator*& chain : decimatorChains) {
    if (!chain) continue;
    for (dsp::FirState* stage : {chain->stage1, chain->stage2, chain->finalStage}) {
      if (stage) dsp::ReleaseFilter(stage);
    }
    dsp::AllocatorTable.release(chain);
    // Lets a second call pass over this receiver.
    chain = nullptr;
  }
}

void Decimate(Decimator& chain, const ComplexSample* block, ComplexSample* output) {
  const ComplexSample* input = block;
  // For factor 8 the block shrinks from 12288 samples to 6144, 3072 and 1536. For factor 2 the
  // final stage reads the block itself.
  if (chain.factor >= 4) {
    dsp::FilterBlock(input, chain.stageBuffer1, kBlockSize / 2, chain.stage1);
    input = chain.stageBuffer1;
  }
  if (chain.factor == 8) {
    dsp::FilterBlock(input, chain.stageBuffer2, kBlockSize / 4, chain.stage2);
    input = chain.stageBuffer2;
  }
  dsp::FilterBlock(input, output, chain.outputsPerBlock, chain.finalStage);
}

}  // namespace tovrex::bridge
