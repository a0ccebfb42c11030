#pragma once

namespace tovrex::dsp {

/// Forward transforms sum x[m] e^(-2 pi i m k / N), inverse ones x[m] e^(+2 pi i m k / N). Neither
/// divides by N. Tables hold forward factors, which the inverse routines conjugate.
enum class Direction { Forward, Inverse };

}  // namespace tovrex::dsp
