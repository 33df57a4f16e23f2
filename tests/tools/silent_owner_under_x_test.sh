#!/bin/bash
# The real program under a private X server while a clipboard owner never answers: switching
# the eyedropper on and pressing the window background leave the window answering (the
# longest unanswered ping is printed and bounded), the owner is never asked (the capture
# does not come through the clipboard), the eyedropper samples, and SIGTERM quits at once.
# Usage: silent_owner_under_x_test.sh PATH_TO_TINTWELL PATH_TO_SILENT_OWNER
set -u
tintwell=${1:?path to Tintwell}
owner=${2:?path to the silent owner}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool:xdotool xsetroot:x11-xserver-utils import:imagemagick xwininfo:x11-utils
tw_make_work
tw_start_xvfb
xsetroot -solid "#1A2B3C" || { echo "FAIL: xsetroot"; exit 1; }
tw_start_tintwell "$tintwell"

"$owner" "$wid" 8 >"$work/stall" &
owner_pid=$!
tw_track "$owner_pid"
sleep 0.5
tw_click 761 112   # the eyedropper on: Snapgrab, then its capture is read
sleep 3
tw_click 12 500    # a press on the background while it is on: read again
wait "$owner_pid"
tw_untrack "$owner_pid"
stall=$(awk '$1 == "stall" { print $2 }' "$work/stall")
requests=$(awk '$1 == "requests" { print $2 }' "$work/stall")
echo "longest unanswered ping: ${stall:-?} ms; requests to the silent owner: ${requests:-?}"
[ -n "$stall" ] && [ "$stall" -lt 1000 ] || fail "the window stopped answering for ${stall:-?} ms"
[ "$requests" = 0 ] || fail "the silent owner was asked ${requests:-?} times, want never"

# Sampling goes on: the close-up shows the screen under the pointer.
tw_to 5 5; sleep 0.5
[ "$(tw_pixel 688 78)" != FFFFFF ] || fail "the close-up shows nothing"

start=$(date +%s%N)
kill -s TERM "$app_pid"
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "still running 5 s after SIGTERM"; kill -KILL "$app_pid"; fi
wait "$app_pid"
tw_untrack "$app_pid"
took=$((($(date +%s%N) - start) / 1000000))
echo "SIGTERM ended it in $took ms"
[ "$took" -lt 2000 ] || fail "SIGTERM took $took ms"

tw_finish
