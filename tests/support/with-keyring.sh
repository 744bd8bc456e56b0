#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with its own unlocked keyring, so the
# app's credential store is the real secret service without touching the user's.
#   with-keyring.sh COMMAND [ARGS...]
# Inside such a session already (SHAFTALIGN_KEYRING set) it runs the command as it is.
set -uo pipefail
if [[ -n "${SHAFTALIGN_KEYRING:-}" ]]; then
    exec "$@"
fi
for tool in dbus-run-session gnome-keyring-daemon; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-keyring: $tool is missing (packages.txt: dbus, gnome-keyring)" >&2
        exit 2
    fi
done
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" SHAFTALIGN_KEYRING="$home"
# The daemon makes the login keyring (with a throw-away password) and leaves it unlocked; it
# ends with the session's bus.
dbus-run-session -- bash -c '
    eval "$(printf "shaftalign-tests" | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || exit 2
    export GNOME_KEYRING_CONTROL
    "$@"' with-keyring "$@"
