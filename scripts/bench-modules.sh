#!/usr/bin/env bash
# Runs the benchmarks of the module stand-ins under Wine: Easel's pixel kernels against the
# code they replaced, and the time of one processor-clock measurement of Tickline.dll. Expects
# the Windows build (scripts/build.sh win).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/env.sh"
zo_wine_up
trap zo_wine_down EXIT
bin="$root/build/bench-modules"
status=0
echo "== bench_pixels"
wine "$bin/bench_pixels.exe" || status=1
echo "== bench_cpu_clock"
wine "$bin/bench_cpu_clock.exe" "$(winepath -w "$root/build/dist")" 200 || status=1
exit $status
