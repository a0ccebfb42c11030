#pragma once

#include <cstdint>

#include "dsp/core/status.h"
#include "dsp/simd/level.h"

namespace tovrex::dsp {

/// Block mode restarts the recurrence every 2048 samples, which bounds its error, and bypasses the
/// cache. Any other hint runs one recurrence over the whole tone.
enum ToneHint : int32_t { kToneInBlocks = 1, kTonePlain = 2 };

/// dst[k] = magnitude * cos(2 pi * frequency * k + *phase) for k < `n`, and `*phase` becomes that
/// of sample `n`. Needs magnitude > 0, frequency in [0, 0.5) and a phase in [0, 2 pi).
using ToneGenerator = Status(double* dst, int32_t n, double magnitude, double frequency,
                             double* phase, int32_t hint);

template <Level>
ToneGenerator ToneCosineAt;

inline constexpr auto& ToneCosine = ToneCosineAt<Level::Sse2>;
inline constexpr auto& ToneCosineSse3 = ToneCosineAt<Level::Sse3>;
inline constexpr auto& ToneCosineSse41 = ToneCosineAt<Level::Sse41>;
inline constexpr auto& ToneCosineAvx = ToneCosineAt<Level::Avx>;
inline constexpr auto& ToneCosineAvx2 = ToneCosineAt<Level::Avx2>;

/// Adds `count` >= 1 samples to a tone whose last eight stand just before `dst`. `coefficient` is
/// 2 cos(4w) for a tone of w radians a sample.
void ExtendCosineTone(double* dst, int32_t count, double coefficient);

inline constexpr auto& ExtendCosineToneSse3 = ExtendCosineTone;
inline constexpr auto& ExtendCosineToneSse41 = ExtendCosineTone;
inline constexpr auto& ExtendCosineToneAvx = ExtendCosineTone;
inline constexpr auto& ExtendCosineToneAvx2 = ExtendCosineTone;

}  // namespace tovrex::dsp
