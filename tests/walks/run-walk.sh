#!/usr/bin/env bash
# Runs one walk against the app under Xvfb with a fresh data folder, which starts
# as a copy of WALK.data/ when that folder exists. When WALK.expected exists, each
# of its lines must appear in the walk's output, in that order.
#   run-walk.sh APP SCENE WALK DATA SHOTS [OPTION...]
# The OPTIONs go to the app as they stand: --sim-panels, --firmware FILE (the image
# the units are offered; a walk without it would find no upgrade button).
set -uo pipefail
app="$1" scene="$2" walk="$3" data="$4" shots="$5"
shift 5  # the rest are extra options of the app
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
    if [[ "${args[i]}" == --firmware && ! -f "${args[i + 1]:-}" ]]; then
        echo "run-walk: no firmware image \"${args[i + 1]:-}\"" >&2
        exit 2
    fi
done
rm -rf "$data"
fixture="${walk%.walk}.data"
if [[ -d "$fixture" ]]; then
    mkdir -p "$data" && cp -R "$fixture/." "$data/" || exit 1
fi
output="$("$(dirname "$0")/../support/with-xvfb.sh" "$app" --scene "$scene" --data-dir "$data" \
    --walk "$walk" --fast --screenshots "$shots" "$@" 2>&1)"
status=$?
printf '%s\n' "$output"
[[ $status -eq 0 ]] || exit "$status"
expected="${walk%.walk}.expected"
[[ -f "$expected" ]] || exit 0
rest="$output"
while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    if [[ "$rest" != *"$line"* ]]; then
        echo "expected output missing (or out of order): $line"
        exit 1
    fi
    rest="${rest#*"$line"}"
done < "$expected"
