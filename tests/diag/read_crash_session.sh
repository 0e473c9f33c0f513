#!/bin/sh
# The crash test's Session.zos as worldgen reads it: dumped to text that holds the first map
# change, and the text compiled back to the same bytes.
#   read_crash_session.sh SESSION_WITHOUT_.zos WORLDGEN
set -e
session="$1"
worldgen="$2"
rm -f "$session.txt" "$session.again.zos"
"$worldgen" dump "$session.zos" "$session.txt"
grep -q ' 5 4  : u32:1 i32:1 i32:5120 i32:3840' "$session.txt"
"$worldgen" session "$session.txt" "$session.again.zos"
cmp "$session.zos" "$session.again.zos"
