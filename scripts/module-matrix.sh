#!/usr/bin/env bash
# The module-removal matrix: runs the registry's start-up over a copy of the game folder once
# for every module file of its steps, with that file missing, and checks the step's messages,
# where the start-up stops and what Close releases. Expects a built tree (scripts/build.sh win).
# Exits non-zero when any removal does not behave as specified.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
driver="$root/build/win/tests/host_e2e/bin/host_e2e_tests.exe"
if [ ! -f "$driver" ]; then
  echo "module-matrix: $driver is missing; build first (scripts/build.sh win)" >&2
  exit 1
fi

. "$root/scripts/env.sh"
started_wine=0
if [ -z "${DISPLAY:-}" ]; then
  zo_wine_up
  started_wine=1
fi
trap '[ "$started_wine" = 1 ] && zo_wine_down' EXIT

modules=(Tickline Depot Tablekeep Herald Techne Wares Beings Recharge Sonance Duel Afflict
         Visuals Potion Craft Wordguard)
failed=()
cd "$root/build/win/tests/host_e2e" || exit 1
for module in "${modules[@]}"; do
  log="matrix_$module.log"
  # A filter that matches nothing also passes: the one case must have run.
  if wine "$driver" "--gtest_filter=EachStep/ModuleRemoval.*/$module" >"$log" 2>&1 &&
     grep -q '^\[  PASSED  \] 1 test\.' "$log"; then
    echo "module-matrix: without $module.dll ... ok"
  else
    echo "module-matrix: without $module.dll ... FAILED (see build/win/tests/host_e2e/matrix_$module.log)"
    failed+=("$module")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "module-matrix: ${#failed[@]} removal(s) failed: ${failed[*]}"
  exit 1
fi
echo "module-matrix: all ${#modules[@]} removals behave as specified"
