#!/bin/bash
# Runs Snapgrab on a private Xvfb screen with a known root pattern and checks what it serves
# on the clipboard (the same picture as PNG and as BMP, and the token it was given), also
# where the server offers no shared memory, that it hands the clipboard over and exits, and
# that it fails loudly.
# Usage: snapgrab_clipboard_test.sh PATH_TO_SNAPGRAB
set -u

snapgrab=${1:?path to Snapgrab}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xsetroot:x11-xserver-utils xclip:xclip convert:imagemagick xwininfo:x11-utils

# Odd sizes so that the bottom-right pixel lands on a lit pixel of the 8x8 tile.
width=643
height=401
fg=123456
bg=FEDCBA

tw_make_work
tw_start_xvfb ${width}x${height}x24

# Tile: row 0 lit in columns 0-2, column 0 lit in rows 0-4 (bits run from the left, low bit first).
cat > "$work/tile.xbm" <<'XBM'
#define tile_width 8
#define tile_height 8
static unsigned char tile_bits[] = {
  0x07, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00 };
XBM
pattern() { xsetroot -bitmap "$work/tile.xbm" -fg "#$fg" -bg "#$bg" || { echo "FAIL: xsetroot"; exit 1; }; }
pattern

clipboard_targets() { xclip -selection clipboard -t TARGETS -o 2>/dev/null; }

