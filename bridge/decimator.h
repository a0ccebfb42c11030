#pragma once

// Each receiver's chain of filters, which halves the radio's rate once, twice or three times.

#include <cstdint>

#include "bridge/host_interface.h"
#include "dsp/core/operations.h"

namespace tovrex::bridge {

/// The input samples that go through a chain at a time.
inline constexpr int32_t kBlockSize = 12288;

struct OutputFormat {
  float rate;
  int32_t chunkSize;
};

/// By rate index.
inline constexpr OutputFormat kOutputFormats[] = {{48000, 512}, {96000, 1024}, {192000, 2048}};

struct Decimator {
  int32_t factor;  ///< 2, 4 or 8
  int32_t outputsPerBlock;
  float outputRate;
  dsp::FirState* stage1 = nullptr;  ///< runs for factors 4 and 8
  dsp::FirState* stage2 = nullptr;  ///< runs for factor 8
  dsp::FirState* finalStage = nullptr;
  ComplexSample stageBuffer1[kBlockSize / 2];
  ComplexSample stageBuffer2[kBlockSize / 4];
};

/// By receiver, null where there is none.
inline Decimator* decimatorChains[kMaxReceivers];

/// A block gives each receiver `blockOutputCount` samples, which the host gets in `chunksPerBlock`
/// callbacks of `chunkSize`.
inline int32_t blockOutputCount;
inline int32_t chunkSize;
inline int32_t chunksPerBlock;

/// Replaces the chains by one for each receiver of `hostSettings`. If memory is short it returns
/// false and leaves none.
bool CreateDecimators(int32_t rateIndex);

/// Builds the sharp lowpass that ends every chain.
dsp::Status CreateFinalStage(dsp::FirState** state);

void FreeDecimators();

/// Filters `kBlockSize` samples into `chain.outputsPerBlock`.
void Decimate(Decimator& chain, const ComplexSample* block, ComplexSample* output);

}  // namespace tovrex::bridge
