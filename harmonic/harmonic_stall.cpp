#include "harmonic_stall.h"

#include "numeric/precision.h"

// Stalls after 2^21 passes: the sum is then between 8 and 16, where singles are 2^-20
// apart, and the term 2^-21 is half that spacing; the tie rounds back to the even sum.
HarmonicResult SumHarmonicToStall() {
  Single sum = Store<Single>(0);
  Single n = Store<Single>(1);
  Single prev;
  do {
    const Single term = Store<Single>(Divide(1, Widen(n)));
    prev = sum;
    sum = Store<Single>(Widen(sum) + Widen(term));
    n = Store<Single>(Widen(n) + 1);
  } while (Widen(prev) != Widen(sum));  // false when unordered, too
  return HarmonicResult{Widen(n), Widen(sum)};
}
