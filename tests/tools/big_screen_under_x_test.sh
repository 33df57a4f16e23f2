#!/bin/bash
# The eyedropper on an 8K screen full of detail, under a private X server: the capture of the
# whole screen arrives and is read (a Beige patch at the top left, a blue one at the bottom
# right), Alt copies the colour under the pointer, and the window answers pings throughout.
# Usage: big_screen_under_x_test.sh PATH_TO_TINTWELL PATH_TO_SILENT_OWNER
set -u
tintwell=${1:?path to Tintwell}
owner=${2:?path to the silent owner}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool:xdotool xclip:xclip convert:imagemagick display:imagemagick import:imagemagick \
  xwininfo:x11-utils
tw_make_work
size=7680x4320
beige=F5F5DC blue=3C6E8F
# Detail everywhere, which makes a PNG of it slow to write.
convert -size 960x540 plasma:fractal -resize "$size!" -attenuate 0.5 +noise Gaussian \
  -fill "#$beige" -draw 'rectangle 100,100 700,700' -fill "#$blue" -draw 'rectangle 7000,3700 7600,4300' \
  -depth 8 "$work/screen.ppm" || { echo "FAIL: convert"; exit 1; }
tw_start_xvfb "${size}x24"
# display sets the root's background and then exits 1 all the same.
display -window root "$work/screen.ppm"
tw_start_tintwell "$tintwell"

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
spoit="761 112"; mousera="866 71"; mousera1="866 89"

# Pings from the switch until well after the capture came (sampling starts 1.6 s after the
# switch), with nothing else asking the server for 8K of pixels meanwhile.
xdotool mousemove 400 400
"$owner" "$wid" 5 --ping-only >"$work/stall" &
owner_pid=$!
tw_track "$owner_pid"
tw_click $spoit
xdotool mousemove 400 400
wait "$owner_pid"
tw_untrack "$owner_pid"
stall=$(awk '$1 == "stall" { print $2 }' "$work/stall")
echo "longest unanswered ping: ${stall:-?} ms"
[ -n "$stall" ] && [ "$stall" -lt 1000 ] || fail "the window stopped answering for ${stall:-?} ms"

shown=$(tw_pixel $mousera)
[ "$shown" = $beige ] || fail "over the Beige patch the swatch shows $shown"
xdotool keydown alt; sleep 0.3; xdotool keyup alt; sleep 0.3
[ "$(clipboard)" = $beige ] || fail "Alt over the Beige patch copies '$(clipboard)'"
xdotool mousemove 7300 4000
sleep 0.3
xdotool keydown alt; sleep 0.3; xdotool keyup alt; sleep 0.3
[ "$(clipboard)" = $blue ] || fail "Alt over the blue patch at the bottom right copies '$(clipboard)'"
[ "$(tw_pixel $mousera1)" = $blue ] || fail "caught-colour swatch: $(tw_pixel $mousera1)"

kill -0 "$app_pid" 2>/dev/null || fail "Tintwell ended: $(cat "$work/log")"
grep -q 'no picture' "$work/log" && fail "no capture read: $(cat "$work/log")"

tw_finish
