#!/usr/bin/env bash
# Quitting with the clipboard held, under a private X server with a clipboard manager: one
# that takes the clipboard promptly keeps Tintwell's code after it quits; one that never
# finishes holds neither Tintwell's quit nor Guidebrows' for more than about a second.
# Usage: clipboard_manager_under_x_test.sh PATH_TO_TINTWELL PATH_TO_MANAGER PATH_TO_GUIDEBROWS
set -u
tintwell=${1:?path to Tintwell}
manager=${2:?path to the clipboard manager}
guidebrows=${3:?path to Guidebrows}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo
tw_make_work
tw_start_xvfb

start_manager() {  # prompt|stuck
  "$manager" "$1" 60 >"$work/manager" &
  manager_pid=$!
  tw_track "$manager_pid"
  for _ in $(seq 50); do grep -q ready "$work/manager" && return; sleep 0.1; done
  echo "FAIL: the clipboard manager did not start"; exit 1
}
stop_manager() { kill "$manager_pid"; wait "$manager_pid" 2>/dev/null; tw_untrack "$manager_pid"; }
# SIGTERM quits as the menu does; prints how long the quit took, in ms.
quit_time() {  # PID WHAT
  local start took
  start=$(date +%s%N)
  kill -TERM "$1"
  tw_ends_within "$1" 100 || { fail "$2: still running 10 s after TERM"; kill -KILL "$1"; }
  wait "$1" 2>/dev/null
  tw_untrack "$1"
  took=$((($(date +%s%N) - start) / 1000000))
  echo "$2: quit in $took ms"
  [ "$took" -lt 1500 ] || fail "$2: the quit took $took ms"
}
copied() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }

# Tintwell's Copy puts the current code, FFFFFF at start, on the clipboard.
for mode in stuck prompt; do
  start_manager $mode
  tw_start_tintwell "$tintwell"
  xdotool windowfocus --sync "$wid"; sleep 0.2
  xdotool key ctrl+c; sleep 0.3
  copied FFFFFF || fail "$mode: Copy put '$(xclip -selection clipboard -o 2>&1)' on the clipboard"
  quit_time "$app_pid" "Tintwell with a $mode manager"
  if [ $mode = prompt ]; then
    grep -q 'saved FFFFFF' "$work/manager" || fail "the prompt manager saved nothing: $(cat "$work/manager")"
    copied FFFFFF || fail "after the quit the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"
  fi
  stop_manager
done

# Guidebrows with a page's text on the clipboard.
start_manager stuck
"$guidebrows" >>"$work/log" 2>&1 &
viewer=$!
tw_track "$viewer"
tw_wait_help || { echo "FAIL: no help window"; exit 1; }
xdotool windowfocus --sync "$hw"; sleep 0.3
[ -n "$(tw_copy_page)" ] || fail "Guidebrows copied nothing"
quit_time "$viewer" "Guidebrows with a stuck manager"
stop_manager
tw_finish
