#!/usr/bin/env bash
# The processor time Tintwell takes when nobody uses it, under a private X server: idle with
# the eyedropper off (after the four-second reveal), then with the eyedropper on and the
# pointer resting, then with the eyedropper on and the pointer moving. Prints milliseconds of
# processor time per second of each stretch (all threads, from /proc/PID/task/*/schedstat).
# Usage: bench/idle_cpu.sh [SECONDS per stretch (30)] [TINTWELL]
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
tintwell=$(realpath "${2:-$root/build/Tintwell.app/Contents/bin/Tintwell}")
# shellcheck source=../tests/support/xvfb.sh
. "$root/tests/support/xvfb.sh"
tw_require_tools xdotool:xdotool xwininfo:x11-utils
tw_make_work
export PULSE_SERVER=unix:$work/no-audio-server
tw_start_xvfb
tw_start_tintwell "$tintwell" 1
sleep 5

# Nanoseconds of user and system time so far; the name in field 2 holds no space here.
tick_ns=$((1000000000 / $(getconf CLK_TCK)))
cpu_ns() { awk -v t="$tick_ns" '{ printf "%d\n", ($14 + $15) * t }' "/proc/$app_pid/stat"; }
now_ns() { date +%s%N; }
stretch() {  # what; the pointer's job runs meanwhile
  local c0 t0 c1 t1
  c0=$(cpu_ns) t0=$(now_ns)
  "$2"
  c1=$(cpu_ns) t1=$(now_ns)
  kill -0 "$app_pid" 2>/dev/null || { echo "FAIL: Tintwell ended"; cat "$work/log"; exit 1; }
  awk -v what="$1" -v c=$((c1 - c0)) -v t=$((t1 - t0)) \
    'BEGIN { printf "%-40s %8.3f ms/s  (%.2f%% of one core)\n", what, c / t * 1000, c / t * 100 }'
}
rest() { sleep "$seconds"; }
wander() {  # left, width of the strip the pointer moves in, 20 moves a second
  local end=$(($(date +%s) + seconds))
  while [ "$(date +%s)" -lt "$end" ]; do
    xdotool mousemove $(($1 + RANDOM % $2)) $((RANDOM % 1024))
    sleep 0.05
  done
}
beside() { wander $((ox + 930)) $((1280 - ox - 930)); }
over() { wander "$ox" 920; }

xdotool mousemove 1200 1000
sleep 1
stretch "idle, eyedropper off" rest
tw_click 761 112
sleep 2.5  # Snapgrab's capture is read 1.6 s after the switch
xdotool mousemove 1200 1000
sleep 1
stretch "eyedropper on, pointer resting" rest
stretch "eyedropper on, pointer moving beside" beside
stretch "eyedropper on, pointer moving over it" over
tw_click 761 112
xdotool mousemove 1200 1000
sleep 1
stretch "idle again, eyedropper off" rest
