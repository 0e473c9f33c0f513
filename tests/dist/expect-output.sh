#!/usr/bin/env bash
# Runs a command and compares what it prints (sorted lines) with a file of expected lines and
# its exit code with the expected one.
# Usage: expect-output.sh <expected lines file> <expected exit code> <command> [argument...]
set -u
expected="$1"; code="$2"; shift 2
output=$("$@")
status=$?
if ! diff <(sort "$expected") <(sort <<<"$output"); then
  echo "FAIL: the output differs from $expected (< expected, > printed)"
  exit 1
fi
[ "$status" -eq "$code" ] || { echo "FAIL: exit code $status, expected $code"; exit 1; }
