// Number reading against the C library's strtold on the same texts, all with "." as
// separator and within strtold's syntax.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_inputs.h"
#include "numeric/number_reading.h"

namespace {

// One iteration reads the whole list, so the loop's own cost is spread over its texts.
void BM_ReadNumber(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(ReadNumber(text, U'.').value);
  }
  // Counting texts rather than iterations lets the 20 typical texts and the 1024 long decimals be
  // compared per text.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_Strtold(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    // A null end pointer is allowed: strtold then doesn't report where it stopped, as at the blank
    // ending " 12 ".
    for (const std::string& text : texts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReadNumber, typical_texts, TypicalTexts());
BENCHMARK_CAPTURE(BM_Strtold, typical_texts, TypicalTexts());
BENCHMARK_CAPTURE(BM_ReadNumber, long_decimals, LongDecimals());
BENCHMARK_CAPTURE(BM_Strtold, long_decimals, LongDecimals());
