#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The e5s-editor authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts two programs many times each and prints, side by side, the median
wall time from process start to exit (each quits once its first window is
shown) and the median peak resident memory, with their ratios."""

import os
import statistics
import subprocess
import sys
import time


def run_once(program, env):
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{program} failed with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0  # ms, MiB


def main():
    editor, floor, platform, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    env = dict(os.environ, QT_QPA_PLATFORM=platform)
    # Warm the file cache, then interleave the two programs, each going
    # first every other time, so that a busy moment hurts both alike.
    run_once(editor, env)
    run_once(floor, env)
    editor_samples, floor_samples = [], []
    for i in range(runs):
        if i % 2 == 0:
            editor_samples.append(run_once(editor, env))
            floor_samples.append(run_once(floor, env))
        else:
            floor_samples.append(run_once(floor, env))
            editor_samples.append(run_once(editor, env))
    e_ms = statistics.median(s[0] for s in editor_samples)
    f_ms = statistics.median(s[0] for s in floor_samples)
    e_mb = statistics.median(s[1] for s in editor_samples)
    f_mb = statistics.median(s[1] for s in floor_samples)
    print(f"{platform} platform, median of {runs} runs each")
    print(f"{'':28} {'editor':>10} {'floor':>10} {'ratio':>7}")
    print(f"{'start to shown and out (ms)':28} {e_ms:10.1f} {f_ms:10.1f} {e_ms / f_ms:7.2f}")
    print(f"{'peak resident memory (MiB)':28} {e_mb:10.1f} {f_mb:10.1f} {e_mb / f_mb:7.2f}")


if __name__ == "__main__":
    main()
