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
