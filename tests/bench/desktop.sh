#!/usr/bin/env bash
# Measures the desktop program's first frame and its peak memory in a run. Needs a display: desktop.sh BUILD_FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$work"' EXIT

start_game() {
    exec 3< <(exec "$build/dreadhauler" --verbose --size 960x640 --save "$work" 2>&1)
    game=$!
}

await() {
    local line
    while read -r -t 30 -u 3 line; do [[ $line == *"$1"* ]] && return; done
    echo "The game never logged \"$1\"." >&2
    exit 1
}

click() {
    xdotool mousemove --window "$(xdotool search --name '^Dreadhauler$')" "$1" "$2" click 1 sleep 0.6
}

milliseconds=()
for _ in 1 2 3 4 5; do
    started=${EPOCHREALTIME/[.,]/}
    start_game
    await "first frame shown"
    milliseconds+=($(((${EPOCHREALTIME/[.,]/} - started) / 1000)))
    kill "$game"
    wait "$game" || true
    game=
done
echo "first frame, five starts: ${milliseconds[*]} ms"

for tutorial in false true; do
    "$build/dreadhauler-drive" --save "$work" - <<SCRIPT
set stored.rustbucketIsUnlocked true
set stored.controlMethod 1
set stored.controlsShown 9
set stored.notFirstTime true
set stored.tutorialsActive $tutorial
SCRIPT
    start_game
    await "music title.mp3"
    sleep 0.5
    click 860 608 # Play
    click 160 200 # the first car
    sleep 0.5
    click 860 608 # Play, on the power-ups page
    await "loaded GameLayer"
    timeout 15 cat <&3 >/dev/null || true
    echo "peak memory in a run (tutorial: $tutorial): $(($(awk '/VmHWM/ {print $2}' "/proc/$game/status") / 1024)) MiB"
    kill "$game"
    wait "$game" || true
    game=
done
