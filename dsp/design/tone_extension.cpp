/*
 * Continues a cosine from its last eight samples, each new one made from those 4 and 8 places
 * back. One single sample may come first to reach a multiple of 16; if that succeeds the bulk is
 * streamed, otherwise stored unaligned.
 */
#include "dsp/design/cosine.h"
#include "dsp/design/tone.h"

namespace tovrex::dsp {
namespace {

template <Access A>
void ExtendByFours(double* dst, ptrdiff_t count, Double2 coefficient) {
  CosineChain<Double2> low{Load<Double2>(dst - 8), Load<Double2>(dst - 4), coefficient};
  CosineChain<Double2> high{Load<Double2>(dst - 6), Load<Double2>(dst - 2), coefficient};
  for (ptrdiff_t m = 0; m < count; m += 4) {
    Store<A>(dst + m, low.Extend());
    Store<A>(dst + m + 2, high.Extend());
  }
}

}  // namespace

void ExtendCosineTone(double* dst, int32_t count, double coefficient) {
  const ptrdiff_t head = IsAligned<16>(dst) ? 0 : 1;
  const ptrdiff_t bulk = (count - head) / 4 * 4;
  ContinueCosine<4>(dst, 0, head, coefficient);
  if (IsAligned<16>(dst + head)) {
    ExtendByFours<Access::Streaming>(dst + head, bulk, Repeat<Double2>(coefficient));
    // Streaming stores are weakly ordered; the fence makes them visible before any later store.
    StoreFence();
  } else {
    ExtendByFours<Access::Unaligned>(dst + head, bulk, Repeat<Double2>(coefficient));
  }
  // For count = 10 and head = 1 the bulk is 8, leaving one sample.
  ContinueCosine<4>(dst, head + bulk, count, coefficient);
}

}  // namespace tovrex::dsp
