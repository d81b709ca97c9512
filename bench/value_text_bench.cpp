// Value text against the C library's "%.15Lg", which gives 15 significant digits of the
// same extended values (correctly rounded, so its digits may differ in the last place).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bench_inputs.h"
#include "numeric/value_text.h"

namespace {

// Into a buffer, as snprintf writes.
void BM_ValueText(benchmark::State& state, const std::vector<Extended>& values) {
  ValueTextBuffer buffer;
  for (auto _ : state) {
    for (const Extended v : values) {
      benchmark::DoNotOptimize(WriteValueText(v, U'.', buffer));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// As a std::string: a text of more than 15 characters costs an allocation.
void BM_ValueTextString(benchmark::State& state, const std::vector<Extended>& values) {
  for (auto _ : state) {
    for (const Extended v : values) benchmark::DoNotOptimize(ValueText(v, U'.'));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The C library's long double holds every finite Extended exactly (the same format on
// x86, IEEE quad elsewhere), also where Extended is computed in software.
std::vector<long double> AsLongDouble(const std::vector<Extended>& values) {
  std::vector<long double> wide;
  for (const Extended v : values) {
    const ExtendedParts parts = Decompose(v);
    const int exponent = std::max(parts.biasedExponent, 1) - 16383 - 63;  // significand * 2^exponent
    const long double magnitude = std::ldexp(static_cast<long double>(parts.significand), exponent);
    wide.push_back(parts.negative ? -magnitude : magnitude);
  }
  return wide;
}

void BM_SnprintfLg(benchmark::State& state, const std::vector<Extended>& values) {
  const std::vector<long double> wide = AsLongDouble(values);
  char text[48];
  for (auto _ : state) {
    for (const long double v : wide) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", v));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_ValueText, whole_range, WholeRangeValues());
BENCHMARK_CAPTURE(BM_ValueTextString, whole_range, WholeRangeValues());
BENCHMARK_CAPTURE(BM_SnprintfLg, whole_range, WholeRangeValues());
BENCHMARK_CAPTURE(BM_ValueText, powers_of_two, PowersOfTwo());
BENCHMARK_CAPTURE(BM_ValueTextString, powers_of_two, PowersOfTwo());
BENCHMARK_CAPTURE(BM_SnprintfLg, powers_of_two, PowersOfTwo());
BENCHMARK_CAPTURE(BM_ValueText, typical_sums, TypicalSums());
BENCHMARK_CAPTURE(BM_ValueTextString, typical_sums, TypicalSums());
BENCHMARK_CAPTURE(BM_SnprintfLg, typical_sums, TypicalSums());
