#include "dsp/fft/kernels/table.h"

namespace tovrex::dsp {

// clang-format off
constinit const FftKernelEntry FftKernelTable[] = {
    Dft1, Dft2, DftForward4, DftForward8, DftForward16, DftForward32,
    DftScaled1, DftScaled2, DftForwardScaled4, DftForwardScaled8, DftForwardScaled16,
        DftForwardScaled32,
    Dft1, Dft2, DftInverse4, DftInverse8, DftInverse16, DftInverse32,
    DftScaled1, DftScaled2, DftInverseScaled4, DftInverseScaled8, DftInverseScaled16,
        DftInverseScaled32,

    Dft1, Dft2Sse3, DftForward4Sse3, DftForward8Sse3, DftForward16Sse3, DftForward32Sse3,
    DftScaled1Sse3, DftScaled2Sse3, DftForwardScaled4Sse3, DftForwardScaled8Sse3,
        DftForwardScaled16Sse3, DftForwardScaled32Sse3,
    Dft1, Dft2Sse3, DftInverse4Sse3, DftInverse8Sse3, DftInverse16Sse3, DftInverse32Sse3,
    DftScaled1Sse3, DftScaled2Sse3, DftInverseScaled4Sse3, DftInverseScaled8Sse3,
        DftInverseScaled16Sse3, DftInverseScaled32Sse3,

    Dft1, Dft2, DftForward4Sse41, DftForward8Sse41, DftForward16Sse41, DftForward32Sse41,
    DftScaled1, DftScaled2, DftForwardScaled4Sse41, DftForwardScaled8Sse41, DftForwardScaled16Sse41,
        DftForwardScaled32Sse41,
    Dft1, Dft2, DftInverse4Sse41, DftInverse8Sse41, DftInverse16Sse41, DftInverse32Sse41,
    DftScaled1, DftScaled2, DftInverseScaled4Sse41, DftInverseScaled8Sse41, DftInverseScaled16Sse41,
        DftInverseScaled32Sse41,

    Dft1, Dft2Avx, DftForward4Avx, DftForward8Avx, DftForward16Avx, DftForward32Avx,
        DftForward64Avx,
    DftScaled1Avx, DftScaled2Avx, DftForwardScaled4Avx, DftForwardScaled8Avx, DftForwardScaled16Avx,
        DftForwardScaled32Avx, DftForwardScaled64Avx,
    Dft1, Dft2Avx, DftInverse4Avx, DftInverse8Avx, DftInverse16Avx, DftInverse32Avx,
        DftInverse64Avx,
    DftScaled1Avx, DftScaled2Avx, DftInverseScaled4Avx, DftInverseScaled8Avx, DftInverseScaled16Avx,
        DftInverseScaled32Avx, DftInverseScaled64Avx,

    Dft1, Dft2Avx, DftForward4Avx2, DftForward8Avx2, DftForward16Avx2, DftForward32Avx2,
        DftForward64Avx2,
    DftScaled1Avx, DftScaled2Avx, DftForwardScaled4Avx2, DftForwardScaled8Avx2,
        DftForwardScaled16Avx2, DftForwardScaled32Avx2, DftForwardScaled64Avx2,
    Dft1, Dft2Avx, DftInverse4Avx2, DftInverse8Avx2, DftInverse16Avx2, DftInverse32Avx2,
        DftInverse64Avx2,
    DftScaled1Avx, DftScaled2Avx, DftInverseScaled4Avx2, DftInverseScaled8Avx2,
        DftInverseScaled16Avx2, DftInverseScaled32Avx2, DftInverseScaled64Avx2,
};
// clang-format on

}  // namespace tovrex::dsp
