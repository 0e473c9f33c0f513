#!/usr/bin/env bash
# Runs every test: the cross-built suite under Wine (unit and end-to-end), the native portable
# suite under ASan/UBSan, and the bounded fuzz runs. Exits non-zero on any failure.
set -uo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh" || exit 1
"$root/scripts/build.sh" all || exit 1

. "$root/scripts/env.sh"
zo_wine_up
trap zo_wine_down EXIT

status=0
echo "== Windows suite (under Wine)"
ctest --test-dir "$root/build/win" --output-on-failure -j "$(nproc)" || status=1
echo "== Native suite (ASan/UBSan)"
ctest --test-dir "$root/build/native" --output-on-failure -j "$(nproc)" || status=1
if [ -x "$root/scripts/fuzz.sh" ]; then
  echo "== Fuzzing (bounded)"
  "$root/scripts/fuzz.sh" || status=1
fi
exit $status
