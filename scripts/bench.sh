#!/usr/bin/env bash
# Builds the benchmarks (installing what is missing) in build-bench/ and runs
# them all: Google Benchmark inside the program, the editor on a pty beside the
# floor, then the converter as whole processes beside ansilove, lettering beside
# toilet, the ANSI reader,
# and the art viewer's files drawn by both.
# scripts/bench.sh [RUNS [IDLE_SECONDS]] (pty runs, default 15 runs, 10 s idle).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh libbenchmark-dev hyperfine ansilove time python3 toilet toilet-fonts
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPCS_BUILD_BENCH=ON -DPCS_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench

echo "== inside the program (Google Benchmark)"
build-bench/bench/panelcraftsmith_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo "== on a pseudo-terminal, beside the floor"
build-bench/bench/panelcraftsmith_ptybench --runs "${1:-15}" --idle "${2:-10}"

echo "== the converter, whole processes"
bench/convert_bench.sh build-bench/panelcraftsmith

echo "== lettering, whole processes, beside toilet"
bench/letter_bench.sh build-bench/panelcraftsmith

echo "== the ANSI reader (Google Benchmark)"
build-bench/bench/panelcraftsmith_ansi_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo "== the art viewer's files to PNG, beside ansilove"
bench/ansi_viewer_bench.sh build-bench build-bench/panelcraftsmith
