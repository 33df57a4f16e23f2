#!/bin/bash
# Two copies of the real program side by side on a private X server, each with its own
# files: a memory swatch Shift-dragged from the second and dropped on the first's memory
# swatch or mixer changes nothing there (the drop brings no colour the first can read), and
# the first's colours file stays as it was. A drag within the first still fills a swatch.
# Usage: foreign_drop_under_x_test.sh PATH_TO_TINTWELL
set -u

tintwell=${1:?path to Tintwell}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool:xdotool import:imagemagick xwininfo:x11-utils

tw_make_work
tw_start_xvfb 1920x1080x24

# Twenty memory colours as the program saves them: swatch 0 FIRST, the rest white.
colours_file() { # file first
  local members
  members=$(printf ',"MColor%d":"&h00FFFFFF"' $(seq 1 19))
  mkdir -p "$(dirname "$1")"
  printf '{"MColor0":"&h00%s"%s}' "$2" "$members" >"$1"
}
file_a="$XDG_DATA_HOME/Tintwell/Tintwell.json"
colours_file "$file_a" F5F5DC
kept=$(cat "$file_a")
colours_file "$work/data-b/Tintwell/Tintwell.json" FF0000
mkdir -m 700 "$work/run-b"

# Each copy's window, moved to its own half of the screen.
tw_start_tintwell "$tintwell"
wid_a=$wid pid_a=$app_pid
xdotool windowmove "$wid_a" 0 0
XDG_DATA_HOME="$work/data-b" XDG_RUNTIME_DIR="$work/run-b" "$tintwell" >>"$work/log" 2>&1 &
pid_b=$!
tw_track "$pid_b"
wid_b=
for _ in $(seq 100); do
  for id in $(xdotool search --name '^Tintwell\(ColorName&Code\)$' 2>/dev/null); do
    [ "$id" != "$wid_a" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && wid_b=$id
  done
  [ -n "$wid_b" ] && break
  sleep 0.1
done
[ -n "$wid_b" ] || { echo "FAIL: the second window did not appear"; cat "$work/log"; exit 1; }
sleep 1
xdotool windowmove "$wid_b" 960 0
sleep 0.5
tw_locate "$wid_a"; ax=$ox ay=$oy
tw_locate "$wid_b"; bx=$ox by=$oy
[ "$bx" -ge $((ax + 920)) ] || { echo "FAIL: the windows overlap: $ax,$ay and $bx,$by"; exit 1; }

mra0="325 830"; mra1="350 830"; mixra="153 831"
pixel_at() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1 | tr -d '#'; }
pixel_a() { pixel_at $((ax + $1)) $((ay + $2)); }
# Pixels of a colour within 40 of a screen point.
pixels_near() { # x y RRGGBB
  import -window root -crop "80x80+$(($1 - 40))+$(($2 - 40))" -depth 8 txt:- | grep -c "#$3"
}
# A real Shift drag between screen points; the drag's picture is counted over the target
# before the release, in $shown.
shift_drag_screen() { # x1 y1 x2 y2 colour
  local s
  xdotool mousemove "$1" "$2"; sleep 0.2
  xdotool keydown shift mousedown 1
  sleep 0.3
  for s in $(seq 1 12); do
    xdotool mousemove $(($1 + ($3 - $1) * s / 12)) $(($2 + ($4 - $2) * s / 12))
    sleep 0.1
  done
  sleep 0.3
  shown=$(pixels_near "$3" "$4" "$5")
  xdotool mouseup 1 keyup shift
  sleep 0.6
}

[ "$(pixel_a $mra0)" = F5F5DC ] || fail "the first copy's swatch 0 starts as $(pixel_a $mra0)"
read -r x y <<<"$mra0"
for target in "$mra0" "$mixra"; do
  read -r tx ty <<<"$target"
  want=$(pixel_a $tx $ty)
  shift_drag_screen $((bx + x)) $((by + y)) $((ax + tx)) $((ay + ty)) FF0000
  [ "$shown" -ge 200 ] || fail "no drag of FF0000 reached $target ($shown pixels of it)"
  [ "$(pixel_a $tx $ty)" = "$want" ] || fail "a drop from the other copy on $target: $(pixel_a $tx $ty), was $want"
done
[ "$(cat "$file_a")" = "$kept" ] || fail "the colours file changed: $(cat "$file_a")"

# Within the window a drag still carries its colour.
read -r tx ty <<<"$mra1"
shift_drag_screen $((ax + x)) $((ay + y)) $((ax + tx)) $((ay + ty)) F5F5DC
[ "$(pixel_a $mra1)" = F5F5DC ] || fail "a drag within the window left swatch 1 $(pixel_a $mra1)"
grep -q '"MColor1":"&h00F5F5DC"' "$file_a" || fail "the drag within the window was not saved: $(cat "$file_a")"

for pid in "$pid_a" "$pid_b"; do kill -0 "$pid" 2>/dev/null || fail "copy $pid ended during the drags"; done
tw_finish
