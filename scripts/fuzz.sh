#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build/fuzz and runs each for a bounded
# time, seeded with the test fixtures and the sample data. Fails on any crash, leak or
# sanitizer report. Usage: scripts/fuzz.sh [seconds per target]   (default 20)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
out="$root/build/fuzz"

cmake -S "$root/fuzz" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "$(nproc)" >/dev/null

# Seeds: copied into a working corpus that grows from run to run. The CSE target reads its
# input as a CSE text, so its seeds get CR LF line ends.
seed() {
  local corpus="$1" filter="$2"; shift 2
  mkdir -p "$corpus"
  local file
  for file in "$@"; do
    [ -f "$file" ] && $filter <"$file" >"$corpus/seed_$(basename "$file")"
  done
  return 0
}
crlf() { sed 's/\r*$/\r/'; }
shopt -s nullglob
seed "$out/corpus/cse" crlf "$root"/tests/tablekeep/fixtures/*.csv "$root"/data/Scp/*.csv
seed "$out/corpus/csv" cat "$root"/tests/tablekeep/fixtures/*.csv "$root"/data/Scp/*.csv
seed "$out/corpus/script" cat "$root"/tests/modules/depot/fixtures/*.scp "$root"/data/*.scp \
     "$root"/data/Scp/*.scp "$root"/data/Update/*.scp
seed "$out/corpus/receivers" cat "$out"/seeds/sample.zos
seed "$out/corpus/session" cat "$out"/seeds/sample.zos
seed "$out/corpus/recorder" cat "$out"/seeds/sample.zos

status=0
for target in cse csv script receivers session recorder; do
  log="$out/fuzz_$target.log"
  echo "fuzz_$target: ${seconds}s"
  if ! (cd "$out" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "./fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=16384 -print_final_stats=1 "corpus/$target" >"$log" 2>&1); then
    echo "fuzz_$target FAILED; see $log and the crash file in $out" >&2
    tail -n 40 "$log" >&2
    status=1
  else
    grep -a -E "stat::number_of_executed_units" "$log" | tail -n 1 || true
  fi
done
exit $status
