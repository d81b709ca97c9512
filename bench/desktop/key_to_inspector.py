#!/usr/bin/env python3
"""Ctrl+I to the painted inspector in each program's Qt window, each program started
several times (its first opening happens once per start): the medians in milliseconds,
beside the target of 50 ms. Exits 1 when a median misses it.
  python3 bench/desktop/key_to_inspector.py build/release/bin"""
import json
import os
import statistics
import subprocess
import sys

STARTS = 7
TARGET_MS = 50
# Program, the run button, the control inspected.
PROGRAMS = [("zelvar", "Button1", "Memo1"), ("quindle2", "Button1", "EditSum"), ("quindle1", "Button1", "Edit2")]


def main(bin_dir):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    missed = False
    for program, button, control in PROGRAMS:
        runs = [json.loads(subprocess.run([os.path.join(bin_dir, f"{program}_key_to_inspector"), button, control],
                                          env=env, check=True, capture_output=True, text=True).stdout)
                for _ in range(STARTS)]
        medians = {kind: statistics.median(run[kind] for run in runs) for kind in runs[0]}
        worst = max(medians.values())
        missed = missed or worst > TARGET_MS
        shown = ", ".join(f"{kind} {ms:.1f} ms" for kind, ms in medians.items())
        print(f"{program} ({control}): {shown} -- {'within' if worst <= TARGET_MS else 'MISSES'} {TARGET_MS} ms")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "build/release/bin"))
