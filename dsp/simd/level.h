#pragma once

namespace tovrex::dsp {

/// The instruction sets that the signal core is built for. `Avx2` includes fused multiply-add.
enum class Level { Sse2, Sse3, Sse41, Avx, Avx2 };

/// Whether a level's vectors are 32 bytes wide rather than 16.
constexpr bool IsWide(Level level) { return level >= Level::Avx; }

}  // namespace tovrex::dsp
