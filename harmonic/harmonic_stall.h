#pragma once
// The harmonic stall run: 1 + 1/2 + 1/3 + ... in single precision until adding the next
// term leaves the sum unchanged.
#include "numeric/extended.h"
#include "numeric/precision.h"

struct HarmonicResult {
  Extended N;    // the final counter: one more than the index of the term that was lost
  Extended Sum;  // the single at which the sum stalled
};

HarmonicResult SumHarmonicToStall();

// The same run, telling `observer` of every pass: observer.Passed(n, term, prev, sum),
// with n the counter the term was formed from. The plain run listens with
// NoHarmonicObserver, which compiles to nothing.
struct NoHarmonicObserver {
  void Passed(Single, Single, Single, Single) {}
};

// Stalls after 2^21 passes: the sum is then between 8 and 16, where singles are 2^-20
// apart, and the term 2^-21 is half that spacing; the tie rounds back to the even sum.
// Nothing can fail on the way: n runs from 1 to 2^21 + 1, so the term lies in [2^-21, 1]
// and the sum below 16, far from overflow and from zero divisors; the stores need no
// overflow check. Each step is one operation on widened singles (1 is exact in single), so
// single arithmetic gives its bits (see SingleSumInRange).
template <class Observer>
HarmonicResult SumHarmonicToStall(Observer& observer) {
  Single sum = StoreInRange<Single>(0);
  Single n = StoreInRange<Single>(1);
  Single prev;
  do {
    const Single term = SingleQuotientInRange(1, n);
    prev = sum;
    sum = SingleSumInRange(sum, term);
    observer.Passed(n, term, prev, sum);
    n = SingleSumInRange(n, 1);
  } while (prev < sum || prev > sum);  // differs: exact, and false when unordered
  return HarmonicResult{Widen(n), Widen(sum)};
}
