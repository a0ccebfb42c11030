#pragma once

// What the processor says about itself. Nothing chooses a level from it.

#include <cstdint>

namespace tovrex::dsp {

struct CpuidWords {
  uint32_t eax, ebx, ecx, edx;
};

struct ProcessorEntries {
  bool (*canIdentify)();
  CpuidWords (*identify)(uint32_t leaf, uint32_t subLeaf);
  uint32_t (*enabledStates)();  ///< extended control register 0
  void (*endStreaming)();       ///< the store fence that ends a streaming copy, fill or product
};

/// The processor as the probes and the streaming routines reach it, so that a test can stand in for
/// another model. The library never changes it.
extern ProcessorEntries ProcessorTable;

bool CpuidPresent();
void CpuidQuery(CpuidWords* words, uint32_t leaf, uint32_t subLeaf);
uint32_t MaxCpuidLeaf();
bool IsGenuineIntel();

bool HasTimeStampCounter();
bool HasMmx();
bool HasSse();
bool HasSse2();
bool HasMultipleLogicalProcessors();
bool HasSse3();
bool HasSsse3();
bool HasSse41();
bool HasSse42();
bool HasMovbe();
bool HasLongMode();

/// Whether the processor has AVX and the operating system saves its registers.
bool HasUsableAvx();

int32_t CoresPerPackage();
uint64_t ReadTimeStampCounter();

/// The fields named for a feature are 0 or 1.
struct ProcessorInfo {
  uint32_t family, stepping, model, type;
  uint32_t features;                        ///< edx of leaf 1
  uint32_t descriptorsEax, descriptorsEdx;  ///< of leaf 2
  uint32_t mmx;
  uint32_t reserved;  ///< left as it was
  uint32_t sse, sse2, multipleLogicalProcessors, sse3, longMode, ssse3;
  uint32_t coresPerPackage;
  uint32_t sse41, sse42;
  uint32_t extendedFamily, extendedModel;
  uint32_t movbe, avx, osxsave;
};

void GetProcessorInfo(ProcessorInfo* info);

}  // namespace tovrex::dsp
