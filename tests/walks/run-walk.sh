#!/usr/bin/env bash
# Runs one walk against the app under Xvfb with a fresh data folder, which starts
# as a copy of WALK.data/ when that folder exists. When WALK.expected exists, each
# of its lines must appear in the walk's output, in that order. WALK.camera.jpg is the
# photo the desktop camera takes, WALK.pick.png the picture the gallery pick returns.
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
support="$(dirname "$0")/../support"
# A walk named *.cloud.walk talks to the stand-in cloud service on a fixed loopback port,
# started here with the options its line "# cloud-server: OPTIONS" gives; what the
# service received is part of the walk's output (the .expected lines may check it).
server_pid=
server_log=
if [[ "$walk" == *.cloud.walk ]]; then
    if [[ ! -x "${CLOUD_TEST_SERVER:-}" ]]; then
        echo "run-walk: CLOUD_TEST_SERVER names no cloud_test_server" >&2
        exit 2
    fi
    read -r -a server_args < <(sed -n 's/^# cloud-server: *//p' "$walk" | head -n 1)
    server_log="$(mktemp)"
    "$CLOUD_TEST_SERVER" --port "${CLOUD_TEST_PORT:-39083}" --log-requests "${server_args[@]}" \
        >"$server_log" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do
        grep -q '^listening' "$server_log" && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q '^listening' "$server_log"; then
        cat "$server_log" >&2
        echo "run-walk: the cloud test server did not start" >&2
        exit 2
    fi
fi
stop_server() {
    [[ -n "$server_pid" ]] || return 0
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=
}
trap 'stop_server; [[ -n "$server_log" ]] && rm -f "$server_log"' EXIT
for media in camera.jpg:SHAFTALIGN_TEST_CAMERA pick.png:SHAFTALIGN_PICK_IMAGE; do
    picture="${walk%.walk}.${media%%:*}"
    [[ -f "$picture" ]] && export "${media#*:}=$picture"
done
# The app's credential store is the real secret service, in a session of the walk's own.
output="$("$support/with-keyring.sh" "$support/with-xvfb.sh" "$app" --scene "$scene" \
    --data-dir "$data" --walk "$walk" --fast --screenshots "$shots" "$@" 2>&1)"
status=$?
if [[ -n "$server_pid" ]]; then
    stop_server
    output+=$'\n'"$(sed 's/^/cloud-server: /' "$server_log")"
fi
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