# Waits up to $2 tenths of a second for process $1 to end; its exit status is left in $exit_status.
wait_exit() {
  local pid=$1 n
  for ((n = 0; n < $2; n++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    exit_status=timeout
  else
    wait "$pid"
    exit_status=$?
    tw_untrack "$pid"
  fi
}

# Starts Snapgrab with these arguments and waits until the clipboard offers a PNG; its pid is
# left in $snap_pid.
start_snapgrab() {
  local t0 t1 was_empty=
  [ -z "$(clipboard_targets)" ] && was_empty=1
  t0=$(date +%s%N)
  "$snapgrab" "$@" 2>>"$work/snapgrab.err" &
  snap_pid=$!
  tw_track "$snap_pid"
  for _ in $(seq 200); do
    clipboard_targets | grep -qx image/png && break
    kill -0 "$snap_pid" 2>/dev/null || break
    sleep 0.01
  done
  t1=$(date +%s%N)
  [ -n "$was_empty" ] && echo "Snapgrab: clipboard image offered $(((t1 - t0) / 1000000)) ms after start"
}

pixel() { convert "$1" -alpha off -format "%[hex:p{$2,$3}]" info:; }

check_capture() {  # name [type]
  local type=${2:-image/png}
  local shot=$work/$1.${type#image/} x y want got
  xclip -selection clipboard -t "$type" -o >"$shot" 2>/dev/null || { fail "$1: no $type on the clipboard"; return; }
  got=$(convert "$shot" -format '%w %h' info: 2>/dev/null)
  [ "$got" = "$width $height" ] || fail "$1: picture is '$got', screen is $width $height"
  while read -r x y want; do
    got=$(pixel "$shot" "$x" "$y")
    [ "$got" = "${!want}" ] || fail "$1: pixel $x,$y is '$got', want $want ${!want}"
  done <<PROBES
0 0 fg
2 0 fg
3 0 bg
1 1 bg
0 4 fg
0 5 bg
10 10 bg
16 0 fg
8 4 fg
$((width - 1)) $((height - 1)) fg
$((width - 2)) $((height - 1)) fg
$((width - 1)) $((height - 2)) bg
PROBES
}

viewable_windows() {
  xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$id"
  done
}

token=0123456789abcdefABCDEF
start_snapgrab --token $token
first=$snap_pid
if kill -0 "$first" 2>/dev/null; then
  check_capture first
  check_capture first image/bmp
  got=$(xclip -selection clipboard -t application/x-snapgrab-token -o 2>/dev/null)
  [ "$got" = $token ] || fail "token offered: '$got', want $token"
  [ -z "$(viewable_windows)" ] || fail "Snapgrab shows a window"
else
  fail "Snapgrab ended before offering the picture"
fi

start_snapgrab
second=$snap_pid
wait_exit "$first" 100
[ "$exit_status" = 0 ] || fail "first Snapgrab after a second took over: exit '$exit_status', want 0"
kill -0 "$second" 2>/dev/null || fail "second Snapgrab ended while it still owned the clipboard"
check_capture second
clipboard_targets | grep -qx application/x-snapgrab-token && fail "a token is offered where none was given"

printf FFFFFF | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
tw_track $!
wait_exit "$second" 100
[ "$exit_status" = 0 ] || fail "Snapgrab after a text took the clipboard: exit '$exit_status', want 0"
got=$(xclip -selection clipboard -o 2>/dev/null)
[ "$got" = FFFFFF ] || fail "clipboard text is '$got' after the hand-over"

# Without shared memory the server sends the pixels itself.
kill "$tw_xvfb_pid"
wait "$tw_xvfb_pid" 2>/dev/null
tw_start_xvfb ${width}x${height}x24 -extension MIT-SHM
pattern
start_snapgrab
if kill -0 "$snap_pid" 2>/dev/null; then
  check_capture "without shared memory" image/bmp
else
  fail "Snapgrab without shared memory ended before offering the picture"
fi
kill "$snap_pid" 2>/dev/null

# A screen of 16 bits a pixel, in colours it holds exactly.
kill "$tw_xvfb_pid"
wait "$tw_xvfb_pid" 2>/dev/null
fg=FF00FF bg=00FFFF
tw_start_xvfb ${width}x${height}x16
pattern
start_snapgrab
if kill -0 "$snap_pid" 2>/dev/null; then
  check_capture "16 bits a pixel" image/bmp
else
  fail "Snapgrab on a 16-bit screen ended before offering the picture"
fi

if [ -s "$work/snapgrab.err" ]; then
  echo "Snapgrab stderr on the good runs:"; cat "$work/snapgrab.err"
fi

# Failures: each must end at once with a plain non-zero exit (not a signal) and a reason on stderr.
while read -r -a fields; do
  name=${fields[0]}
  env "${fields[@]:1}" timeout 30 "$snapgrab" >/dev/null 2>"$work/err"
  status=$?
  if [ "$status" = 0 ] || [ "$status" -ge 124 ] || ! grep -q '^Snapgrab: ' "$work/err"; then
    fail "$name: exit $status, stderr '$(head -c 200 "$work/err")'"
  fi
done <<CASES
no-display DISPLAY=:$((${DISPLAY#:} + 1000)) QT_QPA_PLATFORM=xcb
no-clipboard QT_QPA_PLATFORM=minimal
CASES
# Standard error a pipe that no one reads (Tintwell's launcher gone): the failure still ends
# with its exit code, not with SIGPIPE.
tw_closed_pipe
DISPLAY=:$((${DISPLAY#:} + 1000)) QT_QPA_PLATFORM=xcb timeout 30 "$snapgrab" >/dev/null 2>&"$closed_pipe"
status=$?
[ "$status" = 1 ] || fail "no display, stderr a closed pipe: exit $status, want 1"
# A token that is no hexadecimal number, or none after the option; a hand-over descriptor
# that is no number, or not open (its starter gone).
for args in "--token not-hex" "--token" "--handover-fd x" "--handover-fd" "--handover-fd 9"; do
  # shellcheck disable=SC2086
  timeout 30 "$snapgrab" $args >/dev/null 2>"$work/err"
  status=$?
  if [ "$status" = 0 ] || [ "$status" -ge 124 ] || ! grep -q '^Snapgrab: ' "$work/err"; then
    fail "$args: exit $status, stderr '$(head -c 200 "$work/err")'"
  fi
done

tw_finish
