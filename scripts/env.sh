# Sourced by run.sh, test.sh and the tools: the Wine environment of this project.
#   zo_wine_up   start a display (when none; ZO_SCREEN sets its size, default 1280x1024x24),
#                the persistent wineserver and the prefix
#   zo_wine_down stop the wineserver and the display this script started
ZO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZO_BUILD="$ZO_ROOT/build"
export WINEPREFIX="$ZO_BUILD/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
export LC_ALL=zh_CN.UTF-8
ZO_XVFB_PID=""

zo_free_display() {
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; return; }
  done
  return 1
}

zo_wine_up() {
  if [ -z "${DISPLAY:-}" ]; then
    local n; n=$(zo_free_display)
    Xvfb ":$n" -screen 0 "${ZO_SCREEN:-1280x1024x24}" -nolisten tcp </dev/null >/dev/null 2>&1 &
    ZO_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  fi
  mkdir -p "$WINEPREFIX"
  # A persistent server started with its stdio away from any pipe: helper processes must not
  # hold CTest's output open.
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1 || true
  # Xvfb runs no window manager: windows are unmanaged, or Wine waits two seconds for a window
  # manager to withdraw every window that is hidden right after it was shown.
  if [ ! -f "$WINEPREFIX/.zo_unmanaged" ]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 &&
      touch "$WINEPREFIX/.zo_unmanaged"
  fi
}

zo_wine_down() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  if [ -n "$ZO_XVFB_PID" ]; then kill "$ZO_XVFB_PID" 2>/dev/null || true; fi
}
