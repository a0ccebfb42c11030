#pragma once

// The calling thread's floating-point environment, and the classification of doubles.
//
// A `Change` routine takes the bits of `value` that are in `mask`. A `Set` routine expects no
// others, and spares the slow load when the register has those bits already.

#include <cstdint>

namespace tovrex::dsp {

// The SSE control and status register. Those that return a value give the one from before.

uint32_t GetSseControl();
void LoadSseControl(uint32_t value);
uint32_t ChangeSseControl(uint32_t value, uint32_t mask);

/// All exceptions masked, rounding to nearest, denormals kept.
uint32_t ResetSseControl();

/// `value` has the rounding field in place: 0x0000 to 0x6000.
void SetSseRounding(uint32_t value);

bool IsDenormalsAreZeroSupported();

// The x87 control and status words, likewise.

uint16_t GetX87ControlWord();
void LoadX87ControlWord(uint16_t value);
uint16_t ChangeX87ControlWord(uint16_t value, uint16_t mask);
void SetX87ControlBits(uint16_t value, uint16_t mask);
uint16_t GetX87StatusWord();
uint16_t ClearX87Exceptions();

// The same two words in an encoding that does not depend on the x87's layout.

using FpControlAbstract = uint32_t;
using FpStatusAbstract = uint32_t;

/// The exceptions are masks in the control word and flags in the status word.
enum FpAbstractBits : uint32_t {
  kFpInexact = 0x01,
  kFpUnderflow = 0x02,
  kFpOverflow = 0x04,
  kFpZeroDivide = 0x08,
  kFpInvalid = 0x10,
  kFpDenormal = 0x80000,
  kFpRoundDown = 0x100,  ///< neither is to nearest, and both are toward zero
  kFpRoundUp = 0x200,
  kFpPrecision53 = 0x10000,  ///< neither is 64 bits
  kFpPrecision24 = 0x20000,
  kFpAffineInfinity = 0x40000,
};

/// Returns the new control word, unlike the other `Change` routines.
FpControlAbstract ChangeFpControlAbstract(FpControlAbstract value, FpControlAbstract mask);
FpStatusAbstract GetFpStatusAbstract();
FpStatusAbstract ClearFpStatusAbstract();

// These look at the bits, so they raise no exception.

bool IsNanDouble(double x);
bool IsFiniteDouble(double x);

}  // namespace tovrex::dsp
