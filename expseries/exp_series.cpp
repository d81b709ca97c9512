/*
 * Supplies the plain run by giving the observed loop an observer that does nothing, and computes
 * the reference values afresh from stored members on each call.
 */
#include "exp_series.h"

#include "numeric/exponential.h"

template <StoredPrecision P>
ExpSeriesResult SumExpSeries(P x, P eps) {
  NoExpSeriesObserver none;
  return SumExpSeries(x, eps, none);
}

template ExpSeriesResult SumExpSeries<Single>(Single, Single);
template ExpSeriesResult SumExpSeries<Double>(Double, Double);

Extended ExpSeriesResult::E() const { return ExpExtended(x_); }

Extended ExpSeriesResult::SumI() const { return Divide(1, sum_); }

Extended ExpSeriesResult::EI() const { return ExpExtended(-x_); }
