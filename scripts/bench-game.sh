#!/usr/bin/env bash
# Runs the game program's benchmarks under Wine: the host's own work per frame; process start to
# the first presented frame (beside the time to read all Data files) against the same for the
# minimal presenting program; the running game's frame loop against that minimal program
# presenting an 800 x 600 32-bit picture at the same 40 frames per second (CPU share and page
# faults of the Wine process from /proc, working set), in pairs under the same prefix; and the
# time from a mouse move to the presented cursor with the cursor thread's moves off and on
# ([Option] SmoothCursor). Expects the Windows build (scripts/build.sh win); the programs run in
# a private copy of build/dist. ZO_BENCH_START_PAIRS (default 15) sets the number of start pairs
# (one start of the game and one of the minimal program in turn: a start's time varies by a
# fifth from one to the next on a busy machine, so the medians need many), ZO_BENCH_PAIRS
# (default 5) the number of frame-loop pairs, ZO_BENCH_SECONDS (default 20) the seconds of steady
# state sampled. On a machine shared with other work, running the whole
# script under `taskset -c 4-7` (say) keeps both programs and the Wine server on the same few
# processors and narrows the spread.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/env.sh"
zo_wine_up
trap zo_wine_down EXIT
bin="$root/build/bench-game"
start_pairs="${ZO_BENCH_START_PAIRS:-15}"
pairs="${ZO_BENCH_PAIRS:-5}"
seconds="${ZO_BENCH_SECONDS:-20}"
warmup=5
fps=40
status=0
echo "== bench_frame_host"
wine "$bin/bench_frame_host.exe" 1000 || status=1
folder="$(mktemp -d)"
cp -r "$root/build/dist/." "$folder/"
rm -rf "$folder/Log"
code=$(sed -n '/^\[Launch\]/,/^\[/s/^AccessCode=\(.*\)\r\{0,1\}$/\1/p' "$folder/config.ini" | head -n 1)
cp "$bin/bench_minimal_present.exe" "$folder/"
stats() {  # min median max of the numbers on stdin
  sort -g | awk '{v[NR] = $1} END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

# One start of the game (no argument) or of the minimal program (minimal): "first frame ms" and,
# for the game, "data files ms".
first_frame() {
  wine "$bin/bench_first_frame.exe" "$(winepath -w "$folder")" "$code" 1 "$@" |
    awk '/^first frame min/ { frame = $10 }
         /^median of 1:/ { gsub(/,/, ""); data = $12 }
         END { if (frame != "") print frame, (data == "" ? "-" : data) }'
}

echo "== bench_first_frame: the game and the minimal presenting program in turn ($start_pairs pairs)"
starts="$(mktemp)"
for pair in $(seq 1 "$start_pairs"); do
  game=($(first_frame))
  minimal=($(first_frame minimal))
  if [ -z "${game[0]:-}" ] || [ -z "${minimal[0]:-}" ]; then
    echo "pair $pair: a start did not reach its first frame"
    status=1
    continue
  fi
  echo "pair $pair: game ${game[0]} ms (Data files ${game[1]} ms) | minimal ${minimal[0]} ms"
  echo "${game[0]} ${minimal[0]} ${game[1]}" >>"$starts"
done
if [ -s "$starts" ]; then
  echo "first frame, game ms:          $(awk '{print $1}' "$starts" | stats) (goal < 1000)"
  echo "first frame, minimal ms:       $(awk '{print $2}' "$starts" | stats)"
  echo "reading all Data files ms:     $(awk '{print $3}' "$starts" | stats)"
  echo "start ratio game/minimal, per pair: $(awk '{ printf "%.2f\n", $1 / $2 }' "$starts" | stats)"
  gm=$(awk '{print $1}' "$starts" | stats | awk '{print $3}')
  mm=$(awk '{print $2}' "$starts" | stats | awk '{print $3}')
  awk -v g="$gm" -v m="$mm" 'BEGIN { printf "start ratio game/minimal (medians): %.2f (goal: at most 2)\n", g / m }'
fi
rm -f "$starts"

# "cpu_ticks minor_faults" of a process (its own threads; fields 14, 15 and 10 of stat).
sample() { awk '{print $14 + $15, $10}' "/proc/$1/stat"; }

# Samples pid for $seconds after $warmup seconds: prints "cpu% faults_per_frame rss_kb".
measure() {
  local pid="$1" ticks a b
  ticks=$(getconf CLK_TCK)
  sleep "$warmup"
  a=($(sample "$pid"))
  sleep "$seconds"
  b=($(sample "$pid"))
  local rss
  rss=$(awk '/^VmRSS/{print $2}' "/proc/$pid/status")
  awk -v c0="${a[0]}" -v c1="${b[0]}" -v f0="${a[1]}" -v f1="${b[1]}" -v t="$ticks" \
      -v s="$seconds" -v fps="$fps" -v rss="$rss" \
      'BEGIN { printf "%.2f %.2f %d\n", (c1 - c0) / t / s * 100, (f1 - f0) / (s * fps), rss }'
}

echo "== bench_cursor_latency"
for smooth in 0 1; do
  wine "$bin/bench_cursor_latency.exe" "$(winepath -w "$folder")" "$code" "$smooth" 40 || status=1
done
sed -i 's/^SmoothCursor=.*$//' "$folder/config.ini"

echo "== frame loop: game against the minimal presenting program ($pairs pairs, ${seconds} s each)"
results="$(mktemp)"
for pair in $(seq 1 "$pairs"); do
  # exec: the background job's process becomes the Wine process of the program.
  (cd "$folder" && exec wine ZunoOrviaGame.exe -h "$code" >/dev/null 2>&1) &
  pid=$!
  game=$(measure "$pid")
  idle=$(awk -v cpu="${game%% *}" 'BEGIN { print (cpu < 1) ? 1 : 0 }')
  if [ "$idle" = 1 ]; then
    # A game that stood still is no sample: what it showed and logged is kept instead.
    kept="$root/build/bench-game-idle/pair_$pair"
    rm -rf "$kept" && mkdir -p "$kept"
    import -window root "$kept/screen.png" 2>/dev/null
    cp -r "$folder/Log" "$kept/" 2>/dev/null
    ps -eo pid,stat,rss,args | grep -i -E "zuno|mishap|bench_" | grep -v grep >"$kept/processes.txt"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  (cd "$folder" && exec wine bench_minimal_present.exe $((warmup + seconds + 2)) >/dev/null 2>&1) &
  pid=$!
  minimal=$(measure "$pid")
  wait "$pid" 2>/dev/null
  echo "pair $pair: game $game | minimal $minimal (cpu %, faults/frame, rss KB)"
  if [ "$idle" = 1 ]; then
    echo "pair $pair: the game used no processor time; its screen, Log and processes are in $kept"
    status=1
    continue
  fi
  echo "$game $minimal" >>"$results"
done
if [ -s "$results" ]; then
  echo "game CPU %:            $(awk '{print $1}' "$results" | stats)"
  echo "minimal CPU %:         $(awk '{print $4}' "$results" | stats)"
  echo "CPU ratio game/minimal: $(awk '{ if ($4 > 0) printf "%.2f\n", $1 / $4 }' "$results" | stats)"
  echo "game faults/frame:     $(awk '{print $2}' "$results" | stats)"
  echo "minimal faults/frame:  $(awk '{print $5}' "$results" | stats)"
  echo "game working set KB:   $(awk '{print $3}' "$results" | stats)"
  echo "minimal working set KB: $(awk '{print $6}' "$results" | stats)"
fi
rm -f "$results"
rm -rf "$folder"
exit $status
