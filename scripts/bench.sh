#!/usr/bin/env bash
# Builds the benchmarks (installing what is missing) in build-bench/ and runs
# them all: Google Benchmark inside the program, then the editor on a pty beside
# the floor. scripts/bench.sh [RUNS [IDLE_SECONDS]] (default 15 runs, 10 s idle).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh libbenchmark-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPCS_BUILD_BENCH=ON -DPCS_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench

echo "== inside the program (Google Benchmark)"
build-bench/bench/panelcraftsmith_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
for extra in build-bench/bench/*_bench; do  # benchmarks other parts add beside this one
  [ "$extra" = build-bench/bench/panelcraftsmith_bench ] && continue
  echo "== $(basename "$extra")"
  "$extra" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done

echo "== on a pseudo-terminal, beside the floor"
build-bench/bench/panelcraftsmith_ptybench --runs "${1:-15}" --idle "${2:-10}"
