# shellcheck shell=bash
# What the tests that run a program under a private X server share. Source it from a bash
# script; sourcing it starts nothing:
#   tw_require_tools TOOL[:PACKAGE]...  skip (77) without Xvfb, fail when a tool is missing
#   tw_make_work         the scratch folder $work, private data and runtime folders, cleanup
#   tw_track PID / tw_untrack PID       what the cleanup ends, besides the X server
#   tw_start_xvfb [WxHxD [ARG...]]      a server of our own, with these arguments; exports DISPLAY
#   tw_find_window / tw_wait_window     the shown Tintwell main window ($wid)
#   tw_start_tintwell PATH [SETTLE]     start it as $app_pid, wait for it and locate it
#   tw_locate WID        the window content's top-left on the screen in $ox, $oy
#   tw_pixel / tw_to / tw_click X Y     at a window point of that content
#   tw_field X Y         the text of the field there, copied through the clipboard
#   tw_wait_clipboard_png TRIES          wait for a PNG picture on the clipboard
#   tw_shift_drag X1 Y1 X2 Y2           a real drag with Shift held, in eight steps
#   tw_choose_help       Help from Tintwell's menu bar
#   tw_help_window / tw_wait_help       the shown Guidebrows window ($hw)
#   tw_viewers           the Guidebrows processes of this test
#   tw_ends_within / tw_ends_with_zero PID TENTHS [WHAT]  wait for a process to end (with 0)
#   tw_later_start PATH DISPLAY WHAT    a second Tintwell, that ends with 0 and says nothing
#   tw_copy_page         the focused page's text, through the clipboard
#   tw_wait_page WINDOW TEXT            until the page in a help window starts with TEXT
#   tw_closed_pipe       $closed_pipe: a descriptor writing into a pipe that no one reads
#   fail MESSAGE, tw_finish             count failed checks; report and exit

tw_require_tools() {
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
  local tool name
  for tool in "$@"; do
    name=${tool%%:*}
    command -v "$name" >/dev/null && continue
    if [ "$name" = "$tool" ]; then
      echo "FAIL: $name missing"
    else
      echo "FAIL: $name missing (package ${tool#*:})"
    fi
    exit 1
  done
}

tw_pids=()
tw_xvfb_pid=
failures=0

tw_cleanup() {
  local pid
  for pid in "${tw_pids[@]}"; do kill "$pid" 2>/dev/null; done
  # Anything else on this display ends with the server.
  [ -n "$tw_xvfb_pid" ] && kill "$tw_xvfb_pid" 2>/dev/null && wait "$tw_xvfb_pid" 2>/dev/null
  rm -rf "$work"
}

# The programs keep their files in $work, never in the user's folders.
tw_make_work() {
  work=$(mktemp -d)
  trap tw_cleanup EXIT
  mkdir -m 700 "$work/run"
  export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
  # No session bus: the programs never reach the user's, and libdbus does not fork one of
  # its own from a threaded process (which hangs under AddressSanitizer).
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
  unset TW_USE_X
}

tw_track() { tw_pids+=("$1"); }

# After a wait: the number may be another process's by the time the cleanup runs.
tw_untrack() {
  local kept=() pid
  for pid in "${tw_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  tw_pids=("${kept[@]}")
}

tw_start_xvfb() {
  # Emptied first: a server started again must not be taken for the one before it.
  : >"$work/display"
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${1:-1280x1024x24}" "${@:2}" 3>"$work/display" 2>"$work/xvfb.log" &
  tw_xvfb_pid=$!
  local _
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$tw_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  DISPLAY=:$(head -n1 "$work/display")
  export DISPLAY QT_QPA_PLATFORM=xcb
}

