#!/usr/bin/env bash
# The eyedropper's capture on screens of several sizes, each under a private X server showing
# a photo-like busy picture: how long after the switch the first reading shows (the swatch
# beside the read-outs takes the colour under the pointer; the timer reads the capture at
# 1.6 s), the longest time a bare Qt window on the same display, and Tintwell itself, left a
# _NET_WM_PING unanswered meanwhile, and the peak resident memory of Tintwell and of its
# Snapgrab (a second after the first reading; a memory file's pages count where touched).
# Usage: bench/eyedropper_capture.sh [-n RUNS (3)] [-s SIZES] [-l LOAD (0)] [-b BUILD] [TINTWELL]
#   SIZES  comma-separated WxH (1920x1080,3840x2160,7680x4320,16384x16384)
#   LOAD   CPU-bound processes (yes >/dev/null) kept running throughout
#   BUILD  the build folder whose helpers (tw_pixel_wait, tw_silent_owner, tw_bare_window)
#          are used (build/); TINTWELL may come from another build
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
runs=3
sizes=1920x1080,3840x2160,7680x4320,16384x16384
load=0
build=$root/build
while getopts n:s:l:b: opt; do
  case $opt in
    n) runs=$OPTARG ;;
    s) sizes=$OPTARG ;;
    l) load=$OPTARG ;;
    b) build=$(realpath "$OPTARG") ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
tintwell=$(realpath "${1:-$build/Tintwell.app/Contents/bin/Tintwell}")
wait_pixel=$build/bench/tw_pixel_wait
pinger=$build/tests/tools/tw_silent_owner
bare=$build/bench/tw_bare_window
# shellcheck source=../tests/support/xvfb.sh
. "$root/tests/support/xvfb.sh"
tw_require_tools xdotool:xdotool convert:imagemagick display:imagemagick xwininfo:x11-utils
for f in "$wait_pixel" "$pinger" "$bare" "$tintwell"; do [ -x "$f" ] || { echo "FAIL: $f is not built"; exit 1; }; done
tw_make_work

for ((i = 0; i < load; i++)); do
  yes >/dev/null &
  tw_track $!
done

beige=F5F5DC blue=3C6E8F
# One tile of detail as large as the smallest screen (display tiles a smaller picture over
# the root, but shrinks a larger one); the patches lie left of the centred window.
convert -size 960x540 plasma:fractal -resize '1920x1080!' -attenuate 0.5 +noise Gaussian \
  -fill "#$beige" -draw 'rectangle 100,100 400,400' -fill "#$blue" -draw 'rectangle 100,600 400,900' \
  -depth 8 "$work/tile.ppm" || { echo "FAIL: convert"; exit 1; }

status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status" 2>/dev/null; }
mb() { echo $((${1:-0} / 1024)); }
# The Snapgrabs of this run: ours, whether Tintwell's children or started detached.
snapgrabs() {
  local p
  for p in $(pgrep -x Snapgrab); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$p"
  done
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "Tintwell: $tintwell; load: $load CPU-bound processes; $(nproc) cores"
for size in ${sizes//,/ }; do
  tw_start_xvfb "${size}x24"
  display -window root "$work/tile.ppm"
  "$bare" >/dev/null 2>&1 &
  bare_pid=$!
  tw_track "$bare_pid"
  bare_wid=
  for _ in $(seq 100); do
    bare_wid=$(xdotool search --onlyvisible --name '^bare$' 2>/dev/null | head -n1)
    [ -n "$bare_wid" ] && break
    sleep 0.1
  done
  [ -n "$bare_wid" ] || { echo "FAIL: the bare window did not show"; exit 1; }
  # Off the patches, in the bottom-right corner; shown later, Tintwell lies above it.
  xdotool windowmove "$bare_wid" "$((${size%x*} - 920))" "$((${size#*x} - 870))"
  : >"$work/log"
  tw_start_tintwell "$tintwell" 2
  swatch_x=$((ox + 866)) swatch_y=$((oy + 71))
  echo "$size: the screen's pixels take $((${size%x*} * ${size#*x} * 4 / 1048576)) MB"
  ping_s=6
  [ "${size%x*}" -gt 8000 ] && ping_s=16
  firsts=() bare_gaps=() own_gaps=()
  for ((r = 1; r <= runs; r++)); do
    if ((r % 2)); then want=$beige py=250; else want=$blue py=750; fi
    xdotool mousemove 250 "$py"
    sleep 0.5
    "$pinger" "$bare_wid" "$ping_s" --ping-only >"$work/bare.ping" &
    bare_ping=$!
    "$pinger" "$wid" "$ping_s" --ping-only >"$work/own.ping" &
    own_ping=$!
    "$wait_pixel" "$swatch_x" "$swatch_y" "$want" 15000 >"$work/seen" &
    watch=$!
    sleep 0.2
    clicked=$(date +%s%N)
    xdotool mousemove "$((ox + 761))" "$((oy + 112))" click 1 mousemove 250 "$py"
    wait "$watch"
    seen=$(cat "$work/seen")
    if [ "$seen" = timeout ]; then first="none within 15 s"; else first="$(((seen - clicked) / 1000000)) ms"; fi
    sleep 1
    tw_hwm=$(status_kb "$app_pid" VmHWM)
    sg_hwm=0
    for p in $(snapgrabs); do
      h=$(status_kb "$p" VmHWM)
      [ "${h:-0}" -gt "$sg_hwm" ] && sg_hwm=$h
    done
    wait "$bare_ping" "$own_ping"
    bare_gap=$(awk '$1 == "stall" { print $2 }' "$work/bare.ping")
    own_gap=$(awk '$1 == "stall" { print $2 }' "$work/own.ping")
    printf '%s run %d: first reading %s after the switch; longest ping gap: bare window %s ms, Tintwell %s ms; peak RSS: Tintwell %s MB, Snapgrab %s MB\n' \
      "$size" "$r" "$first" "$bare_gap" "$own_gap" "$(mb "$tw_hwm")" "$(mb "$sg_hwm")"
    first=${first% ms}
    firsts+=("${first/none within 15 s/999999}") bare_gaps+=("$bare_gap") own_gaps+=("$own_gap")
    xdotool mousemove "$((ox + 761))" "$((oy + 112))" click 1
    sleep 1
  done
  first="$(median "${firsts[@]}") ms"
  [ "$first" = "999999 ms" ] && first="none within 15 s"
  echo "$size median: first reading $first; ping gap bare $(median "${bare_gaps[@]}") ms, Tintwell $(median "${own_gaps[@]}") ms"
  grep -q 'no picture' "$work/log" && sed 's/^/  log: /' "$work/log" | sort -u | head -n 3
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  tw_untrack "$app_pid"
  kill "$bare_pid" 2>/dev/null
  wait "$bare_pid" 2>/dev/null
  tw_untrack "$bare_pid"
  for p in $(snapgrabs); do kill "$p"; done
  kill "$tw_xvfb_pid"
  wait "$tw_xvfb_pid" 2>/dev/null
  tw_xvfb_pid=
done
