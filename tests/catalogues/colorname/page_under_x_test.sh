#!/usr/bin/env bash
# The ColorName page in the real program under a private X server: the swatches and their
# labels appear four seconds after start, a click on "Beige" picks it, and a Shift-drag of
# "Black" onto a memory swatch stores the colour there.
# Usage: page_under_x_test.sh PATH_TO_TINTWELL
set -u
tintwell=${1:?path to Tintwell}
# shellcheck source=../../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo convert import
tw_make_work
tw_start_xvfb

tw_start_tintwell "$tintwell" 0.5

pixel() { echo "#$(tw_pixel "$1" "$2")"; }  # window x, y -> #RRGGBB on the screen now
darkest() {  # window x, y, w, h -> the darkest grey level (0-255) in that area
  import -window root -crop "$3x$4+$((ox + $1))+$((oy + $2))" -colorspace Gray -depth 8 -format '%[fx:int(255*minima)]' info:
}

# Swatch 8 (Black) at 156, 294; its code "000000" prints at 120..156, its name at 189..
black_x=$((156 + 12)) black_y=$((294 + 6))
[ "$(pixel $black_x $black_y)" != "#000000" ] || fail "swatch 8 shows before the reveal"
[ "$(darkest 120 291 36 14)" -gt 100 ] || fail "the code column shows before the reveal"

sleep 4.5
[ "$(pixel $black_x $black_y)" = "#000000" ] || fail "swatch 8 shows $(pixel $black_x $black_y) after the reveal"
for area in "120 291 36 14" "189 291 40 14" "108 165 35 14" "157 759 22 10"; do
  # shellcheck disable=SC2086
  [ "$(darkest $area)" -lt 100 ] || fail "nothing dark at $area after the reveal"
done

# A click on "Beige" (entry 141 at 666, 634) picks it.
tw_to $((666 + 12)) $((634 + 6))
xdotool click 1
sleep 0.5
clip=$(xclip -o -selection clipboard 2>/dev/null)
[ "$clip" = "F5F5DC" ] || fail "clipboard holds '$clip', not F5F5DC"
[ "$(pixel 640 25)" = "#F5F5DC" ] || fail "the preview shows $(pixel 640 25), not #F5F5DC"
[ "$(pixel 153 831)" = "#F5F5DC" ] || fail "the mixer shows $(pixel 153 831), not #F5F5DC"
# Pressed: the swatch's top edge is now the dark bevel colour, not the design's EEEEEE.
[ "$(pixel 678 634)" != "#EEEEEE" ] || fail "Beige does not look pressed"

# Shift-drag "Black" onto memory swatch 3.
mx=$((313 + 25 * 3 + 12)) my=$((824 + 6))
tw_shift_drag $black_x $black_y $mx $my
[ "$(pixel $mx $my)" = "#000000" ] || fail "memory swatch 3 shows $(pixel $mx $my) after the drop"
[ "$(pixel 153 831)" = "#F5F5DC" ] || fail "the Shift-press changed the mixer"
clip=$(xclip -o -selection clipboard 2>/dev/null)
[ "$clip" = "F5F5DC" ] || fail "the Shift-press changed the clipboard to '$clip'"

tw_finish