# A window of that title can exist unmapped for a moment; only the shown one counts.
tw_find_window() {
  local id
  for id in $(xdotool search --name '^Tintwell\(ColorName&Code\)$' 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$id"; return; }
  done
}

# Waits up to TENTHS (default 100) tenths of a second; fails when no window showed.
tw_wait_window() {
  local _
  wid=
  for _ in $(seq "${1:-100}"); do
    wid=$(tw_find_window)
    [ -n "$wid" ] && return 0
    sleep 0.1
  done
  return 1
}

# Its output goes to the end of $work/log; SETTLE seconds (default 1) let the window settle
# before its place is read.
tw_start_tintwell() {
  "$1" >>"$work/log" 2>&1 &
  app_pid=$!
  tw_track "$app_pid"
  tw_wait_window || { echo "FAIL: the window did not appear"; cat "$work/log"; exit 1; }
  sleep "${2:-1}"
  tw_locate "$wid"
}

# The menu bar lies above the 870-point content, at the bottom of the window.
tw_locate() {
  local wx wy wh
  read -r wx wy wh < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Height:/{h=$2} END{print x, y, h}')
  ox=$wx
  oy=$((wy + wh - 870))
}

# RRGGBB on the screen now.
tw_pixel() {
  import -window root -crop "1x1+$((ox + $1))+$((oy + $2))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1 | tr -d '#'
}
tw_to() { xdotool mousemove "$((ox + $1))" "$((oy + $2))"; }
tw_click() { tw_to "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
tw_field() {
  printf '' | xclip -selection clipboard -i
  tw_click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -selection clipboard -o 2>/dev/null
}
# True once the clipboard offers a PNG picture, within TRIES tenths of a second.
tw_wait_clipboard_png() {
  local _
  for _ in $(seq "$1"); do
    xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png && return 0
    sleep 0.1
  done
  return 1
}

# Where memory swatch N lies, in window coordinates.
tw_mra() { echo "$((313 + 25 * $1 + 12)) 830"; }
# tw_store N X Y: picks the colour at X Y (copying it) and stores it in memory swatch N.
tw_store() {
  tw_click "$2" "$3"
  tw_to $(tw_mra "$1"); sleep 0.1
  xdotool keydown ctrl click 1 keyup ctrl; sleep 0.3
}
tw_shift_drag() {
  local s
  tw_to "$1" "$2"
  sleep 0.2
  xdotool keydown shift
  xdotool mousedown 1
  sleep 0.3
  for s in 1 2 3 4 5 6 7 8; do
    tw_to $(($1 + ($3 - $1) * s / 8)) $(($2 + ($4 - $2) * s / 8))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
  xdotool keyup shift
  sleep 0.5
}

tw_help_window() {
  local id
  for id in $(xdotool search --name '^Help$' 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
  done
}
tw_wait_help() {
  local _
  for _ in $(seq 100); do
    hw=$(tw_help_window)
    [ -n "$hw" ] && { sleep 0.5; return 0; }
    sleep 0.1
  done
  return 1
}
tw_ends_within() {  # PID TENTHS
  local _
  for _ in $(seq "$2"); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
# The process ends within TENTHS tenths of a second with exit code 0; it is no longer tracked.
tw_ends_with_zero() {  # PID TENTHS WHAT
  local rc
  if tw_ends_within "$1" "$2"; then
    wait "$1"
    rc=$?
    [ "$rc" = 0 ] || fail "$3: the viewer ended with $rc"
  else
    fail "$3: the viewer runs on"
  fi
  tw_untrack "$1"
}
# A later start of Tintwell on DISPLAY: it ends with 0 within 10 s, saying nothing, and
# leaves one window shown.
tw_shown_windows() { xdotool search --onlyvisible --name '^Tintwell\(ColorName&Code\)$' 2>/dev/null | wc -l; }
tw_later_start() {  # PATH DISPLAY WHAT
  local pid rc
  DISPLAY=$2 "$1" >"$work/later.log" 2>&1 &
  pid=$!
  tw_track "$pid"
  if tw_ends_within "$pid" 100; then
    wait "$pid"; rc=$?
    [ "$rc" = 0 ] || fail "$3: the later start ended with $rc: $(cat "$work/later.log")"
  else
    fail "$3: the later start runs on, with $(DISPLAY=$2 tw_shown_windows) windows shown"
    kill -KILL "$pid"
  fi
  tw_untrack "$pid"
  ! grep -q 'Tintwell:' "$work/later.log" || fail "$3: the later start said: $(cat "$work/later.log")"
  [ "$(DISPLAY=$2 tw_shown_windows)" = 1 ] || fail "$3: $(DISPLAY=$2 tw_shown_windows) windows shown"
}
# The viewers of this test: other people's programs may run on the same machine.
tw_viewers() {
  local p
  for p in $(pgrep -x Guidebrows); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$p"
  done
}
# The page's text, as a user copies it; it reaches the focused window, as keys do.
tw_copy_page() {
  xdotool key ctrl+a
  sleep 0.2
  xdotool key ctrl+c
  sleep 0.4
  xclip -o -selection clipboard 2>/dev/null
}
# A page shows once it is laid out, off the window's thread: up to a minute under load.
tw_wait_page() {  # WINDOW TEXT
  local _
  for _ in $(seq 120); do
    xdotool windowfocus "$1" 2>/dev/null
    sleep 0.2
    case "$(tw_copy_page)" in "$2"*) return 0 ;; esac
    sleep 0.3
  done
  return 1
}
# Help from Tintwell's menu bar, by the keyboard: Alt, then the last menu, its first item.
tw_choose_help() {
  xdotool windowfocus "$wid"
  sleep 0.3
  xdotool key alt
  sleep 0.2
  xdotool key Left
  sleep 0.2
  xdotool key Down
  sleep 0.3
  xdotool key Return
}
# As a launcher leaves standard error once its log has gone: a write there gets SIGPIPE.
tw_closed_pipe() {
  exec {closed_pipe}> >(exec true)
  wait $! 2>/dev/null
}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tw_finish() {
  if [ "$failures" != 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo PASS
  exit 0
}
