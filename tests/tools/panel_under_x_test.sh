#!/bin/bash
# The colour panel button and the eyedropper in the real program on a private X server:
# the button keeps its pressed face while the panel is open and its rest face once the
# panel is shut; the Alt catch reads the keyboard as it is while the panel is open, not
# the keys the press came with; a press on the window background while the eyedropper is
# on has the new capture read.
# Usage: panel_under_x_test.sh PATH_TO_TINTWELL
set -u

tintwell=${1:?path to Tintwell}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool:xdotool xclip:xclip xsetroot:x11-xserver-utils import:imagemagick xwininfo:x11-utils

root=1A2B3C
tw_make_work
tw_start_xvfb
xsetroot -solid "#$root" || { echo "FAIL: xsetroot"; exit 1; }

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
set_clipboard() { printf '%s' "$1" | xclip -selection clipboard -i; sleep 0.2; }
# The panel is Qt's colour dialog; Escape cancels it.
panel_open() { xdotool search --name '^カラーの選択$' 2>/dev/null | head -n1; }
cancel_panel() {
  local p
  p=$(panel_open)
  [ -n "$p" ] || { fail "$1: the panel is not open"; return; }
  xdotool windowfocus --sync "$p" key Escape 2>/dev/null
  for _ in $(seq 20); do [ -z "$(panel_open)" ] && return; sleep 0.1; done
  fail "$1: the panel did not close"
}
wait_panel() { for _ in $(seq 30); do [ -n "$(panel_open)" ] && return 0; sleep 0.1; done; return 1; }
copy_current() { xdotool windowfocus --sync "$wid" 2>/dev/null; sleep 0.2; xdotool key ctrl+c; sleep 0.3; clipboard; }

# Window points: the panel button and a pixel of its frame that tells its three faces
# apart (ColorPikerB 5F85B0, ColorPiker1 88ADDE, ColorPiker0 none).
picker="707 32"; frame="690 32"; spoit="761 112"; mousera="866 71"; paper="455 50"
background="12 500"

tw_start_tintwell "$tintwell"

# The pressed face stays while the panel is open, the rest face comes with its closing.
tw_to $picker; sleep 0.3
xdotool mousedown 1
wait_panel || fail "the panel did not open"
sleep 0.3
xdotool mouseup 1
sleep 0.3
face=$(tw_pixel $frame)
[ "$face" = 5F85B0 ] || fail "the button's face while the panel is open: $face, want ColorPikerB's 5F85B0"
cancel_panel "a plain press"
sleep 0.3
face=$(tw_pixel $frame)
[ "$face" != 5F85B0 ] && [ "$face" != 88ADDE ] || fail "the button's face after the panel closed: $face, want ColorPiker0"

# The eyedropper on, sampling the root.
tw_click $spoit
sleep 2.2
xdotool mousemove 1200 1000; sleep 0.3
[ "$(tw_pixel $mousera)" = $root ] || fail "sampling did not start: $(tw_pixel $mousera)"

# Alt held while the panel is open catches.
set_clipboard junk
tw_click $picker
wait_panel || fail "the panel did not open for the Alt catch"
xdotool mousemove 1200 1000; sleep 0.3
xdotool keydown alt; sleep 0.4; xdotool keyup alt; sleep 0.2
[ "$(clipboard)" = $root ] || fail "Alt with the panel open caught nothing: clipboard '$(clipboard)'"
cancel_panel "the Alt catch"
[ "$(copy_current)" = $root ] || fail "the caught colour is not current: $(clipboard)"

# An Alt+click on the button: what is caught while Alt is down stays the current colour;
# once Alt is let go, nothing is caught and the cancelled panel leaves that colour.
tw_to $picker; sleep 0.2
xdotool keydown alt click 1; sleep 0.2; xdotool keyup alt
wait_panel || fail "the panel did not open after an Alt+click"
sleep 0.2
held=$(clipboard)
set_clipboard junk2
tw_to $paper; sleep 0.6
[ "$(clipboard)" = junk2 ] || fail "ticks caught without Alt after an Alt+click: clipboard '$(clipboard)'"
cancel_panel "the Alt+click"
[ "$(copy_current)" = "$held" ] || fail "a cancelled panel changed the current colour from $held to $(clipboard)"

# A new root: a press on the window background has the new capture read 1.6 s later.
new=445566
xsetroot -solid "#$new"
xdotool mousemove 1200 1000; sleep 0.3
[ "$(tw_pixel $mousera)" = $root ] || fail "sampling read more than the first capture"
tw_click $background
sleep 2.2
xdotool mousemove 1200 1000; sleep 0.3
[ "$(tw_pixel $mousera)" = $new ] || fail "after a press on the background: $(tw_pixel $mousera), want the new capture's $new"
kill -0 "$app_pid" 2>/dev/null || fail "ended"

tw_finish
