#!/usr/bin/env bash
# Pastes into the RGB code fields of the real program under a private X server: by Ctrl+V, by
# the field's menu and by a middle click of the primary selection, a code with blanks around it
# goes in as the code; while a clipboard owner never answers, or serves 200 MB, the window keeps
# answering (the longest unanswered ping is printed and bounded), the field keeps its text and
# standard error says why.
# Usage: paste_under_x_test.sh PATH_TO_TINTWELL PATH_TO_SILENT_OWNER
set -u
tintwell=${1:?path to Tintwell}
owner=${2:?path to the silent owner}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo import
tw_make_work
tw_start_xvfb
tw_start_tintwell "$tintwell"
red="753 269" green="752 301" blue="753 331"
tw_click 608 130   # page 5

# The primary selection by a middle click, into the emptied blue field (its slider stays 0).
tw_click $blue
xdotool key ctrl+a BackSpace
printf ' 70 ' | xclip -selection primary -i
tw_to $blue; sleep 0.1; xdotool click 2; sleep 0.5
[ "$(tw_field $blue)" = 70 ] || fail "middle click: the blue field shows '$(tw_field $blue)'"

# The clipboard by Ctrl+V and by the field's menu, over the field's whole text.
printf ' 80 ' | xclip -selection clipboard -i
tw_click $red
xdotool key ctrl+a ctrl+v; sleep 0.5
[ "$(tw_field $red)" = 80 ] || fail "Ctrl+V: the red field shows '$(tw_field $red)'"
printf '\t60\n' | xclip -selection clipboard -i
tw_click $green
xdotool key ctrl+a; tw_to $green; xdotool click 3; sleep 0.5; xdotool key p; sleep 0.5
[ "$(tw_field $green)" = 60 ] || fail "the field's menu: the green field shows '$(tw_field $green)'"
[ "$(tw_pixel 788 228)" = 503C46 ] || fail "the apply swatch shows $(tw_pixel 788 228), not 503C46"

# An owner that never answers, then one that serves 200 MB: the window answers meanwhile and
# the field keeps its text.
stall() {  # WHAT [--ping-only]
  "$owner" "$wid" 4 "${@:2}" >"$work/stall" &
  local pid=$!
  tw_track "$pid"
  sleep 0.5
  tw_click $red
  xdotool key ctrl+a ctrl+v
  wait "$pid"
  tw_untrack "$pid"
  local ms
  ms=$(awk '$1 == "stall" { print $2 }' "$work/stall")
  echo "$1: longest unanswered ping $ms ms"
  [ -n "$ms" ] && [ "$ms" -lt 1000 ] || fail "$1: the window stopped answering for ${ms:-?} ms"
}
: >"$work/log"
stall "an owner that never answers"
grep -q 'nothing pasted from the clipboard: its owner did not answer within 1 s' "$work/log" ||
  fail "silent owner: nothing said: $(cat "$work/log")"
head -c 200000000 /dev/zero | tr '\0' '9' >"$work/big"
xclip -selection clipboard -i "$work/big"
stall "an owner that serves 200 MB" --ping-only
grep -q 'nothing pasted from the clipboard: it holds more than 256 bytes' "$work/log" ||
  fail "200 MB: nothing said: $(cat "$work/log")"
[ "$(tw_field $red)" = 80 ] || fail "the red field shows '$(tw_field $red)' after the failed pastes"
tw_finish
