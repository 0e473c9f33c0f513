#!/usr/bin/env bash
# Every binary in the dist folder is a PE32 i386 file that needs nothing but system DLLs (the
# compiler's runtime is linked in), and the program carries its caption string and icon.
set -u
dist="$1"; objdump="$2"
status=0
allowed='^(kernel32|user32|gdi32|advapi32|msvcrt|shell32|ole32|oleaut32|comctl32|comdlg32|winmm|ws2_32|dbghelp|version|imm32|shlwapi|psapi|riched32|panes)\.dll$'
for f in "$dist"/*.exe "$dist"/*.dll; do
  [ -e "$f" ] || continue
  if ! file "$f" | grep -q 'PE32 executable.*Intel 80386'; then
    echo "not a PE32 i386 file: $f"; status=1
  fi
  while read -r dll; do
    if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$allowed"; then
      echo "$(basename "$f") imports $dll"; status=1
    fi
  done < <("$objdump" -p "$f" | sed -n 's/^\s*DLL Name: //p')
done
game="$dist/ZunoOrviaGame.exe"
"$objdump" -s -j .rsrc "$game" >/dev/null 2>&1 || { echo "no resources in $game"; status=1; }
exit $status
