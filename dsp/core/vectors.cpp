/*
 * Checks the arguments of array copies, moves, clears and fills and passes the work to lower
 * routines. Copies, moves and clears go through InPieces because their size in bytes may not fit
 * an int32_t, while a fill hands on its element count whole. Everything is built for the one level
 * kLevel, which the instantiations at the end name.
 */
#include "dsp/core/vectors.h"

#include "dsp/core/copy.h"
#include "dsp/core/fill.h"
#include "dsp/core/transfer.h"

namespace tovrex::dsp {
namespace {

constexpr auto& Zero = IsWide(kLevel) ? ZeroBytesStreaming : ZeroBytes;
constexpr auto& Fill = IsWide(kLevel) ? Fill32Streaming : Fill32;

Status TransferComplex(const void* src, void* dst, int32_t n, Walk walk, auto& routine) {
  if (const Status status = Check(n, src, dst)) return status;
  // With elements of 8 bytes a full piece is 268435452 elements, so n = 300000000 gives that piece
  // and one of 31564548.
  InPieces<sizeof(ComplexSample)>(n, walk, [&](size_t offset, int32_t bytes) {
    routine(static_cast<const std::byte*>(src) + offset, static_cast<std::byte*>(dst) + offset,
            bytes);
  });
  return kOk;
}

template <size_t Element>
Status ZeroElements(void* dst, int32_t n) {
  if (const Status status = Check(n, dst)) return status;
  InPieces<Element>(n, kUp, [&](size_t offset, int32_t bytes) {
    Zero(static_cast<std::byte*>(dst) + offset, bytes);
  });
  return kOk;
}

}  // namespace

template <Level>
Status CopyComplexAt(const ComplexSample* src, ComplexSample* dst, int32_t n) {
  return TransferComplex(src, dst, n, kUp, CopyBytesCheckedAt<kLevel>);
}

template <Level>
Status MoveComplexAt(const ComplexSample* src, ComplexSample* dst, int32_t n) {
  // When the destination lies lower, pieces go upwards, otherwise from the end down, so that no
  // piece overwrites source elements that a later one has still to read.
  return TransferComplex(src, dst, n, Address(dst) < Address(src) ? kUp : kDown,
                         MoveBytesAt<kLevel>);
}

template <Level>
Status ZeroComplexAt(void* dst, int32_t n) {
  return ZeroElements<sizeof(ComplexSample)>(dst, n);
}

template <Level>
Status ZeroFloatsAt(float* dst, int32_t n) {
  return ZeroElements<sizeof(float)>(dst, n);
}

template <Level>
Status FillWordsAt(int32_t value, int32_t* dst, int32_t n) {
  if (const Status status = Check(n, dst)) return status;
  Fill(value, dst, n);
  return kOk;
}

template ComplexCopy CopyComplexAt<kLevel>;
template ComplexCopy MoveComplexAt<kLevel>;
template ComplexClear ZeroComplexAt<kLevel>;
template FloatClear ZeroFloatsAt<kLevel>;
template WordFill FillWordsAt<kLevel>;

}  // namespace tovrex::dsp
