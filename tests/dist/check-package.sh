#!/usr/bin/env bash
# The package a tester installs: scripts/package.sh packs a game folder that has been played
# in (its trace log, a crash's files and session recording, a screenshot and chat window places
# written back into config.ini) into the versioned game zip and the symbols zip. The game zip
# holds the folder without what the game wrote, with the sample configuration; the symbols zip
# one debug file per binary. Unpacked into an empty folder the game starts from there under
# Wine, draws its first frame and ends with exit code 0 when closed.
# Usage: check-package.sh <source root> <dist> <symbols> <game_driver.exe> <work folder>
set -u
root="$1"; dist="$2"; symbols="$3"; driver="$4"; work="$5"

fail() { echo "FAIL: $*"; exit 1; }
windows_path() { local p="$1"; echo "Z:${p//\//\\}"; }
listing() { unzip -Z1 "$1" | grep -v '/$' | sort; }

version=$(head -n 1 "$root/VERSION" | tr -d '[:space:]')
name="ZunoOrvia-$version"

rm -rf "$work"
mkdir -p "$work/played" "$work/installed"
cp -R "$dist/." "$work/played/"
mkdir -p "$work/played/Log" "$work/played/Screenshots"
printf '2026-12-19 04:10:11.010 planted trace line\r\n' > "$work/played/Log/trace.txt"
printf 'planted screenshot' > "$work/played/Screenshots/screen_1219041012.jpg"
printf 'Unhandled exception c0000005 at 0042b0f4\r\n' > "$work/played/Errorlog.txt"
printf 'MDMP planted' > "$work/played/Mishap.dmp"
printf 'ZOSN planted' > "$work/played/Session.zos"
printf '[Option]\r\nNorWndPos=13,17,419,211\r\n' >> "$work/played/config.ini"

ZO_DIST_DIR="$work/played" ZO_SYMBOLS_DIR="$symbols" \
  "$root/scripts/package.sh" --no-build "$work/out" || fail "scripts/package.sh failed"
game_zip="$work/out/$name.zip"
symbols_zip="$work/out/$name-symbols.zip"
[ "$(ls "$work/out" | sort)" = "$(printf '%s\n' "$name-symbols.zip" "$name.zip" | sort)" ] ||
  fail "the output folder holds $(ls "$work/out"), not the two zips of version $version"

expected=$(cd "$dist" && find . -type f ! -path './Log/*' ! -name Errorlog.txt ! -name Mishap.dmp \
             ! -path ./Session.zos ! -path './Screenshots/*' | sed "s|^\./|$name/|" | sort)
[ "$(listing "$game_zip")" = "$expected" ] ||
  fail "the game zip differs from the game folder: $(diff <(echo "$expected") <(listing "$game_zip"))"
expected_symbols=$(cd "$dist" && ls -- *.exe *.dll | sed "s|^|$name-symbols/|; s|$|.debug|" | sort)
[ "$(listing "$symbols_zip")" = "$expected_symbols" ] ||
  fail "the symbols zip is not one debug file per binary: $(diff <(echo "$expected_symbols") <(listing "$symbols_zip"))"

(cd "$work/installed" && unzip -q "$game_zip") || fail "the game zip does not unpack"
game="$work/installed/$name"
iconv -f UTF-8 -t CP936 "$root/data/config.ini" | cmp -s - "$game/config.ini" ||
  fail "config.ini is not the sample configuration"
"$(dirname "$0")/check-no-build-paths.sh" "$game" "$root" || fail "the package holds build paths"

wine "$driver" run "$(windows_path "$game")" || fail "the installed game did not run and close"
grep -q 'finish zunoaccount client Create' "$game/Log/trace.txt" ||
  fail "no start-up trace in the installed folder"
rm -rf "$work"
