#!/usr/bin/env python3
"""Runs two commands in turn, A B A B ..., each as a whole process, and prints for
each the median wall time, and the median of the A/B ratios of neighbouring runs, which holds while the
machine's speed drifts. Usage: in_turn.py RUNS 'COMMAND A' 'COMMAND B'
(no shell: each command is split as a shell splits words; '>FILE' at the end
sends its standard output to FILE)."""
import os
import shlex
import statistics
import subprocess
import sys
import time


def run(words):
    out = subprocess.DEVNULL
    if words and words[-1].startswith(">"):
        out = open(words[-1][1:], "wb")
        words = words[:-1]
    start = time.perf_counter()
    child = subprocess.Popen(words, stdout=out, stderr=subprocess.DEVNULL)
    _, status = os.waitpid(child.pid, 0)
    elapsed = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if out is not subprocess.DEVNULL:
        out.close()
    if child.returncode != 0:
        sys.exit(f"exit status {child.returncode}: {' '.join(words)}")
    return elapsed


def main():
    runs, commands = int(sys.argv[1]), [shlex.split(c) for c in sys.argv[2:4]]
    for words in commands:  # warm-up: caches filled, libraries loaded once
        for _ in range(5):
            run(words)
    times, ratios = [[], []], []
    for _ in range(runs):
        pair = [run(words) for words in commands]
        for i, elapsed in enumerate(pair):
            times[i].append(elapsed)
        ratios.append(pair[0] / pair[1])
    for name, words, t in zip("AB", sys.argv[2:4], times):
        print(f"{name}: median {statistics.median(t) * 1e3:.2f} ms (min {min(t) * 1e3:.2f}): {words}")
    print(f"A/B wall time: median {statistics.median(ratios):.2f} "
          f"(min {min(ratios):.2f}, max {max(ratios):.2f}) over {runs} pairs")


main()
