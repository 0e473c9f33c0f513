#!/usr/bin/env bash
# Runs the game program's benchmarks under Wine: the host's own work per frame, and process
# start to the first presented frame beside the time to read all Data files. Expects the
# Windows build (scripts/build.sh win); the start benchmark runs in a private copy of build/dist.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/env.sh"
zo_wine_up
trap zo_wine_down EXIT
bin="$root/build/bench-game"
status=0
echo "== bench_frame_host"
wine "$bin/bench_frame_host.exe" 1000 || status=1
folder="$(mktemp -d)"
cp -r "$root/build/dist/." "$folder/"
rm -rf "$folder/Log"
code=$(sed -n '/^\[Launch\]/,/^\[/s/^AccessCode=\(.*\)\r\{0,1\}$/\1/p' "$folder/config.ini" | head -n 1)
echo "== bench_first_frame"
wine "$bin/bench_first_frame.exe" "$(winepath -w "$folder")" "${code:-bellwort7quinceyam}" 5 || status=1
rm -rf "$folder"
exit $status
