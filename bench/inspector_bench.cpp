// What opening the inspector costs before anything is drawn: the inspection of a Zelvar
// line in each precision, of Quindle2's Sum after "Run Single" at x = -9.5 and of
// Quindle1's Sum, each with and without recording the run first (the record is made when
// the run is, but a window that records on opening pays both); and the longest value. The
// window must open within 50 ms all told.
#include <benchmark/benchmark.h>

#include "numeric/value_text.h"
#include "quindle1_inspection.h"
#include "quindle2_inspection.h"
#include "zelvar_inspection.h"

namespace {

Inspection ZelvarLastLine(const std::optional<ZelvarRun>& run) {
  const std::size_t line = run->record.listed.size() - 1;
  return InspectZelvarLine(run, line, ValueText(run->record.listed[line], U'.'));
}

void BM_InspectZelvarLastLine(benchmark::State& state) {
  const std::optional<ZelvarRun> run = RecordZelvarRun(EpsilonMethodAt(static_cast<int>(state.range(0))), U'.');
  for (auto _ : state) benchmark::DoNotOptimize(ZelvarLastLine(run));
}

void BM_RecordAndInspectZelvarLastLine(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ZelvarLastLine(RecordZelvarRun(EpsilonMethodAt(static_cast<int>(state.range(0))), U'.')));
}

std::optional<Quindle2Run> DefaultSingleRun() { return RecordQuindle2Run(NumberFormat::kSingle, "-9.5", "1.0e-9", U'.'); }

void BM_InspectQuindle2Sum(benchmark::State& state) {
  const std::optional<Quindle2Run> run = DefaultSingleRun();
  for (auto _ : state) benchmark::DoNotOptimize(InspectQuindle2(run, Quindle2Control::kSum, run->shown[1], U'.'));
}

void BM_RecordAndInspectQuindle2Sum(benchmark::State& state) {
  for (auto _ : state) {
    const std::optional<Quindle2Run> run = DefaultSingleRun();
    benchmark::DoNotOptimize(InspectQuindle2(run, Quindle2Control::kSum, run->shown[1], U'.'));
  }
}

void BM_InspectQuindle1Sum(benchmark::State& state) {
  const std::optional<Quindle1Run> run = RecordQuindle1Run(U'.');
  for (auto _ : state) benchmark::DoNotOptimize(InspectQuindle1(run, Quindle1Control::kSum, run->shownSum));
}

void BM_RecordAndInspectQuindle1Sum(benchmark::State& state) {
  for (auto _ : state) {
    const std::optional<Quindle1Run> run = RecordQuindle1Run(U'.');
    benchmark::DoNotOptimize(InspectQuindle1(run, Quindle1Control::kSum, run->shownSum));
  }
}

void BM_InspectLongestValue(benchmark::State& state) {
  const Extended largestSubnormal = Compose({false, 0, (std::uint64_t{1} << 63) - 1});
  for (auto _ : state) benchmark::DoNotOptimize(InspectNumber(largestSubnormal, NumberFormat::kExtended, "", "", U'.'));
}

}  // namespace

BENCHMARK(BM_InspectZelvarLastLine)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordAndInspectZelvarLastLine)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InspectQuindle2Sum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordAndInspectQuindle2Sum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InspectQuindle1Sum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordAndInspectQuindle1Sum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InspectLongestValue)->Unit(benchmark::kMicrosecond);
