/*
 * Reads and changes the calling thread's SSE and x87 control registers, and classifies doubles by
 * their bits. The masked changes in native layout read the register, merge and write the whole
 * word back, so bits outside the mask survive. The abstract routines use one table in both
 * directions and treat precision apart, because it is a two-bit field rather than single flags.
 */
#include "dsp/core/fp_environment.h"

#include <bit>

#include "dsp/simd/instructions.h"

namespace tovrex::dsp {
namespace {

constexpr uint32_t kSseDefault = 0x1F80;
constexpr uint32_t kSseRounding = 0x6000;
constexpr uint32_t kSseDenormalsAreZero = 0x40;

constexpr uint16_t kX87Exceptions = 0x3F;
constexpr uint16_t kX87Precision = 0x300, kX87Precision64 = 0x300, kX87Precision53 = 0x200;

/// The bits that translate one for one: all but the precision.
constexpr struct {
  uint16_t x87;
  uint32_t abstract;
} kTranslation[] = {{0x01, kFpInvalid},    {0x02, kFpDenormal},  {0x04, kFpZeroDivide},
                    {0x08, kFpOverflow},   {0x10, kFpUnderflow}, {0x20, kFpInexact},
                    {0x400, kFpRoundDown}, {0x800, kFpRoundUp},  {0x1000, kFpAffineInfinity}};

uint32_t AbstractBits(uint16_t word) {
  uint32_t bits = 0;
  for (const auto [x87, abstract] : kTranslation) bits |= word & x87 ? abstract : 0;
  return bits;
}

// Field value 0 means 24 bits, so no bit test can find it. With 0x027F, the six exception masks
// give 0x8001F and the precision makes it 0x9001F.
FpControlAbstract ToAbstract(uint16_t control) {
  const uint16_t precision = control & kX87Precision;
  if (precision == 0) return AbstractBits(control) | kFpPrecision24;
  if (precision == kX87Precision53) return AbstractBits(control) | kFpPrecision53;
  return AbstractBits(control);
}

// If both precision bits are set, 24 bits wins.
uint16_t ToX87(FpControlAbstract control) {
  uint16_t word = 0;
  for (const auto [x87, abstract] : kTranslation) word |= control & abstract ? x87 : 0;
  if (control & kFpPrecision24) return word;
  return word | (control & kFpPrecision53 ? kX87Precision53 : kX87Precision64);
}

uint32_t Merge(uint32_t old, uint32_t value, uint32_t mask) {
  return (old & ~mask) | (value & mask);
}

// With the sign shifted out, finite values lie below this and NaNs above it; infinity equals it,
// so it is neither.
constexpr uint64_t kInfinityBits = 0x7FF0'0000'0000'0000;

uint64_t MagnitudeBits(double x) { return std::bit_cast<uint64_t>(x) << 1 >> 1; }

}  // namespace

uint32_t GetSseControl() { return ReadMxcsr(); }
void LoadSseControl(uint32_t value) { WriteMxcsr(value); }

uint32_t ChangeSseControl(uint32_t value, uint32_t mask) {
  const uint32_t old = ReadMxcsr();
  WriteMxcsr(Merge(old, value, mask));
  return old;
}

uint32_t ResetSseControl() { return ChangeSseControl(kSseDefault, UINT32_MAX); }

// With 0x1F80 loaded, 0x6000 gives 0x7F80, and a second such call writes nothing.
void SetSseRounding(uint32_t value) {
  const uint32_t old = ReadMxcsr();
  if ((old & kSseRounding) != value) WriteMxcsr((old & ~kSseRounding) | value);
}

bool IsDenormalsAreZeroSupported() { return ReadMxcsrMask() & kSseDenormalsAreZero; }

uint16_t GetX87ControlWord() { return ReadX87Control(); }
void LoadX87ControlWord(uint16_t value) { WriteX87Control(value); }

uint16_t ChangeX87ControlWord(uint16_t value, uint16_t mask) {
  const uint16_t old = ReadX87Control();
  WriteX87Control(Merge(old, value, mask));
  return old;
}

void SetX87ControlBits(uint16_t value, uint16_t mask) {
  const uint16_t old = ReadX87Control();
  if ((old & mask) != value) WriteX87Control((old & ~mask) | value);
}

uint16_t GetX87StatusWord() { return ReadX87Status(); }

uint16_t ClearX87Exceptions() {
  const uint16_t old = ReadX87Status();
  ClearX87Flags();
  return old;
}

// Going from 24 to 53 bits needs both precision bits in `mask`, or the old kFpPrecision24 stays
// and wins in `ToX87`.
FpControlAbstract ChangeFpControlAbstract(FpControlAbstract value, FpControlAbstract mask) {
  const FpControlAbstract control = Merge(ToAbstract(ReadX87Control()), value, mask);
  WriteX87Control(ToX87(control));
  return control;
}

// Without the mask, status bits 0x400 to 0x1000, which mean something else there, would come out
// as rounding and infinity bits.
FpStatusAbstract GetFpStatusAbstract() { return AbstractBits(ReadX87Status() & kX87Exceptions); }

FpStatusAbstract ClearFpStatusAbstract() {
  return AbstractBits(ClearX87Exceptions() & kX87Exceptions);
}

bool IsNanDouble(double x) { return MagnitudeBits(x) > kInfinityBits; }
bool IsFiniteDouble(double x) { return MagnitudeBits(x) < kInfinityBits; }

}  // namespace tovrex::dsp
