#!/usr/bin/env bash
# The real program under a private X server: right after start Ctrl+C copies "FFFFFF";
# a drag on the window background moves the window by the pointer's displacement;
# Ctrl+Q quits with exit code 0 and writes the memory colours file; the next start shows
# the saved colours in the memory swatches.
set -u
tintwell=$1
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool import xwininfo xclip
tw_make_work
tw_start_xvfb
app_pid=""

start() {
  "$tintwell" >"$work/log" 2>&1 &
  app_pid=$!
  tw_track "$app_pid"
  for _ in $(seq 200); do
    wid=$(tw_find_window)
    if [ -n "$wid" ]; then
      # Let the window settle, then take the one that is mapped now.
      sleep 1
      wid=$(tw_find_window)
      [ -n "$wid" ] && return 0
    fi
    sleep 0.1
  done
  echo "window did not appear"; cat "$work/log"; return 1
}

quit() {
  # A real key press (XTEST) into the focused window, as a user's would be.
  xdotool windowfocus "$wid" 2>/dev/null
  sleep 0.3
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "still running after Ctrl+Q"; return; fi
  wait "$app_pid"; local rc=$?
  tw_untrack "$app_pid"
  app_pid=""
  [ "$rc" -eq 0 ] || { fail "exit code $rc"; cat "$work/log"; }
}

start || exit 1
sleep 0.5
xdotool windowfocus "$wid" 2>/dev/null
sleep 0.3
xdotool key ctrl+c
sleep 0.3
copied=$(xclip -selection clipboard -o 2>/dev/null)
[ "$copied" = FFFFFF ] || fail "Ctrl+C right after start copied '$copied'"

# A spot of the background left of the tab panel, dragged by (+40, +25).
tw_locate "$wid"
x0=$ox y0=$oy
tw_to 12 500
xdotool mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove "$((x0 + 12 + 8 * step))" "$((y0 + 500 + 5 * step))"
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5
tw_locate "$wid"
[ "$((ox - x0))" -eq 40 ] && [ "$((oy - y0))" -eq 25 ] ||
  fail "the window moved by ($((ox - x0)), $((oy - y0))), not (40, 25)"
quit
file="$XDG_DATA_HOME/Tintwell/Tintwell.json"
if [ ! -f "$file" ]; then
  echo "no $file"; exit 1
fi
content=$(cat "$file")
[ "$(tail -c1 "$file" | od -An -c | tr -d ' ')" = "}" ] || fail "trailing bytes after }"
count=$(grep -o '"MColor[0-9]*":"[^"]*"' "$file" | wc -l)
[ "$count" -eq 20 ] || fail "members: $count in $content"
case "$content" in *" "*) fail "spaces in $content" ;; esac

# A saved colour comes back in its swatch on the next start.
printf '%s' "$content" | sed 's/"MColor3":"[^"]*"/"MColor3":"\&h00FF0000"/' >"$file"
start || exit 1
tw_locate "$wid"
px=$(tw_pixel $((313 + 25 * 3 + 12)) $((824 + 6)))
[ "$px" = FF0000 ] || fail "memory swatch 3 shows $px, not FF0000"
quit
grep -q '"MColor3":"&h00FF0000"' "$file" || fail "colour not written back: $(cat "$file")"

tw_finish
