#!/usr/bin/env bash
# Runs a command on a private Xvfb screen. Xvfb picks a free display itself
# (-displayfd), so walks started side by side never race for one number the way
# xvfb-run -a does.
#   with-xvfb.sh COMMAND [ARGS...]
# XVFB_SCREEN sets the screen (default 1920x1080x24); it must hold the app's window.
set -uo pipefail
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fifo"' EXIT
if ! read -r -t 30 display <"$fifo"; then
    echo "with-xvfb: Xvfb did not start" >&2
    exit 2
fi
DISPLAY=":$display" "$@"
