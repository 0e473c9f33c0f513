#!/usr/bin/env bash
# Soak run (not part of ./test.sh): runs the game from a private copy of build/dist for
# ZO_SOAK_MINUTES (default 30) and samples it every ZO_SOAK_EVERY seconds (default 60) into
# build/soak.log: what Windows reports through gamectl stats (working set, private bytes, GDI and
# USER objects, handles; Wine answers 0 for the last four) and what Linux sees of the Wine process
# (resident memory, threads, open descriptors). At the end it compares the last sample with the
# first (taken after one interval of warm-up) and fails when a count kept growing.
# Expects the Windows build (scripts/build.sh win).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/env.sh"
zo_wine_up
trap 'wine "$root/build/win/tools/gamectl.exe" close >/dev/null 2>&1; zo_wine_down' EXIT
minutes="${ZO_SOAK_MINUTES:-30}"
every="${ZO_SOAK_EVERY:-60}"
log="$root/build/soak.log"
folder="$(mktemp -d)"
cp -r "$root/build/dist/." "$folder/"
code=$(sed -n '/^\[Launch\]/,/^\[/s/^AccessCode=\(.*\)\r\{0,1\}$/\1/p' "$folder/config.ini" | head -n 1)
(cd "$folder" && wine ZunoOrviaGame.exe -h "$code" >/dev/null 2>&1) &
game=$!
: >"$log"
end=$(( $(date +%s) + minutes * 60 ))
while [ "$(date +%s)" -lt "$end" ]; do
  sleep "$every"
  line=$(wine "$root/build/win/tools/gamectl.exe" stats 2>/dev/null | head -n 1)
  # The Linux process of this copy: the game whose working directory is the soak's folder.
  pid=""
  for candidate in $(pgrep -f 'ZunoOrviaGame.exe -h'); do
    [ "$(readlink "/proc/$candidate/cwd")" = "$folder" ] && { pid=$candidate; break; }
  done
  [ -n "$line" ] && [ -n "$pid" ] || { echo "soak: the game is no longer running" | tee -a "$log"; exit 1; }
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  threads=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status")
  fds=$(ls "/proc/$pid/fd" | wc -l)
  echo "$(date +%T) $line rss_kb=$rss threads=$threads fds=$fds" | tee -a "$log"
done
wine "$root/build/win/tools/gamectl.exe" close >/dev/null 2>&1
wait "$game"
rm -rf "$folder"
# Growth between the first sample (after warm-up) and the last: memory within 2 %, objects and
# handles within 2 of the first value.
awk '
  { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[NR, kv[1]] = kv[2]; } n = NR }
  END {
    if (n < 2) { print "soak: too few samples"; exit 1 }
    bad = 0
    split("workingset_kb private_kb gdi user handles rss_kb threads fds", keys, " ")
    for (k in keys) {
      key = keys[k]; first = v[1, key]; last = v[n, key]
      limit = (key ~ /_kb$/) ? first * 1.02 : first + 2
      printf "soak: %s first %s last %s%s\n", key, first, last, (last > limit ? "  GREW" : "")
      if (last > limit) bad = 1
    }
    exit bad
  }' "$log"
