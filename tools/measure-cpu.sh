#!/usr/bin/env bash
# The processor time a running simulation costs: the real program in Xvfb,
# started with the default values, once in real time (--echtzeit) and once
# unpaced; its user and system time from /proc/<pid>/stat over a stretch of
# wall-clock time, as a share of one core.
#   tools/measure-cpu.sh [build folder] [seconds]
set -euo pipefail

build=${1:-build}
seconds=${2:-10}
program=$build/app/wirrlauf
start_button=(80 372) # "Simulation", in the window

for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {
    local label=$1
    shift
    "$program" "$@" 2>/dev/null &
    local pid=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Wirrlauf $' | head -n1)
    sleep 1
    xdotool mousemove --window "$window" "${start_button[@]}" click 1
    sleep 2 # settled into the run
    local before after
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v l="$label" \
        'BEGIN { printf "%-28s %5.1f %% of one core over %d s\n", l, 100 * t / hz / s, s }'
}

measure "run in real time (--echtzeit)" --echtzeit
measure "unpaced run"
