// The exponential series run for the window's defaults, x = -9.5 and eps = 1E-9, with
// all five results formed as a click forms them.
#include <benchmark/benchmark.h>

#include "exp_series.h"

namespace {

template <StoredPrecision P>
void BM_ExpSeries(benchmark::State& state) {
  const P x = Store<P>(-9.5L);
  const P eps = Store<P>(1E-9L);
  for (auto _ : state) {
    const ExpSeriesResult result = SumExpSeries<P>(x, eps);
    benchmark::DoNotOptimize(result.N());
    benchmark::DoNotOptimize(result.Sum());
    benchmark::DoNotOptimize(result.E());
    benchmark::DoNotOptimize(result.SumI());
    benchmark::DoNotOptimize(result.EI());
  }
}

}  // namespace

BENCHMARK(BM_ExpSeries<Single>)->Name("BM_ExpSeries/single");
BENCHMARK(BM_ExpSeries<Double>)->Name("BM_ExpSeries/double");
