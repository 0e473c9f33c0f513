#!/usr/bin/env bash
# A crash dump from a player reads with the kept symbols. The game, from a copy of the game
# folder, faults inside its own code (game_driver crash: a thread of the game started at the
# program's function PackEntries with the argument 0x10, which it reads through) and writes
# Mishap.dmp. The debugger then reads the dump with the shipped binaries: on their own they
# cannot name the faulting function (they carry no symbols); the program's symbol file from the
# symbols folder matches the program in the dump by its build id and names PackEntries at the
# exception.
# Usage: check-crash-symbols.sh <dist> <symbols> <game_driver.exe> <nm> <objdump> <work folder>
set -u
dist="$1"; symbols="$2"; driver="$3"; nm="$4"; objdump="$5"; work="$6"
program=ZunoOrviaGame.exe
symbol_file="$symbols/$program.debug"
function_name='PackEntries(MallSaleRecord&)'

fail() { echo "FAIL: $*"; exit 1; }
windows_path() { local p="$1"; echo "Z:${p//\//\\}"; }

[ -f "$symbol_file" ] || fail "no symbol file $symbol_file"
address=$("$nm" -C "$symbol_file" | awk -v f="$function_name" '$2 == "T" && substr($0, 12) == f {print $1}')
[ -n "$address" ] || fail "no $function_name in $symbol_file"
base=$("$objdump" -p "$dist/$program" | awk '$1 == "ImageBase" {print $2}')
rva=$(printf '%x' $((0x$address - 0x$base)))

rm -rf "$work"
mkdir -p "$work"
cp -R "$dist" "$work/game"
rm -rf "$work/game/Log" "$work/game/Errorlog.txt" "$work/game/Mishap.dmp"
wine "$driver" crash "$(windows_path "$work/game")" "$rva" || fail "the game did not crash as planned"
dump="$work/game/Mishap.dmp"
[ -s "$dump" ] || fail "no Mishap.dmp"

# The dump's modules are found by file name among the shipped binaries.
read_dump() {
  lldb --batch -o "settings set target.exec-search-paths $work/game" \
       -o "target create --core $dump" "$@" -o "thread backtrace" 2>&1
}
plain=$(read_dump)
with_symbols=$(read_dump -o "target symbols add $symbol_file")
frame='frame #0: 0x[0-9a-f]+ ZunoOrviaGame\.exe`PackEntries\('

grep -q 'stop reason = Exception 0xc0000005' <<<"$plain" || { echo "$plain"; fail "the dump holds no access violation"; }
if grep -Eq "$frame" <<<"$plain"; then
  echo "$plain"; fail "the shipped program alone names the function: it still carries symbols"
fi
grep -q "symbol file '$symbol_file' has been added" <<<"$with_symbols" ||
  { echo "$with_symbols"; fail "the symbol file's build id does not match the program in the dump"; }
grep -Eq "$frame" <<<"$with_symbols" || { echo "$with_symbols"; fail "the symbols do not name the faulting function"; }
grep -E 'frame #0' <<<"$with_symbols"
rm -rf "$work"
