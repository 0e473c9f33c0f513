#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build/fuzz and runs each for a bounded
# time, seeded with the test fixtures, the sample data and the generated art. Fails on any
# crash, leak or sanitizer report. Usage: scripts/fuzz.sh [seconds per target]
# (default: 20 for the table, script and world targets (the recorder's too), 15 for the file readers of images and
# maps, the Beings payloads and the skin outlines)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-}"
out="$root/build/fuzz"

cmake -S "$root/fuzz" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "${ZO_JOBS:-$(nproc)}" >/dev/null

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
seed "$out/corpus/beings" cat "$out"/seeds/sample.zos
seed "$out/corpus/recorder" cat "$out"/seeds/sample.zos
# Image seeds of at most 16 KB (the tiles, the cursor, a PNG): a larger picture only slows the
# decoder down without reaching more of it.
seed "$out/corpus/image" cat $(find "$out"/seeds/grd "$out"/seeds/art "$root"/fuzz/seeds \
     -type f -size -16k)
seed "$out/corpus/terrain" cat "$out"/seeds/map/*.map "$out"/seeds/map/*.mai
# The skin target's input: width (2 bytes), key and tolerance (red, green, blue), then 24-bit
# pixels; its seeds are the generated window outlines with the keys the windows cut them by.
skin_seed() {
  local bitmap="$1" name width offset
  name="$out/corpus/skin/seed_$(basename "$bitmap")"
  [ -f "$bitmap" ] || return 0
  width=$(od -An -tu4 -j18 -N4 "$bitmap" | tr -d ' ')
  offset=$(od -An -tu4 -j10 -N4 "$bitmap" | tr -d ' ')
  # Both windows cut their outlines by white with a tolerance of 16 per channel.
  { printf "$(printf '\\x%02x\\x%02x' $((width & 255)) $((width >> 8 & 255)))"
    printf '\xff\xff\xff\x10\x10\x10'
    dd if="$bitmap" iflag=skip_bytes,count_bytes skip="$offset" count=16000 status=none; } >"$name"
}
mkdir -p "$out/corpus/skin"
skin_seed "$out"/seeds/art/frameoutline.bmp
skin_seed "$out"/seeds/art/chatmask.bmp

status=0
# target, seconds by default, longest input (a map or an image file is larger than a table line)
targets="cse 20 16384
csv 20 16384
script 20 16384
receivers 20 16384
session 20 16384
recorder 20 16384
beings 15 16384
image 15 16384
terrain 15 262144
skin 15 16384"
while read -r target default_seconds max_len; do
  log="$out/fuzz_$target.log"
  run_seconds="${seconds:-$default_seconds}"
  echo "fuzz_$target: ${run_seconds}s"
  if ! (cd "$out" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "./fuzz_$target" -max_total_time="$run_seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$max_len" -print_final_stats=1 "corpus/$target" </dev/null >"$log" 2>&1); then
    echo "fuzz_$target FAILED; see $log and the crash file in $out" >&2
    tail -n 40 "$log" >&2
    status=1
  else
    grep -a -E "stat::number_of_executed_units" "$log" | tail -n 1 || true
  fi
done <<<"$targets"
exit $status
