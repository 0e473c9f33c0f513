#!/usr/bin/env bash
# Builds every benchmark project under bench/ natively in Release (build/bench/<name>) and runs
# its bench_* programs; each prints its own ratios against its baselines at the end.
# Usage: scripts/bench.sh [benchmark options, e.g. --benchmark_filter=cse_load]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
status=0
for project in "$root"/bench/*/; do
  [ -f "$project/CMakeLists.txt" ] || continue
  name="$(basename "$project")"
  out="$root/build/bench/$name"
  cmake -S "$project" -B "$out" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$out" -j "$(nproc)" >/dev/null
  for program in "$out"/bench_*; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_color=false "$@" || status=1
  done
done
exit $status
