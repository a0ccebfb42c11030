#pragma once

namespace tovrex::dsp {

/// One complex value. Arrays of them need only the alignment of a float.
struct ComplexSample {
  float re;
  float im;
};

}  // namespace tovrex::dsp
