#!/usr/bin/env bash
# The real program, run twice by one user, loses no store to the other copy's save, on every
# road to two copies: two X servers (both run, and the file keeps the stores of both); one
# server named five ways (":N", "localhost:N", "127.0.0.1:N", "HOST:N", ":0N": one copy runs,
# later starts end with 0); no private runtime folder (XDG_RUNTIME_DIR unset, and the folder Qt
# falls back on another user's: one copy runs all the same).
# The server that is named over TCP listens in a network namespace of its own, on loopback only.
set -u
tintwell=$1
part=${2:-all}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xwininfo import
tw_make_work
file="$XDG_DATA_HOME/Tintwell/Tintwell.json"
mixra="153 831" beige="$((666 + 12)) $((634 + 6))"
saved() { grep -q "\"MColor$1\":\"&h00$2\"" "$file" 2>/dev/null; }

# A server of our own on a display number it chooses; its number in $number.
start_server() {
  Xvfb -displayfd 3 -noreset "$@" -screen 0 1280x1024x24 3>"$work/display.$$" 2>>"$work/xvfb.log" &
  tw_track $!
  for _ in $(seq 100); do [ -s "$work/display.$$" ] && break; sleep 0.1; done
  number=$(head -n1 "$work/display.$$")
  rm -f "$work/display.$$"
  [ -n "$number" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
}

quit() {  # PID WHAT
  kill -TERM "$1"
  tw_ends_within "$1" 100 || fail "$2: runs on after TERM"
  wait "$1"; local rc=$?
  tw_untrack "$1"
  [ "$rc" = 0 ] || fail "$2: ended with $rc: $(cat "$work/log")"
}

named_ways() {
  ip link set lo up || { echo "FAIL: no loopback"; exit 1; }
  start_server -listen tcp
  export DISPLAY=:$number QT_QPA_PLATFORM=xcb
  tw_start_tintwell "$tintwell"
  for name in "localhost:$number" "127.0.0.1:$number" "$(hostname):$number" ":0$number" ":$number.0"; do
    tw_later_start "$tintwell" "$name" "$name"
  done
  quit "$app_pid" "the first copy"
}

no_runtime_folder() {
  mkdir -p "$work/tmp/runtime-$(id -un)"
  chmod 700 "$work/tmp/runtime-$(id -un)"
  chown 65534:65534 "$work/tmp/runtime-$(id -un)"
  start_server -nolisten tcp
  export DISPLAY=:$number QT_QPA_PLATFORM=xcb TMPDIR=$work/tmp
  unset XDG_RUNTIME_DIR
  tw_start_tintwell "$tintwell"
  tw_later_start "$tintwell" "$DISPLAY" "no runtime folder"
  quit "$app_pid" "the first copy"
}

case $part in
  named-ways) named_ways; tw_finish ;;
  no-runtime-folder) no_runtime_folder; tw_finish ;;
esac

# Two servers: a copy on each, both started before either stores; each stores, and the file
# ends with both stores.
start_server -nolisten tcp
first_display=:$number
start_server -nolisten tcp
second_display=:$number
export QT_QPA_PLATFORM=xcb
DISPLAY=$first_display tw_start_tintwell "$tintwell"
a=$app_pid a_x=$ox a_y=$oy
DISPLAY=$second_display tw_start_tintwell "$tintwell" 4.5
b=$app_pid
ox=$a_x oy=$a_y DISPLAY=$first_display tw_store 0 $mixra
sleep 0.5
DISPLAY=$second_display tw_store 2 $beige
sleep 0.5
saved 0 FFFEFE || fail "two servers: the first copy's store was lost to the second's: $(cat "$file" 2>&1)"
quit "$b" "the copy on the second server"
quit "$a" "the copy on the first server"
saved 0 FFFEFE || fail "two servers: swatch 0 lost at quit: $(cat "$file" 2>&1)"
saved 2 F5F5DC || fail "two servers: swatch 2 lost at quit: $(cat "$file" 2>&1)"

# The other roads, each in a process of its own.
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null; then
  unshare -n -- bash "$0" "$tintwell" named-ways || fail "one server named five ways"
  bash "$0" "$tintwell" no-runtime-folder || fail "no private runtime folder"
else
  echo "skipped as not root: one server named five ways, no private runtime folder"
fi
tw_finish
