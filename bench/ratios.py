#!/usr/bin/env python3
"""Runs the benchmark binary and prints each benchmark beside its baseline as a ratio.

Both sides of a pair run in the same process on the same inputs, interleaved at random
over several repetitions; the ratio is that of their median times per item. Exits with
status 1 when a benchmark misses its target.
    bench/ratios.py BUILD/bin/explorers_bench [extra Google Benchmark flags]
"""
import json
import subprocess
import sys

# benchmark family, its baseline, and the target: the least speed-up (a ratio below 1 is
# a slow-down allowed up to that factor), or None for a ratio shown for information.
PAIRS = [
    ("BM_ValueText", "BM_SnprintfLg", 5.0),
    ("BM_ValueTextString", "BM_SnprintfLg", None),
    ("BM_ReadNumber", "BM_Strtold", 3.0),
    ("BM_HarmonicStall", "BM_HarmonicFloatLoop", 1 / 3),
    # A run with its record against the plain run.
    ("BM_HarmonicRecorded", "BM_HarmonicStall", 1 / 3),
    ("BM_HarmonicRecordWithTexts", "BM_HarmonicStall", 1 / 3),
    ("BM_ExpSeriesRecorded", "BM_ExpSeries", None),
]
REPETITIONS = 9


def run(binary, extra):
    command = [binary, "--benchmark_format=json", f"--benchmark_repetitions={REPETITIONS}",
               "--benchmark_enable_random_interleaving=true",
               "--benchmark_report_aggregates_only=true", *extra]
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
    medians = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        per_item = entry["cpu_time"]  # in entry["time_unit"], per iteration
        items = entry.get("items_per_second")
        if items:
            per_item = 1e9 / items  # ns per item
        else:
            per_item *= {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[entry["time_unit"]]
        medians[entry["run_name"]] = per_item
    return medians


def show_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:8.2f} {unit}"
    return f"{ns:8.1f} ns"


def ratio_text(ratio):
    return f"{ratio:6.2f}x faster" if ratio >= 1 else f"{1 / ratio:6.2f}x slower"


def target_text(target):
    if target is None:
        return "(no target)"
    return f"at least {target:.2f}x faster" if target >= 1 else f"at most {1 / target:.2f}x slower"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    medians = run(sys.argv[1], sys.argv[2:])
    missed = []
    paired = set()
    print(f"{'benchmark':34} {'time/item':>11}   {'baseline':34} {'time/item':>11}   {'ratio':>13}   target")
    for name in sorted(medians):
        family, _, case = name.partition("/")
        for bench, base, target in PAIRS:
            base_name = base + ("/" + case if case else "")
            if family != bench or base_name not in medians:
                continue
            ratio = medians[base_name] / medians[name]
            met = target is None or ratio >= target
            if not met:
                missed.append(name)
            paired.update((name, base_name))
            print(f"{name:34} {show_time(medians[name])}   {base_name:34} {show_time(medians[base_name])}"
                  f"   {ratio_text(ratio)}   {target_text(target):>22} "
                  f"{'' if target is None else 'ok' if met else 'MISSED'}")
    for name in sorted(set(medians) - paired):
        if not any(name.split("/")[0] == base for _, base, _ in PAIRS):
            print(f"{name:34} {show_time(medians[name])}")
    if missed:  # a missed target fails the run, so that CI and scripts see it
        sys.exit("targets missed: " + ", ".join(missed))


if __name__ == "__main__":
    main()
