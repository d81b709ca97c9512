// The anatomy of one value (its exact decimal, neighbours and value text error) for the
// sums the series shows and for the value with the most digits, an extended subnormal;
// and the runs with their records against the plain runs (see bench/ratios.py).
#include <benchmark/benchmark.h>

#include <limits>

#include "exp_series_record.h"
#include "harmonic_record.h"
#include "anatomy/number_anatomy.h"
#include "bench_inputs.h"

namespace {

void BM_Anatomy(benchmark::State& state, const std::vector<Extended>& values, NumberFormat format) {
  for (auto _ : state) {
    for (const Extended v : values) benchmark::DoNotOptimize(AnatomyOf(v, format, U'.'));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The largest extended subnormal: 16,445 digits after the point, 11,514 of them significant.
const std::vector<Extended>& LongestValue() {
  static const std::vector<Extended> value{Compose({false, 0, (std::uint64_t{1} << 63) - 1})};
  return value;
}

// The same beside 1, so that every anatomy of it computes its power of five afresh: the
// time per item is the mean of the two.
const std::vector<Extended>& LongestBesideOne() {
  static const std::vector<Extended> values{LongestValue()[0], Extended(1)};
  return values;
}

void BM_HarmonicRecorded(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ObserveHarmonicStall());
}

void BM_HarmonicRecordWithTexts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RecordHarmonicStall(U'.'));
}

void BM_ExpSeriesRecorded(benchmark::State& state, NumberFormat precision) {
  for (auto _ : state) benchmark::DoNotOptimize(RecordExpSeries(precision, -9.5L, 1E-9L).passes.size());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Anatomy, typical, TypicalSums(), NumberFormat::kDouble)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Anatomy, longest, LongestValue(), NumberFormat::kExtended)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Anatomy, longest_uncached, LongestBesideOne(), NumberFormat::kExtended)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarmonicRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HarmonicRecordWithTexts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExpSeriesRecorded, single, NumberFormat::kSingle)->Name("BM_ExpSeriesRecorded/single");
BENCHMARK_CAPTURE(BM_ExpSeriesRecorded, double, NumberFormat::kDouble)->Name("BM_ExpSeriesRecorded/double");
