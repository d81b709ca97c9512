// Value text against the C library's "%.15Lg", which gives 15 significant digits of the
// same extended values (correctly rounded, so its digits may differ in the last place).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_inputs.h"
#include "numeric/value_text.h"

namespace {

void BM_ValueText(benchmark::State& state, const std::vector<Extended>& values) {
  for (auto _ : state) {
    for (const Extended v : values) benchmark::DoNotOptimize(ValueText(v, U'.'));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_SnprintfLg(benchmark::State& state, const std::vector<Extended>& values) {
  char text[48];
  for (auto _ : state) {
    for (const Extended v : values) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", v));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_ValueText, whole_range, WholeRangeValues());
BENCHMARK_CAPTURE(BM_SnprintfLg, whole_range, WholeRangeValues());
BENCHMARK_CAPTURE(BM_ValueText, powers_of_two, PowersOfTwo());
BENCHMARK_CAPTURE(BM_SnprintfLg, powers_of_two, PowersOfTwo());
BENCHMARK_CAPTURE(BM_ValueText, typical_sums, TypicalSums());
BENCHMARK_CAPTURE(BM_SnprintfLg, typical_sums, TypicalSums());
