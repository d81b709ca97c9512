// The harmonic stall run against the same loop written directly in single precision.
// The evaluation rule (extended operations, one rounding to single per store, overflow
// checks) gives the same term, sum and counter in every pass, so the two must agree;
// the ratio is the price of following the rule.
#include <benchmark/benchmark.h>

#include "harmonic_stall.h"

namespace {

struct FloatResult {
  float n;
  float sum;
};

// The baseline: plain single arithmetic, as the loop would be written without the rule.
FloatResult PlainSingleLoop(float one) {
  float sum = 0;
  float n = one;
  float prev;
  do {
    const float term = one / n;
    prev = sum;
    sum = sum + term;
    n = n + one;
  } while (prev != sum);
  return {n, sum};
}

void BM_HarmonicStall(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SumHarmonicToStall());
}

void BM_HarmonicFloatLoop(benchmark::State& state) {
  // Read through a volatile so that the compiler cannot run the loop itself. (The
  // library's DoNotOptimize on a float variable is miscompiled by this g++.)
  volatile float seed = 1;
  const float one = seed;
  const HarmonicResult run = SumHarmonicToStall();
  const FloatResult plain = PlainSingleLoop(one);
  if (run.N != plain.n || run.Sum != plain.sum) {
    state.SkipWithError("the plain single loop and the stall run disagree");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(PlainSingleLoop(one));
}

}  // namespace

BENCHMARK(BM_HarmonicStall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HarmonicFloatLoop)->Unit(benchmark::kMillisecond);
