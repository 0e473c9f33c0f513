#!/usr/bin/env bash
# Makes the package a tester installs, from the game folder that scripts/build.sh lays out:
#   <output>/ZunoOrvia-<version>.zip           the game folder (build/dist) as the folder
#                                              ZunoOrvia-<version>/: unpack, then start
#                                              ZunoOrviaGame.exe -h <access code> inside it
#   <output>/ZunoOrvia-<version>-symbols.zip   the debug information of its binaries
#                                              (build/symbols), kept to read the crash dumps
#                                              (Mishap.dmp) that testers send back
# The version is the first line of VERSION in the source root. What the game writes when it
# runs from build/dist (Log/, Screenshots/, a crash's Errorlog.txt, Mishap.dmp and Session.zos,
# the chat window places written back into config.ini) is not packed: config.ini is the sample
# configuration as the build lays it out.
# Usage: scripts/package.sh [--no-build] [output folder]   (default: build/package)
#   --no-build  packs what is built already (ZO_DIST_DIR and ZO_SYMBOLS_DIR name other folders)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=1
if [ "${1:-}" = --no-build ]; then build=0; shift; fi
output="${1:-$root/build/package}"
dist="${ZO_DIST_DIR:-$root/build/dist}"
symbols="${ZO_SYMBOLS_DIR:-$root/build/symbols}"

"$root/scripts/setup.sh"
[ $build -eq 1 ] && "$root/scripts/build.sh" win

version=$(head -n 1 "$root/VERSION" | tr -d '[:space:]')
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "package: bad version '$version' in VERSION" >&2; exit 1; }
name="ZunoOrvia-$version"
[ -f "$dist/ZunoOrviaGame.exe" ] || { echo "package: no game in $dist (build first)" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$name" "$stage/$name-symbols" "$output"
output=$(cd "$output" && pwd)
(cd "$dist" && find . -mindepth 1 -maxdepth 1 \
   ! -iname Log ! -iname Screenshots ! -iname Errorlog.txt ! -iname Mishap.dmp ! -iname Session.zos \
   -exec cp -R {} "$stage/$name/" \;)
# The sample configuration as data/SampleData.cmake lays it out: code page 936 bytes.
iconv -f UTF-8 -t CP936 -o "$stage/$name/config.ini" "$root/data/config.ini"

for binary in "$stage/$name"/*.exe "$stage/$name"/*.dll; do
  file="$symbols/$(basename "$binary").debug"
  [ -f "$file" ] || { echo "package: no debug information $file" >&2; exit 1; }
  cp "$file" "$stage/$name-symbols/"
done

rm -f "$output/$name.zip" "$output/$name-symbols.zip"
(cd "$stage" && zip -q -X -r "$output/$name.zip" "$name" && zip -q -X -r "$output/$name-symbols.zip" "$name-symbols")
echo "package: $output/$name.zip"
echo "package: $output/$name-symbols.zip"
