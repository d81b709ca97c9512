#include "exp_series.h"

#include "numeric/exponential.h"

template <StoredPrecision P>
ExpSeriesResult SumExpSeries(P x, P eps) {
  P sum = Store<P>(1);
  P n = Store<P>(1);
  P term = Store<P>(1);
  // A tolerance that is zero, negative or rounded to zero would never end the loop once
  // the terms have vanished, so the loop also ends on a zero term. It always gets there:
  // the ratio of two terms is x / n, so for |x| above about 89 (single) or 709 (double)
  // the growing terms overflow P first, and otherwise they shrink, by at least half once
  // n > 2|x|, until they underflow to zero (in single n stops at 2^24, far beyond that).
  // An infinite x, which stored input never is, would make every term infinite; that
  // ends the loop too rather than hang.
  do {
    // One expression: the product stays in extended, only the quotient is rounded to P.
    term = Store<P>(Divide(Widen(term) * Widen(x), Widen(n)));
    sum = Store<P>(Widen(sum) + Widen(term));
    n = Store<P>(Widen(n) + 1);
  } while (Abs(Widen(term)) >= Widen(eps) && Widen(term) != 0 && !IsInfinite(Widen(term)));
  return ExpSeriesResult(Widen(x), Widen(n), Widen(sum));
}

template ExpSeriesResult SumExpSeries<Single>(Single, Single);
template ExpSeriesResult SumExpSeries<Double>(Double, Double);

Extended ExpSeriesResult::E() const { return ExpExtended(x_); }

Extended ExpSeriesResult::SumI() const { return Divide(1, sum_); }

Extended ExpSeriesResult::EI() const { return ExpExtended(-x_); }
