#pragma once
// The exponential-series run: sum 1 + x + x^2/2! + ... in single or double until a term
// falls below the tolerance, beside reference values of e^x and e^-x in extended.
#include "numeric/extended.h"
#include "numeric/precision.h"

// The outcome of one run. N and Sum are fixed when the run ends; E, SumI and EI are
// formed only when asked for, so the window can show each result before it forms the
// next, in the order N, Sum, E, SumI, EI: a zero Sum then fails at SumI with the first
// three already shown.
class ExpSeriesResult {
 public:
  ExpSeriesResult(Extended x, Extended n, Extended sum) : x_(x), n_(n), sum_(sum) {}

  Extended N() const { return n_; }
  Extended Sum() const { return sum_; }
  Extended E() const;     // e^x, from the stored x
  Extended SumI() const;  // 1 / Sum in extended, never rounded; EZeroDivide when Sum is 0
  Extended EI() const;    // e^-x, the extended negation of the stored x

 private:
  Extended x_;    // the stored x, widened
  Extended n_;    // the final counter
  Extended sum_;  // the final partial sum
};

// Runs the series in precision P on x and eps as stored in P. Raises EOverflow when
// `term` or `sum` does not fit P as it is stored.
template <StoredPrecision P>
ExpSeriesResult SumExpSeries(P x, P eps);

extern template ExpSeriesResult SumExpSeries<Single>(Single, Single);
extern template ExpSeriesResult SumExpSeries<Double>(Double, Double);

// One pass of the loop as the run made it: the counter n it divided by, and the stored
// term and sum before and after.
template <StoredPrecision P>
struct ExpSeriesPass {
  P n;
  P termBefore, term;
  P sumBefore, sum;
};

// The same run, telling `observer` of every completed pass: observer.Passed(pass). The
// plain run listens with NoExpSeriesObserver, which compiles to nothing.
struct NoExpSeriesObserver {
  template <StoredPrecision P>
  void Passed(const ExpSeriesPass<P>&) {}
};

template <StoredPrecision P, class Observer>
ExpSeriesResult SumExpSeries(P x, P eps, Observer& observer) {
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
    const P termBefore = term, sumBefore = sum;
    // One expression: the product stays in extended, only the quotient is rounded to P.
    term = Store<P>(Divide(Widen(term) * Widen(x), Widen(n)));
    sum = Store<P>(Widen(sum) + Widen(term));
    observer.Passed(ExpSeriesPass<P>{n, termBefore, term, sumBefore, sum});
    n = Store<P>(Widen(n) + 1);
  } while (Abs(Widen(term)) >= Widen(eps) && Widen(term) != 0 && !IsInfinite(Widen(term)));
  return ExpSeriesResult(Widen(x), Widen(n), Widen(sum));
}
