#include "halving.h"

#include "numeric/precision.h"

namespace {

// Single and double test after halving, on the stored sum: 1 + 2^-p rounds back to 1
// (a tie, to even) once 2^-p is half the spacing above 1, so the run ends at that spacing.
template <StoredPrecision P>
void HalveStored(const std::function<void(Extended)>& emit) {
  P e = Store<P>(1);
  P t;
  do {
    emit(Widen(e));
    e = Store<P>(Widen(e) / 2);
    t = Store<P>(1 + Widen(e));
  } while (Widen(t) > 1);
}

// Extended tests before listing, on a sum that is never stored.
void HalveExtended(const std::function<void(Extended)>& emit) {
  for (Extended e = 1; 1 + e > 1; e = e / 2) emit(e);
}

}  // namespace

void HalveToEpsilon(EpsilonMethod method, const std::function<void(Extended)>& emit) {
  switch (method) {
    case 0: HalveStored<Single>(emit); break;
    case 1: HalveStored<Double>(emit); break;
    case 2: HalveExtended(emit); break;
    default: break;
  }
}
