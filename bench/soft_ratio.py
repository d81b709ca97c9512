#!/usr/bin/env python3
"""Runs the same benchmarks in two builds, the x87 one and the one computing Extended in
software, and prints each beside itself as a ratio: the price of SoftExtended.
    bench/soft_ratio.py BUILD/bin/explorers_bench SOFT_BUILD/bin/explorers_bench [flags]

The two binaries run one after the other, each with the repetitions of ratios.py, and
each time is that binary's median. Baselines that do not use Extended (snprintf, strtold,
the plain float loop) should come out near 1 and show how steady the machine was.
"""
import sys

from ratios import run, show_time


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    hardware = run(sys.argv[1], sys.argv[3:])
    software = run(sys.argv[2], sys.argv[3:])
    print(f"{'benchmark':34} {'x87 unit':>11}   {'software':>11}   ratio")
    for name in sorted(set(hardware) & set(software)):
        ratio = software[name] / hardware[name]
        print(f"{name:34} {show_time(hardware[name])}   {show_time(software[name])}   {ratio:6.2f}x the time")


if __name__ == "__main__":
    main()
