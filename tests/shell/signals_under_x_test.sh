#!/usr/bin/env bash
# The real program under a private X server: SIGTERM, SIGHUP and SIGINT quit as the menu
# does, saving the memory colours (a colour stored since start among them) and exiting 0;
# a signal ignored from the start (nohup) stays ignored.
set -u
tintwell=$1
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xwininfo import
tw_make_work
tw_start_xvfb
file="$XDG_DATA_HOME/Tintwell/Tintwell.json"

mixra="153 831"
mra5="$((313 + 25 * 5 + 12)) 830"

# As from a terminal: a background job of this script would start with SIGINT ignored.
start() {
  env --default-signal=INT,HUP,TERM "$@" >>"$work/log" 2>&1 &
  app_pid=$!
  tw_track "$app_pid"
  tw_wait_window || { echo "FAIL: the window did not appear"; cat "$work/log"; exit 1; }
  sleep 1
  tw_locate "$wid"
}

for sig in TERM HUP INT; do
  rm -f "$file"
  start "$tintwell"
  # The mixer's own colour FFFEFE becomes current and is stored in memory swatch 5.
  tw_click $mixra
  tw_to $mra5; sleep 0.1
  xdotool keydown ctrl click 1 keyup ctrl; sleep 0.3
  kill -s "$sig" "$app_pid"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "SIG$sig: still running"; kill -KILL "$app_pid"; fi
  wait "$app_pid"; rc=$?
  tw_untrack "$app_pid"
  [ "$rc" -eq 0 ] || fail "SIG$sig: exit code $rc"
  if [ -f "$file" ]; then
    grep -q '"MColor5":"&h00FFFEFE"' "$file" || fail "SIG$sig: swatch 5 not saved: $(cat "$file")"
    [ "$(grep -o '"MColor[0-9]*":' "$file" | wc -l)" -eq 20 ] || fail "SIG$sig: not twenty members: $(cat "$file")"
  else
    fail "SIG$sig: no memory colours file"
  fi
done

# Under nohup a hangup is no quit; a TERM still is.
rm -f "$file"
start nohup "$tintwell"
kill -s HUP "$app_pid"; sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "nohup: a hangup ended the program"
kill -s TERM "$app_pid"
wait "$app_pid"; rc=$?
tw_untrack "$app_pid"
[ "$rc" -eq 0 ] && [ -f "$file" ] || fail "nohup: TERM gave exit code $rc, file: $(ls "$file" 2>&1)"

tw_finish
