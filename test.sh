#!/usr/bin/env bash
# Runs every test: the cross-built suite under Wine (unit and end-to-end), the module-removal
# matrix, the native portable suite under ASan/UBSan, and the bounded fuzz runs. Ends with one
# "N passed, N failed" line and exits non-zero on any failure.
set -uo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh" || exit 1
"$root/scripts/build.sh" all || exit 1

. "$root/scripts/env.sh"
zo_wine_up
trap zo_wine_down EXIT

passed=0
failed=0
# Adds one suite's outcome: its ctest summary, or 1 passed / 1 failed for a script.
count_ctest() {
  local log="$1" line
  line=$(grep -a -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then failed=$((failed + 1)); return; fi
  local bad total
  bad=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
  total=$(echo "$line" | sed -E 's/.* tests failed out of ([0-9]+).*/\1/')
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}
run_script() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

echo "== Windows suite (under Wine)"
ctest --test-dir "$root/build/win" --output-on-failure -j "$(nproc)" 2>&1 | tee "$ZO_BUILD/ctest-win.log"
count_ctest "$ZO_BUILD/ctest-win.log"
if [ -x "$root/scripts/module-matrix.sh" ]; then
  echo "== Module-removal matrix (under Wine)"
  run_script "$root/scripts/module-matrix.sh"
fi
echo "== Native suite (ASan/UBSan)"
ctest --test-dir "$root/build/native" --output-on-failure -j "$(nproc)" 2>&1 | tee "$ZO_BUILD/ctest-native.log"
count_ctest "$ZO_BUILD/ctest-native.log"
if [ -x "$root/scripts/fuzz.sh" ]; then
  echo "== Fuzzing (bounded)"
  run_script "$root/scripts/fuzz.sh"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
