/*
 * Applies window weights by giving Walk the source and destination ends, n / 2 and a function that
 * yields the next weights at each call. Raised-cosine and Blackman weights come from a cosine
 * recurrence, Bartlett weights from a running ramp. These functions carry state, so the weights
 * must be drawn in order from k = 0. The copying cores then copy the centre of an odd length
 * without a weight.
 */
#include "dsp/design/window_cores.h"

#include "dsp/design/window_walk.h"

namespace tovrex::dsp {
namespace {

/// Beyond this length the rounding errors of a recurrence in doubles begin to show.
constexpr int32_t kLongestDoubleBlackman = 1025;

/// amplitude * cos(kt) from k = 0, one value a step in the precision `Real`.
template <class Real>
CosineChain<Real> Cosines(Real amplitude, double b1, double s1) {
  // Needs s1 = 2 cos(t) and b1 = amplitude * cos(t), which makes the second value b1 again. With
  // amplitude 0.5 and cos(t) = 0.8, s1 is 1.6 and b1 is 0.4, so the chain runs 0.5, 0.4, 0.14.
  return {amplitude, s1 * amplitude - b1, s1};
}

/// The same, two values a step.
CosineChain<Double2> CosinePairs(double amplitude, double b1, double s1, double s2) {
  auto seeds = Cosines<long double>(amplitude, b1, s1);
  const auto next = [&] { return static_cast<double>(seeds.Pop()); };
  // Each call moves the chain on, so this relies on the declarators being initialised from left to
  // right. The seeds are computed in long double and rounded only here.
  const double v0 = next(), v1 = next(), v2 = next(), v3 = next();
  // Each lane skips every other value, so its coefficient is s2 = 2 cos(2t) and not s1.
  return {Double2{v0, v1}, Double2{v2, v3}, Repeat<Double2>(s2)};
}

template <WindowKind Kind, class V>
auto RaisedCosineWeights(CosineChain<V> cosines) {
  // The lambda owns its copy of the chain, and each call uses up one step. An extra call would
  // shift all later weights.
  return [cosines]() mutable { return (Kind == kHamming ? 0.54 : 0.5) - cosines.Pop(); };
}

/// Moves bits, not numbers: the x87 unit would change a signalling NaN.
template <class T>
void CopyCentre(const T* src, T* dst, int32_t n) {
  using Bits = std::conditional_t<sizeof(T) == sizeof(uint64_t), uint64_t, Double2>;
  // For n = 7 this copies element 3; an even length has no centre.
  if (n % 2) Store(dst + n / 2, Load<Bits>(src + n / 2));
}

}  // namespace

// An in-place core is its copying core over the 2 * half elements that have a weight.

template <WindowKind Kind>
void RaisedCosineCore(double* first, double* last, int32_t half, double s2, double b1, double s1) {
  // The count 2 * half is even, so no centre is copied and the one in the array stays as it is.
  RaisedCosineCoreCopy<Kind>(first, last, first, last, 2 * half, s2, b1, s1);
}

template <WindowKind Kind>
void RaisedCosineCoreComplex(ComplexDouble* first, ComplexDouble* last, int32_t half, double s1,
                             double b1) {
  // This core receives s1 before b1, while the copying core takes b1 first. Both are doubles, so
  // the compiler would not notice a swap.
  RaisedCosineCoreComplexCopy<Kind>(first, last, first, last, 2 * half, b1, s1);
}

template <class T>
void Bartlett(T* first, T* last, int32_t half, double step) {
  BartlettCopy(first, last, first, last, 2 * half, step);
}

template <WindowKind Kind>
void RaisedCosineCoreCopy(const double* srcFirst, const double* srcLast, double* dstFirst,
                          double* dstLast, int32_t n, double s2, double b1, double s1) {
  Walk<double>({srcFirst, srcLast, dstFirst, dstLast}, n / 2,
               RaisedCosineWeights<Kind>(CosinePairs(kCosineAmplitude<Kind>, b1, s1, s2)));
  CopyCentre(srcFirst, dstFirst, n);
}

template <WindowKind Kind>
void RaisedCosineCoreComplexCopy(const ComplexDouble* srcFirst, const ComplexDouble* srcLast,
                                 ComplexDouble* dstFirst, ComplexDouble* dstLast, int32_t n,
                                 double b1, double s1) {
  // The chain gives one value a step, so no s2 is needed.
  Walk<ComplexDouble>({srcFirst, srcLast, dstFirst, dstLast}, n / 2,
                      RaisedCosineWeights<Kind>(Cosines(kCosineAmplitude<Kind>, b1, s1)));
  CopyCentre(srcFirst, dstFirst, n);
}

template <class T>
void BartlettCopy(const T* srcFirst, const T* srcLast, T* dstFirst, T* dstLast, int32_t n,
                  double step) {
  Walk<T>({srcFirst, srcLast, dstFirst, dstLast}, n / 2, [step, pair = Double2{0, step}]() mutable {
    // Returns the current pair and moves both lanes on by two steps: a step of 0.25 gives {0,
    // 0.25}, then {0.5, 0.75}.
    return std::exchange(pair, pair + 2 * step);
  });
  CopyCentre(srcFirst, dstFirst, n);
}

template <class T>
void BlackmanCopy(const T* srcFirst, const T* srcLast, T* dstFirst, T* dstLast, int32_t n,
                  double alpha, double b1, double s1, double s2) {
  // Generic because the three chains below differ in type.
  const auto walk = [&](auto cosines) {
    Walk<T>({srcFirst, srcLast, dstFirst, dstLast}, n / 2, BlackmanWeights(cosines, alpha));
  };
  // Length 1025 still runs in doubles; from 1026 on both element types use long double, one value
  // a step.
  if (n > kLongestDoubleBlackman) {
    walk(Cosines<long double>(kBlackmanAmplitude, b1, s1));
  } else if constexpr (std::is_same_v<T, double>) {
    walk(CosinePairs(kBlackmanAmplitude, b1, s1, s2));
  } else {
    walk(Cosines(kBlackmanAmplitude, b1, s1));
  }
  CopyCentre(srcFirst, dstFirst, n);
}

// The template bodies are defined here, so a further window kind or element type needs its own
// line for other sources to link to.
template CosineCore RaisedCosineCore<kHamming>;
template CosineCore RaisedCosineCore<kHann>;
template CosineCoreCopy RaisedCosineCoreCopy<kHamming>;
template CosineCoreCopy RaisedCosineCoreCopy<kHann>;
template CosineCoreComplex RaisedCosineCoreComplex<kHamming>;
template CosineCoreComplex RaisedCosineCoreComplex<kHann>;
template CosineCoreComplexCopy RaisedCosineCoreComplexCopy<kHamming>;
template CosineCoreComplexCopy RaisedCosineCoreComplexCopy<kHann>;
template RampCore<double> Bartlett<double>;
template RampCore<ComplexDouble> Bartlett<ComplexDouble>;
template RampCoreCopy<double> BartlettCopy<double>;
template RampCoreCopy<ComplexDouble> BartlettCopy<ComplexDouble>;
template ParametricCore<double> BlackmanCopy<double>;
template ParametricCore<ComplexDouble> BlackmanCopy<ComplexDouble>;

}  // namespace tovrex::dsp
