#!/usr/bin/env bash
# No file below a folder holds a path of the build machine: neither root given (the source and
# the build folder) appears in any file, with forward or with backward slashes.
# Usage: check-no-build-paths.sh <folder> <root>...
# Prints "<file> holds <root>" for each finding; exit 1 if there is one.
set -u
folder="$1"; shift
[ -d "$folder" ] || { echo "no folder $folder"; exit 1; }
status=0
for root in "$@"; do
  for form in "$root" "${root//\//\\}"; do
    while IFS= read -r -d '' file; do
      echo "${file#"$folder"/} holds $form"
      status=1
    done < <(grep -rlZF -e "$form" "$folder")
  done
done
exit $status
