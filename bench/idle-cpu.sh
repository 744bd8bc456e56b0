#!/usr/bin/env bash
# CPU the app burns while it is left alone, against two bare Qt Quick 3D windows run by
# the qml runtime: one static (the floor) and one spinning its cube every frame. All three
# run side by side on one Xvfb screen, so they share the machine's load.
#
#   xvfb-run -a -s '-screen 0 1920x1080x24' bench/idle-cpu.sh [APP] [SECONDS] [APP OPTIONS...]
#
# APP defaults to build/release/app/shaftalign, SECONDS to 30; further arguments go to the
# app (--scene vy_diz, --walk FILE, ...). With a walk (bench/live.walk: the live alignment
# screen with two units streaming), counting starts once the walk has printed its
# "activeView=" line, i.e. the app is where it should be left alone. Prints CPU seconds per
# wall second of each and the ratios.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
app="${1:-$here/../build/release/app/shaftalign}"
seconds="${2:-30}"
shift $(($# > 2 ? 2 : $#))
qml="$(command -v qml || echo /usr/lib/qt6/bin/qml)"
[ -x "$qml" ] || { echo "no qml runtime (Debian package qml-qt6)" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "needs a display: run it under xvfb-run" >&2; exit 2; }
data="$(mktemp -d)"
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT

# utime + stime of a process and all its threads, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

"$app" --data-dir "$data" "$@" >"$data/app.out" 2>&1 &
pids=($!)
"$qml" "$here/BareStatic.qml" >/dev/null 2>&1 &
pids+=($!)
"$qml" "$here/BareSpinning.qml" >/dev/null 2>&1 &
pids+=($!)

# Start-up is not idling: count from when all three are up.
sleep 5
case " $* " in
    *" --walk "*)
        for _ in $(seq 600); do
            grep -q '^activeView=' "$data/app.out" && break
            kill -0 "${pids[0]}" 2>/dev/null || break
            sleep 0.5
        done
        grep '^activeView=' "$data/app.out" || {
            echo "the walk did not get there:" >&2
            tail -5 "$data/app.out" >&2
            exit 1
        }
        # The screen's own entry (its camera move) is not idling either.
        sleep 3
        ;;
esac
declare -a before
for i in 0 1 2; do before[i]=$(ticks "${pids[i]}"); done
start=$(date +%s.%N)
sleep "$seconds"
end=$(date +%s.%N)
declare -a after
for i in 0 1 2; do after[i]=$(ticks "${pids[i]}"); done
hz=$(getconf CLK_TCK)

awk -v hz="$hz" -v start="$start" -v end="$end" \
    -v a0="${before[0]}" -v a1="${after[0]}" -v s0="${before[1]}" -v s1="${after[1]}" \
    -v p0="${before[2]}" -v p1="${after[2]}" 'BEGIN {
    wall = end - start
    app = (a1 - a0) / hz / wall; stat = (s1 - s0) / hz / wall; spin = (p1 - p0) / hz / wall
    printf "CPU seconds per wall second over %.1f s\n", wall
    printf "  app, left idle        %.4f\n", app
    printf "  bare window, static   %.4f\n", stat
    printf "  bare window, spinning %.4f\n", spin
    if (stat > 0)
        printf "app / static bare   %.2f (target: under 3)\n", app / stat
    else
        printf "app / static bare   - (the static window used less than one clock tick)\n"
    # A clock tick is the resolution: a static window under one tick counts as one.
    floor = (s1 - s0 > 0 ? s1 - s0 : 1)
    printf "app within 3x the static bare window: %s (%d against %d clock ticks)\n", \
        (a1 - a0 <= 3 * floor ? "yes" : "no"), a1 - a0, s1 - s0
    printf "app / spinning bare %.3f\n", (spin > 0 ? app / spin : 0)
}'
