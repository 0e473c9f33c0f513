#!/usr/bin/env bash
# Builds the game and runs it from build/dist under Wine with a valid launch command line.
#   With a display (DISPLAY set): until the player closes the window.
#   Without one: a short demo inside Xvfb (ZO_DEMO_SECONDS, default 10), a screenshot of the
#   display saved as build/screenshot.png, then the game is closed and its exit code returned.
set -uo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh" || exit 1
"$root/scripts/build.sh" win || exit 1

had_display="${DISPLAY:-}"
# A screen wide enough for the chat window docked left of the centred game window.
export ZO_SCREEN="${ZO_SCREEN:-1600x1200x24}"
. "$root/scripts/env.sh"
# A prefix of its own: Wine keeps the display size of the screen a prefix was made on.
export WINEPREFIX="$ZO_BUILD/wineprefix-run"
zo_wine_up
trap zo_wine_down EXIT

# The launcher's access code: the installation's setting (the game has no built-in one).
code=$(sed -n '/^\[Launch\]/,/^\[/s/^AccessCode=\(.*\)\r\{0,1\}$/\1/p' "$ZO_BUILD/dist/config.ini" 2>/dev/null | head -n 1)

cd "$ZO_BUILD/dist"
if [ -n "$had_display" ]; then
  wine ZunoOrviaGame.exe -h "$code"
  exit $?
fi

wine ZunoOrviaGame.exe -h "$code" &
game=$!
sleep "${ZO_DEMO_SECONDS:-10}"
import -window root "$ZO_BUILD/screenshot.png" && echo "run: screenshot saved to build/screenshot.png"
if ! wine "$ZO_BUILD/win/tools/gamectl.exe" close; then
  echo "run: the game did not close when asked; ending it" >&2
  kill "$game" 2>/dev/null
fi
wait "$game"
status=$?
echo "run: the game exited with code $status; its trace log is build/dist/Log/trace.txt"
exit $status
