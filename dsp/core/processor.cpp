/*
 * Answers questions about the processor by cutting bits and fields out of the words that CPUID
 * returns. CpuidPresent, CpuidQuery and HasUsableAvx call straight through ProcessorTable, so
 * replacing an entry there changes their answers. No probe here stores its words: each asks again,
 * and GetProcessorInfo runs the single probes besides reading the raw fields itself.
 */
#include "dsp/core/processor.h"

#include "dsp/core/cpuid.h"
#include "dsp/simd/instructions.h"

namespace tovrex::dsp {
namespace {

// Flips bit 21 of the flags register and reads it back. The flip lasts only on a processor that
// has the CPUID instruction, so a difference in that bit means yes. The old flags are put back
// before the result is worked out.
bool IdFlagToggles() {
  constexpr uintptr_t kIdFlag = 1 << 21;
  const uintptr_t flags = ReadFlags();
  WriteFlags(flags ^ kIdFlag);
  const uintptr_t toggled = ReadFlags();
  WriteFlags(flags);
  return (flags ^ toggled) & kIdFlag;
}

CpuidWords AskProcessor(uint32_t leaf, uint32_t subLeaf) {
  const auto [eax, ebx, ecx, edx] = Cpuid(leaf, subLeaf);
  return {eax, ebx, ecx, edx};
}

CpuidWords Features() { return Identify(kFeatureLeaf); }
bool HasOsxsave() { return Bit(Features().ecx, 27); }
bool HasAvx() { return Bit(Features().ecx, 28); }

}  // namespace

// Filled at compile time, so probes called from static initialisers elsewhere already find valid
// entries.
constinit ProcessorEntries ProcessorTable = {IdFlagToggles, AskProcessor, ReadXcr0, StoreFence};

bool CpuidPresent() { return ProcessorTable.canIdentify(); }

void CpuidQuery(CpuidWords* words, uint32_t leaf, uint32_t subLeaf) {
  *words = ProcessorTable.identify(leaf, subLeaf);
}

uint32_t MaxCpuidLeaf() { return Identify(kVendorLeaf).eax; }

bool IsGenuineIntel() {
  constexpr uint32_t kGenu = 0x756E6547, kIneI = 0x49656E69, kNtel = 0x6C65746E;
  const CpuidWords vendor = Identify(kVendorLeaf);
  // The vendor string runs through ebx, edx and ecx in that order, with its first character in the
  // lowest byte.
  return vendor.ebx == kGenu && vendor.edx == kIneI && vendor.ecx == kNtel;
}

bool HasTimeStampCounter() { return Bit(Features().edx, 4); }
bool HasMmx() { return Bit(Features().edx, 23); }
bool HasSse() { return Bit(Features().edx, 25); }
bool HasSse2() { return Bit(Features().edx, 26); }
bool HasSse3() { return Bit(Features().ecx, 0); }
bool HasSsse3() { return Bit(Features().ecx, 9); }
bool HasSse41() { return Bit(Features().ecx, 19); }
bool HasSse42() { return Bit(Features().ecx, 20); }
bool HasMovbe() { return Bit(Features().ecx, 22); }

bool HasMultipleLogicalProcessors() {
  const CpuidWords features = Features();
  // The count in ebx means something only if bit 28 of edx is set. An ebx of 0x00100800 gives 16,
  // and a count of 1 still reports false.
  return Bit(features.edx, 28) && Bits(features.ebx, 23, 16) > 1;
}

bool HasLongMode() {
  // Leaves above the reported maximum hold no valid answer, so the maximum is compared first.
  return Identify(kMaxExtendedLeaf).eax >= kExtendedFeatureLeaf &&
         Bit(Identify(kExtendedFeatureLeaf).edx, 29);
}

bool HasUsableAvx() {
  constexpr uint32_t kSseAndAvx = 0b110;
  // The order matters: reading extended control register 0 faults unless OSXSAVE is set. Both
  // state bits are needed, so 0b011 gives false.
  return HasOsxsave() && HasAvx() && (ProcessorTable.enabledStates() & kSseAndAvx) == kSseAndAvx;
}

int32_t CoresPerPackage() {
  // The field holds the count less one: 3 means 4 cores.
  return MaxCpuidLeaf() >= kCacheLeaf ? Bits(Identify(kCacheLeaf).eax, 31, 26) + 1 : 1;
}

uint64_t ReadTimeStampCounter() { return ReadTsc(); }

void GetProcessorInfo(ProcessorInfo* info) {
  const CpuidWords features = Features(), descriptors = Identify(kDescriptorLeaf);
  info->family = Bits(features.eax, 11, 8);
  info->stepping = Bits(features.eax, 3, 0);
  info->model = Bits(features.eax, 7, 4);
  info->type = Bits(features.eax, 13, 12);
  info->features = features.edx;
  info->descriptorsEax = descriptors.eax;
  info->descriptorsEdx = descriptors.edx;
  info->mmx = HasMmx();
  info->sse = HasSse();
  info->sse2 = HasSse2();
  info->multipleLogicalProcessors = HasMultipleLogicalProcessors();
  info->sse3 = HasSse3();
  info->longMode = HasLongMode();
  info->ssse3 = HasSsse3();
  info->coresPerPackage = CoresPerPackage();
  info->sse41 = HasSse41();
  info->sse42 = HasSse42();
  info->extendedFamily = Bits(features.eax, 27, 20);
  info->extendedModel = Bits(features.eax, 19, 16);
  info->movbe = HasMovbe();
  // The processor's bit alone; HasUsableAvx also asks about the operating system.
  info->avx = HasAvx();
  info->osxsave = HasOsxsave();
}

}  // namespace tovrex::dsp
