#!/usr/bin/env bash
# How long Snapgrab takes to offer its capture of a busy screen on the clipboard to other
# programs, under a private X server of the given size: from its start until the clipboard
# offers the picture, and from a reader's request until the whole picture has arrived. (The
# eyedropper takes the capture from Snapgrab directly: bench/eyedropper_capture.sh.)
# The screen shows a photo-like picture with fine noise, which PNG compresses poorly. The
# picture is asked for as TYPE.
# Usage: bench/snapgrab_handover.sh [-n RUNS (5)] [-s WxH (7680x4320)] [-t TYPE] [SNAPGRAB]
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
size=7680x4320
type=image/bmp
while getopts n:s:t: opt; do
  case $opt in
    n) runs=$OPTARG ;;
    s) size=$OPTARG ;;
    t) type=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
snapgrab=$(realpath "${1:-$root/build/Snapgrab.app/Contents/bin/Snapgrab}")
# shellcheck source=../tests/support/xvfb.sh
. "$root/tests/support/xvfb.sh"
tw_require_tools xclip:xclip convert:imagemagick display:imagemagick
tw_make_work
tw_start_xvfb "${size}x24"

convert -size 960x540 plasma:fractal -resize "$size!" -attenuate 0.5 +noise Gaussian -depth 8 \
  "$work/screen.ppm" || { echo "FAIL: convert"; exit 1; }
# display sets the root's background and then exits 1 all the same.
display -window root "$work/screen.ppm"

ms() { echo $((($2 - $1) / 1000000)); }
offered_all=() handed_all=()
for ((i = 1; i <= runs; i++)); do
  t0=$(date +%s%N)
  "$snapgrab" 2>>"$work/snapgrab.err" &
  pid=$!
  tw_track "$pid"
  until xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx "$type"; do
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: Snapgrab ended"; cat "$work/snapgrab.err"; exit 1; }
    sleep 0.01
  done
  t1=$(date +%s%N)
  xclip -selection clipboard -t "$type" -o >"$work/shot" || { echo "FAIL: no $type"; exit 1; }
  t2=$(date +%s%N)
  offered_all+=("$(ms "$t0" "$t1")") handed_all+=("$(ms "$t1" "$t2")")
  printf 'run %d: offered %5d ms after start, handed over in %5d ms (%s, %d bytes)\n' \
    "$i" "$(ms "$t0" "$t1")" "$(ms "$t1" "$t2")" "$type" "$(stat -c %s "$work/shot")"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  tw_untrack "$pid"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median: offered $(median "${offered_all[@]}") ms after start, handed over in $(median "${handed_all[@]}") ms"
