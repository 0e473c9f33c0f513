#!/usr/bin/env bash
# No binary of a folder reads the environment: the import table of every PE file in it (every
# .exe and .dll, by its header, not its name) names no environment function or variable of the
# system or of the C runtime: nothing whose name holds "env" (getenv, _wgetenv, _dupenv_s,
# _environ, __p__environ, __initenv, GetEnvironmentVariableA/W, GetEnvironmentStrings*,
# ExpandEnvironmentStrings*, ...) and no __getmainargs/__wgetmainargs, which hand over the
# environment block too.
#
# One use is allowed, the C runtime's own start of a program: mingw-w64's program start
# (crtexe) fetches argc/argv with msvcrt's __getmainargs, which also returns the environment
# block, and stores that block in msvcrt's __initenv (the third argument of main, which our
# programs never take). A minimal `int main() {}` or WinMain program linked -static imports
# exactly these two; a DLL's start (dllcrt) imports neither. So a program (a PE file without
# the DLL flag) may import msvcrt.dll!__getmainargs and msvcrt.dll!__initenv, nothing else.
#
# Usage: check-environment.sh <objdump> <folder>
# Prints "<binary> imports <dll>!<name>" for each offending import; exit 1 if there is one.
set -u
objdump="$1"; folder="$2"
status=0
checked=0
for f in "$folder"/*; do
  [ -f "$f" ] || continue
  header=$("$objdump" -p "$f" 2>/dev/null) || continue
  grep -q '^Characteristics' <<<"$header" || continue
  checked=$((checked + 1))
  program=1
  grep -Eq '^[[:space:]]+DLL$' <<<"$header" && program=0
  findings=$(awk -v binary="$(basename "$f")" -v program=$program '
    /^\tDLL Name: / { dll = $3; next }
    /^$/ { dll = ""; next }
    /^\t[0-9a-f]+\t/ && dll != "" {
      import = dll "!" $NF
      name = tolower($NF)
      if (name !~ /env/ && name != "__getmainargs" && name != "__wgetmainargs") next
      if (program && tolower(dll) == "msvcrt.dll" && (name == "__getmainargs" || name == "__initenv")) next
      print binary " imports " import
    }' <<<"$header")
  if [ -n "$findings" ]; then
    echo "$findings"
    status=1
  fi
done
if [ $checked -eq 0 ]; then
  echo "no PE file in $folder"
  status=1
fi
exit $status
