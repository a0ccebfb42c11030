/*
 * Forwards each public operation to the implementation that the active column selects in one
 * constant table. The column is read anew on every call, so a change takes effect from the next
 * call, and arguments and status pass through untouched.
 */
#include "dsp/core/operations.h"

namespace tovrex::dsp {

// Constant initialisation fills the table before any dynamic initialiser runs, so static
// constructors elsewhere can already call the operations. Every row needs its seven entries in
// column order: column 5, for instance, must be AVX in each.
constinit const OperationRows OperationTable = {
    .releaseFilter = {ReleaseFilterSse2, ReleaseFilterSse2, ReleaseFilterSse3, ReleaseFilterSse3,
                      ReleaseFilterSse2, ReleaseFilterSse2, ReleaseFilterSse2},
    .filterBlock = {FilterBlockAt<Level::Sse2>, FilterBlockAt<Level::Sse2>, FilterBlockSse3,
                    FilterBlockSse3, FilterBlockSse41, FilterBlockAvx, FilterBlockAvx2},
    .createMultirateFilter = {CreateMultirateFilterAt<Level::Sse2>,
                              CreateMultirateFilterAt<Level::Sse2>, CreateMultirateFilterSse3,
                              CreateMultirateFilterSse3, CreateMultirateFilterSse41,
                              CreateMultirateFilterAvx, CreateMultirateFilterAvx2},
    .designLowpass = {DesignLowpassAt<Level::Sse2>, DesignLowpassAt<Level::Sse2>, DesignLowpassSse3,
                      DesignLowpassSse3, DesignLowpassSse41, DesignLowpassAvx, DesignLowpassAvx2},
    .multiplyByConstant = {MultiplyByConstantAt<Level::Sse2>, MultiplyByConstantAt<Level::Sse2>,
                           MultiplyByConstantSse3, MultiplyByConstantSse3, MultiplyByConstantSse41,
                           MultiplyByConstantAvx, MultiplyByConstantAvx2},
};

// Static storage starts it at 0, which selects SSE2. It indexes the rows without a range check, so
// it must stay within 0 to 6.
ProcessorColumn activeColumn;

// All seven entries are the same function, so a state can be released after the column has
// changed.
Status ReleaseFilter(FirState* state) { return OperationTable.releaseFilter[activeColumn](state); }

Status FilterBlock(const ComplexSample* src, ComplexSample* dst, int32_t n, FirState* state) {
  return OperationTable.filterBlock[activeColumn](src, dst, n, state);
}

Status CreateMultirateFilter(FirState** state, const ComplexSample* taps, int32_t tapCount,
                             int32_t upFactor, int32_t upPhase, int32_t downFactor,
                             int32_t downPhase, const ComplexSample* history) {
  return OperationTable.createMultirateFilter[activeColumn](
      state, taps, tapCount, upFactor, upPhase, downFactor, downPhase, history);
}

Status DesignLowpass(double cutoff, double* taps, int32_t n, int32_t window, int32_t normalise) {
  return OperationTable.designLowpass[activeColumn](cutoff, taps, n, window, normalise);
}

// Columns 5 and 6 accept partly overlapping arrays, columns 0 to 4 do not.
Status MultiplyByConstant(const ComplexSample* src, ComplexSample factor, ComplexSample* dst,
                          int32_t n) {
  return OperationTable.multiplyByConstant[activeColumn](src, factor, dst, n);
}

}  // namespace tovrex::dsp
