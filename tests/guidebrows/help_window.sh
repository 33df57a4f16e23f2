# shellcheck shell=bash
# What the viewer's tests under X share: the shown "Help" window ($hw) and waiting for a
# process to end.
help_window() {
  local id
  for id in $(xdotool search --name '^Help$' 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
  done
}
wait_help() {
  local _
  for _ in $(seq 100); do
    hw=$(help_window)
    [ -n "$hw" ] && { sleep 0.5; return 0; }
    sleep 0.1
  done
  return 1
}
ends_within() {  # PID TENTHS
  local _
  for _ in $(seq "$2"); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
# The process ends within TENTHS tenths of a second with exit code 0; it is no longer tracked.
ends_with_zero() {  # PID TENTHS WHAT
  local rc
  if ends_within "$1" "$2"; then
    wait "$1"
    rc=$?
    [ "$rc" = 0 ] || fail "$3: the viewer ended with $rc"
  else
    fail "$3: the viewer runs on"
  fi
  tw_untrack "$1"
}
