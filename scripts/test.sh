#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: the suite,
# the style checks (format, clang-tidy, include layers), the suite again built
# by clang and under AddressSanitizer + UndefinedBehaviorSanitizer, and a short
# bounded fuzzing run of each fuzz target (PCS_FUZZ_SECONDS each, default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
# clang for fuzzing and the clang build; ansilove, chromium and mandoc are the real
# readers of the converter's outputs and of the manual page, bash-completion of
# the completion, figlet and toilet-fonts the FIGlet and TOIlet fonts lettering is
# checked on.
scripts/ensure-packages.sh clang libclang-rt-14-dev ansilove chromium mandoc bash-completion figlet toilet-fonts
shopt -s nullglob
jobs=$(nproc)
# Warnings fail the build here, not in the presets: a user's newer compiler may
# warn about something new, and the editor must still build for them.
werror=-DPCS_WARNINGS_AS_ERRORS=ON

echo "== test suite"
cmake --preset default -DPCS_BUILD_TESTS=ON "$werror" >/dev/null  # run.sh may have turned them off
cmake --build --preset default
ctest --preset default -j "$jobs"
# Once more with the program's output read a few bytes at a time: an end-to-end
# test that looks before the state it checks is all there fails here every time.
PCS_PTY_TRICKLE=7 ctest --preset default -j "$jobs"

echo "== style"
scripts/check-style.sh build

echo "== test suite built by clang"
# A second compiler finds what the first lets pass: other warnings, other
# readings of the standard.
cmake --preset clang -DPCS_BUILD_TESTS=ON "$werror" >/dev/null
cmake --build --preset clang
ctest --preset clang -j "$jobs"

echo "== test suite under the sanitizers"
cmake --preset asan -DPCS_BUILD_TESTS=ON "$werror" >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$jobs"

echo "== fuzzing"
cmake --preset fuzz "$werror" >/dev/null
cmake --build --preset fuzz
for target in build-fuzz/fuzz/fuzz_*; do
  name=$(basename "$target"); name=${name#fuzz_}
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$name/." "$work/corpus"
  # The whole log only when it fails: the failed property and the input are in it.
  if ! "$target" -max_total_time="${PCS_FUZZ_SECONDS:-20}" -print_final_stats=1 -artifact_prefix="$work/" \
       "$work/corpus" >"$work/log" 2>&1; then
    cat "$work/log"
    echo "fuzzing: $name failed; the input is kept in $work"
    exit 1
  fi
  echo "$name: $(grep -E '^Done' "$work/log")"
  rm -rf "$work"
done
echo "fuzzing: every target ran clean"
