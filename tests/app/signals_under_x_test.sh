#!/usr/bin/env bash
# The real program under a private X server: SIGTERM, SIGHUP and SIGINT quit as the menu
# does, saving the memory colours (a colour stored since start among them) and exiting 0;
# a signal ignored from the start (nohup) stays ignored. A save that fails at quit (a colour
# stored on a full disk) keeps the old file, says why and exits 1; a pipe with no reader on
# standard error ends nothing; a stored colour is on disk also when the display goes away.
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
  [ "$rc" -eq 0 ] || { fail "SIG$sig: exit code $rc"; cat "$work/log"; }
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

# A full disk: the save of a store and the one at quit fail, the old file stays byte for
# byte, exit code 1. Only the program's own files are limited; its stderr goes through a pipe.
old=$(printf '"MColor%d":"&h00FF0000",' $(seq 0 19)); old="{${old%,}}"
printf '%s' "$old" >"$file"
: >"$work/log"
env --default-signal=INT,HUP,TERM bash -c 'trap "" XFSZ; ulimit -f 0; exec "$0"' "$tintwell" 2> >(cat >>"$work/log") &
app_pid=$!
tw_track "$app_pid"
tw_wait_window || { echo "FAIL: the window did not appear"; cat "$work/log"; exit 1; }
sleep 1
# A colour the file does not hold yet: the store's save fails, and the quit's again.
tw_locate "$wid"
tw_click $mixra
tw_to $mra5; sleep 0.1
xdotool keydown ctrl click 1 keyup ctrl; sleep 0.3
kill -s TERM "$app_pid"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid"; rc=$?
tw_untrack "$app_pid"
[ "$rc" -eq 1 ] || fail "full disk: exit code $rc, not 1"
[ "$(cat "$file")" = "$old" ] || fail "full disk: the old file changed: $(cat "$file")"
grep -q "cannot write $file: File too large" "$work/log" || fail "full disk: nothing said: $(cat "$work/log")"
[ "$(ls "$(dirname "$file")")" = Tintwell.json ] || fail "full disk: left behind: $(ls "$(dirname "$file")")"

# Standard error (and output) a pipe that no one reads any more, as `tintwell 2>&1 | true`
# leaves them, and no sound server, so that the store's sound says why it is silent: the
# program lives on through a pick and a store, and quits saving them.
rm -f "$file"
tw_closed_pipe
env --default-signal=INT,HUP,TERM PULSE_SERVER="unix:$work/no-sound-server" "$tintwell" >&"$closed_pipe" 2>&1 &
app_pid=$!
tw_track "$app_pid"
tw_wait_window || { echo "FAIL: the window did not appear"; exit 1; }
sleep 1
tw_locate "$wid"
tw_click $mixra
tw_to $mra5; sleep 0.1
xdotool keydown ctrl click 1 keyup ctrl; sleep 0.3
tw_click $mra5
sleep 0.5
if kill -0 "$app_pid" 2>/dev/null; then
  kill -s TERM "$app_pid"
  tw_ends_within "$app_pid" 100 || { fail "closed pipe: still running after TERM"; kill -KILL "$app_pid"; }
  wait "$app_pid"; rc=$?
  [ "$rc" -eq 0 ] || fail "closed pipe: exit code $rc"
else
  wait "$app_pid"; fail "closed pipe: ended by itself with $? during a pick and a store"
fi
tw_untrack "$app_pid"
grep -q '"MColor5":"&h00FFFEFE"' "$file" 2>/dev/null || fail "closed pipe: swatch 5 not saved: $(cat "$file" 2>&1)"

# The display goes away right after a store: the colour is on disk all the same.
rm -f "$file"
start "$tintwell"
tw_click $mixra
tw_to $mra5; sleep 0.1
xdotool keydown ctrl click 1 keyup ctrl; sleep 0.3
kill -KILL "$tw_xvfb_pid"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "lost display: still running"; kill -KILL "$app_pid"; fi
wait "$app_pid"
tw_untrack "$app_pid"
grep -q '"MColor5":"&h00FFFEFE"' "$file" 2>/dev/null || fail "lost display: swatch 5 not on disk: $(cat "$file" 2>&1)"

tw_finish
