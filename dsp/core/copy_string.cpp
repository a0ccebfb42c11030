#include "dsp/core/copy.h"
#include "dsp/core/transfer.h"
#include "dsp/simd/instructions.h"

namespace tovrex::dsp {
namespace {

template <size_t Bytes>
void CopyUnits(Transfer t) {
  while (t.n > 0 && !IsAligned<Bytes>(t.dst)) t.Take<1>();
  MoveString<Bytes>(t.src, t.dst, t.n / Bytes);
  Chunks<2, 1>(t, t.n % Bytes);
}

}  // namespace

void* CopyBytesString(const void* src, void* dst, int32_t n) {
  const uintptr_t flags = ReadFlags();
  ClearDirectionFlag();
  const Transfer t(src, dst, n);
  if (Misalignment(src, 4) == Misalignment(dst, 4)) {
    CopyUnits<4>(t);
  } else if (Misalignment(src, 2) == Misalignment(dst, 2)) {
    CopyUnits<2>(t);
  } else {
    CopyUnits<1>(t);
  }
  WriteFlags(flags);
  return dst;
}

}  // namespace tovrex::dsp
