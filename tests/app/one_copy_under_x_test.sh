#!/usr/bin/env bash
# The real program under a private X server, started twice for one user: the second start
# brings the running window to the front and ends with exit code 0, opening no window of its
# own, so that no store of the first is lost to the second's colours. A start on another
# display runs a copy of its own.
set -u
tintwell=$1
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xwininfo import xmessage:x11-utils
tw_make_work
tw_start_xvfb
file="$XDG_DATA_HOME/Tintwell/Tintwell.json"
mixra="153 831" beige="$((666 + 12)) $((634 + 6))"

tw_start_tintwell "$tintwell"
first=$app_pid
# The mixer's own colour FFFEFE: the catalogue's swatches show only four seconds after start.
tw_store 0 $mixra

# A window over the first one's; the second start, on the same display (named with its screen).
xmessage -bg '#FF00FF' -geometry 1280x1024+0+0 cover >/dev/null 2>&1 &
tw_track $!
sleep 1
[ "$(tw_pixel 455 50)" = FF00FF ] || fail "the cover does not cover the window: $(tw_pixel 455 50)"
tw_later_start "$tintwell" "$DISPLAY.0" "the second start"
sleep 0.5
[ "$(tw_pixel 455 50)" != FF00FF ] || fail "the running window is not in front"

# A display of its own: a copy of its own, beside the first.
Xvfb -displayfd 4 -noreset -nolisten tcp -screen 0 1280x1024x24 4>"$work/display2" 2>/dev/null &
tw_track $!
for _ in $(seq 100); do [ -s "$work/display2" ] && break; sleep 0.1; done
DISPLAY=:$(head -n1 "$work/display2") "$tintwell" >"$work/other.log" 2>&1 &
other=$!
tw_track "$other"
sleep 3
kill -0 "$other" 2>/dev/null || fail "the start on another display ended: $(cat "$work/other.log")"
kill -TERM "$other"; wait "$other"; tw_untrack "$other"

# Both stores of the running copy reach the file.
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
tw_store 1 $beige
kill -TERM "$first"
tw_ends_within "$first" 100 || fail "the first copy runs on after TERM"
wait "$first"; rc=$?
tw_untrack "$first"
[ "$rc" = 0 ] || fail "the first copy ended with $rc: $(cat "$work/log")"
for stored in 0:FFFEFE 1:F5F5DC; do
  grep -q "\"MColor${stored%:*}\":\"&h00${stored#*:}\"" "$file" 2>/dev/null ||
    fail "swatch ${stored%:*} lost: $(cat "$file" 2>&1)"
done
tw_finish
