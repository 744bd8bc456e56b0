#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format 14 makes of it with
# the repository's .clang-format; one line per such file.
#   scripts/check-format.sh [file...]     (default: every tracked *.h and *.cpp)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
format="$(command -v clang-format-14 || command -v clang-format)"
if [[ $# -gt 0 ]]; then
    files=("$@")
else
    mapfile -d '' files < <(git ls-files -z -- '*.h' '*.cpp')
fi
[[ ${#files[@]} -eq 0 ]] && exit 0
# One run over all files; each finding begins with "path:line:col: error:".
bad=""
if ! findings="$("$format" --style=file --dry-run -Werror --ferror-limit=1 "${files[@]}" 2>&1)"; then
    bad="$(grep -oE '^[^:[:space:]]+:[0-9]+:[0-9]+: error' <<<"$findings" | cut -d: -f1 | sort -u)"
    if [[ -z "$bad" ]]; then
        echo "$findings" >&2
        exit 1
    fi
fi
failed=0
while read -r f; do
    [[ -z "$f" ]] && continue
    echo "format: $f is not formatted (clang-format -i $f)" >&2
    failed=1
done <<<"$bad"
exit "$failed"
