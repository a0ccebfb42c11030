/*
 * Declares the loops that multiply samples by Hamming, Hann, Bartlett and Blackman weights, and
 * binds names to them by window, element type, form and instruction level. The function types come
 * first, then the templates declared through them, then the references. Sse3 and Sse41 names share
 * the baseline function, as do the Avx and Avx2 names of the raised cosines. Real Bartlett and
 * Blackman switch to wide templates with a shorter signature, so a caller must choose its
 * arguments by level as well as by window.
 */
#pragma once

// The loops beneath dsp/design/windows.h, which gives the weights. They check nothing.
//
// `first` and `last` address the end elements of n >= 3, and `half` is n / 2. A source and its
// destination are the same or do not overlap; the centre of an odd n is copied. With
// t = 2 pi / (n - 1), the constants are
//   s1 = 2 cos t,  s2 = 2 cos 2t,  b1 = the window's amplitude * cos t,  step = 2 / (n - 1).

#include <cstdint>

#include "dsp/core/operations.h"

namespace tovrex::dsp {

/// Both parts take the same weight.
struct ComplexDouble {
  // Keep `re` directly before `im` with nothing else in the struct: the walk in window_walk.h can
  // load one element as a vector of two doubles.
  double re;
  double im;
};

// Any kind but `kHamming` gets 0.5. For n = 7, t is 60 degrees and cos t = 0.5, so b1 is 0.23 for
// Hamming and 0.25 for Hann, with s1 = 1 and s2 = -1.
template <WindowKind Kind>
constexpr double kCosineAmplitude = Kind == kHamming ? 0.46 : 0.5;
inline constexpr double kBlackmanAmplitude = 0.5;

using CosineCore = void(double* first, double* last, int32_t half, double s2, double b1, double s1);
using CosineCoreCopy = void(const double* srcFirst, const double* srcLast, double* dstFirst,
                            double* dstLast, int32_t n, double s2, double b1, double s1);
using CosineCoreComplex = void(ComplexDouble* first, ComplexDouble* last, int32_t half, double s1,
                               double b1);
using CosineCoreComplexCopy = void(const ComplexDouble* srcFirst, const ComplexDouble* srcLast,
                                   ComplexDouble* dstFirst, ComplexDouble* dstLast, int32_t n,
                                   double b1, double s1);
// Position k weighs k * step, counted from either end: n = 5 gives step 0.5, so the outer pair
// weighs 0 and the next pair 0.5.
template <class T>
using RampCore = void(T* first, T* last, int32_t half, double step);
// Copying forms take n where in-place ones take n / 2, because the half cannot tell n = 4 from n =
// 5, and only the latter has a centre to copy.
template <class T>
using RampCoreCopy = void(const T* srcFirst, const T* srcLast, T* dstFirst, T* dstLast, int32_t n,
                          double step);
// The doubles run alpha, b1, s1, s2, while the raised cosine types put s2 first or leave it out.
// The compiler accepts them in any order, so match each call to its own type.
template <class T>
using ParametricCore = void(const T* srcFirst, const T* srcLast, T* dstFirst, T* dstLast, int32_t n,
                            double alpha, double b1, double s1, double s2);

// Declaring through a function type fixes the whole signature, but C++ allows no definition in
// that form. The definition must spell out the same parameters, or it becomes a separate overload.
template <WindowKind>
CosineCore RaisedCosineCore;
template <WindowKind>
CosineCoreCopy RaisedCosineCoreCopy;
// Receives s1 but no s2, which is enough to advance one position at a time: cos((k + 1)t) = 2 cos
// t cos(kt) - cos((k - 1)t).
template <WindowKind>
CosineCoreComplex RaisedCosineCoreComplex;
template <WindowKind>
CosineCoreComplexCopy RaisedCosineCoreComplexCopy;

template <class T>
RampCore<T> Bartlett;
template <class T>
RampCoreCopy<T> BartlettCopy;

/// Forms the weights of more than 1025 elements in extended precision.
template <class T>
ParametricCore<T> BlackmanCopy;

/// The wide levels have Bartlett and Blackman cores of their own, for real taps in place only.
template <Level>
void BartlettCoreWide(double* taps, int32_t n);
template <Level>
void BlackmanCoreWide(double* taps, int32_t n, double alpha);

inline constexpr auto& HammingCore = RaisedCosineCore<kHamming>;
inline constexpr auto& HammingCoreSse3 = HammingCore;
inline constexpr auto& HammingCoreSse41 = HammingCore;
inline constexpr auto& HammingCoreAvx = HammingCore;
inline constexpr auto& HammingCoreAvx2 = HammingCore;
inline constexpr auto& HammingCoreCopy = RaisedCosineCoreCopy<kHamming>;
inline constexpr auto& HammingCoreCopySse3 = HammingCoreCopy;
inline constexpr auto& HammingCoreCopySse41 = HammingCoreCopy;
inline constexpr auto& HammingCoreCopyAvx = HammingCoreCopy;
inline constexpr auto& HammingCoreCopyAvx2 = HammingCoreCopy;
inline constexpr auto& HammingCoreComplex = RaisedCosineCoreComplex<kHamming>;
inline constexpr auto& HammingCoreComplexSse3 = HammingCoreComplex;
inline constexpr auto& HammingCoreComplexSse41 = HammingCoreComplex;
inline constexpr auto& HammingCoreComplexAvx = HammingCoreComplex;
inline constexpr auto& HammingCoreComplexAvx2 = HammingCoreComplex;
inline constexpr auto& HammingCoreComplexCopy = RaisedCosineCoreComplexCopy<kHamming>;
inline constexpr auto& HammingCoreComplexCopySse3 = HammingCoreComplexCopy;
inline constexpr auto& HammingCoreComplexCopySse41 = HammingCoreComplexCopy;
inline constexpr auto& HammingCoreComplexCopyAvx = HammingCoreComplexCopy;
inline constexpr auto& HammingCoreComplexCopyAvx2 = HammingCoreComplexCopy;

inline constexpr auto& HannCore = RaisedCosineCore<kHann>;
inline constexpr auto& HannCoreSse3 = HannCore;
inline constexpr auto& HannCoreSse41 = HannCore;
inline constexpr auto& HannCoreAvx = HannCore;
inline constexpr auto& HannCoreAvx2 = HannCore;
inline constexpr auto& HannCoreCopy = RaisedCosineCoreCopy<kHann>;
inline constexpr auto& HannCoreCopySse3 = HannCoreCopy;
inline constexpr auto& HannCoreCopySse41 = HannCoreCopy;
inline constexpr auto& HannCoreCopyAvx = HannCoreCopy;
inline constexpr auto& HannCoreCopyAvx2 = HannCoreCopy;
inline constexpr auto& HannCoreComplex = RaisedCosineCoreComplex<kHann>;
inline constexpr auto& HannCoreComplexSse3 = HannCoreComplex;
inline constexpr auto& HannCoreComplexSse41 = HannCoreComplex;
inline constexpr auto& HannCoreComplexAvx = HannCoreComplex;
inline constexpr auto& HannCoreComplexAvx2 = HannCoreComplex;
inline constexpr auto& HannCoreComplexCopy = RaisedCosineCoreComplexCopy<kHann>;
inline constexpr auto& HannCoreComplexCopySse3 = HannCoreComplexCopy;
inline constexpr auto& HannCoreComplexCopySse41 = HannCoreComplexCopy;
inline constexpr auto& HannCoreComplexCopyAvx = HannCoreComplexCopy;
inline constexpr auto& HannCoreComplexCopyAvx2 = HannCoreComplexCopy;

inline constexpr auto& BartlettCore = Bartlett<double>;
inline constexpr auto& BartlettCoreSse3 = BartlettCore;
inline constexpr auto& BartlettCoreSse41 = BartlettCore;
// The signature changes here to (taps, n) from (first, last, half, step); the wide core works out
// the ends and the step itself.
inline constexpr auto& BartlettCoreAvx = BartlettCoreWide<Level::Avx>;
inline constexpr auto& BartlettCoreAvx2 = BartlettCoreWide<Level::Avx2>;
inline constexpr auto& BartlettCoreCopy = BartlettCopy<double>;
inline constexpr auto& BartlettCoreCopySse3 = BartlettCoreCopy;
inline constexpr auto& BartlettCoreCopySse41 = BartlettCoreCopy;
inline constexpr auto& BartlettCoreComplex = Bartlett<ComplexDouble>;
inline constexpr auto& BartlettCoreComplexSse3 = BartlettCoreComplex;
inline constexpr auto& BartlettCoreComplexSse41 = BartlettCoreComplex;
inline constexpr auto& BartlettCoreComplexCopy = BartlettCopy<ComplexDouble>;
inline constexpr auto& BartlettCoreComplexCopySse3 = BartlettCoreComplexCopy;
inline constexpr auto& BartlettCoreComplexCopySse41 = BartlettCoreComplexCopy;

// Bound to the copying template, so in-place use passes the same two end pointers as source and
// destination, and n rather than n / 2.
inline constexpr auto& BlackmanCore = BlackmanCopy<double>;
inline constexpr auto& BlackmanCoreSse3 = BlackmanCore;
inline constexpr auto& BlackmanCoreSse41 = BlackmanCore;
inline constexpr auto& BlackmanCoreAvx = BlackmanCoreWide<Level::Avx>;
inline constexpr auto& BlackmanCoreAvx2 = BlackmanCoreWide<Level::Avx2>;
inline constexpr auto& BlackmanCoreComplex = BlackmanCopy<ComplexDouble>;
inline constexpr auto& BlackmanCoreComplexSse3 = BlackmanCoreComplex;
inline constexpr auto& BlackmanCoreComplexSse41 = BlackmanCoreComplex;

}  // namespace tovrex::dsp
