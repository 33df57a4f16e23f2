#!/bin/bash
# Tintwell ends each Snapgrab it started once it is no longer needed, and every one at quit,
# under a private X server: a Snapgrab whose capture was read serves the picture on the
# clipboard until a newer one starts or the eyedropper is switched off; switching it on and
# off fifty times in quick succession leaves no Snapgrab after quit, nor any unreaped meanwhile;
# nor does a Tintwell that is killed; one that hangs and ignores SIGTERM is killed once
# switched off, and at quit, which does not wait for it long.
# Usage: snapgrab_ends_under_x_test.sh PATH_TO_TINTWELL
set -u
tintwell=${1:?path to Tintwell}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool:xdotool xclip:xclip xsetroot:x11-xserver-utils xwininfo:x11-utils
tw_make_work
tw_start_xvfb
xsetroot -solid "#1A2B3C" || { echo "FAIL: xsetroot"; exit 1; }

spoit="761 112"
# The Snapgrabs of this test: other people's programs may run on the same machine.
snapgrabs() {
  local p
  for p in $(pgrep -x Snapgrab); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$p"
  done
}
count() { snapgrabs | wc -l; }
targets() { xclip -selection clipboard -t TARGETS -o 2>/dev/null; }
# Ctrl+Q; the time it took in $took (ms).
quit() {
  local start
  start=$(date +%s%N)
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key ctrl+q
  tw_ends_within "$app_pid" 100 || { fail "still running after Ctrl+Q"; kill -KILL "$app_pid"; }
  wait "$app_pid" 2>/dev/null
  tw_untrack "$app_pid"
  took=$((($(date +%s%N) - start) / 1000000))
}
gone_within() {  # PID TENTHS
  tw_ends_within "$1" "$2"
}

tw_start_tintwell "$tintwell"
tw_click $spoit
sleep 2.5  # its capture was read at 1.6 s
first=$(snapgrabs)
[ "$(count)" = 1 ] || fail "after the read: $(count) Snapgrabs, want the one serving the clipboard"
targets | grep -qx application/x-snapgrab-token || fail "the capture is not left on the clipboard: $(targets)"
targets | grep -qx image/png || fail "no picture on the clipboard for other programs: $(targets)"
tw_click 12 500  # a press on the background: a newer Snapgrab
sleep 1
[ -n "$first" ] && kill -0 "$first" 2>/dev/null && fail "the older Snapgrab runs on after a newer one started"
[ "$(count)" = 1 ] || fail "after a background press: $(count) Snapgrabs, want 1"
tw_click $spoit  # off
sleep 1
[ "$(count)" = 0 ] || fail "after switching off: $(count) Snapgrabs, want none"
[ "$(xclip -selection clipboard -o 2>/dev/null)" = FFFFFF ] || fail "switching off leaves no colour code"

tw_to $spoit
xdotool click --repeat 100 --delay 40 1
sleep 1
zombies=$(ps --ppid "$app_pid" -o stat= | grep -c '^Z')
[ "$zombies" = 0 ] || fail "fifty switches on and off leave $zombies Snapgrabs unreaped"
quit
echo "quit after fifty switches on and off in $took ms"
sleep 0.5
[ "$(count)" = 0 ] || fail "after quit: $(count) Snapgrabs run on"

tw_start_tintwell "$tintwell"
tw_click $spoit
sleep 2.5
[ "$(count)" = 1 ] || fail "before the kill: $(count) Snapgrabs, want 1"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null
tw_untrack "$app_pid"
for _ in $(seq 20); do [ "$(count)" = 0 ] && break; sleep 0.1; done
[ "$(count)" = 0 ] || fail "a Snapgrab outlives the Tintwell that was killed"

# A Snapgrab stand-in that hangs and ignores SIGTERM.
app=$work/app
mkdir -p "$app/Tintwell.app/Contents/bin" "$app/Snapgrab.app/Contents/bin"
cp "$tintwell" "$app/Tintwell.app/Contents/bin/"
cp -r "$(dirname "$tintwell")/../Resources" "$app/Tintwell.app/Contents/"
printf '#!/bin/sh\necho $$ >>"%s"\ntrap "" TERM\nexec sleep 60\n' "$work/hung" >"$app/Snapgrab.app/Contents/bin/Snapgrab"
chmod +x "$app/Snapgrab.app/Contents/bin/Snapgrab"
hung() { tail -n1 "$work/hung" 2>/dev/null; }
tw_start_tintwell "$app/Tintwell.app/Contents/bin/Tintwell"
tw_click $spoit
sleep 0.5
pid=$(hung)
[ -n "$pid" ] || fail "the stand-in did not start"
tw_click $spoit  # off
gone_within "$pid" 20 || { fail "a hung Snapgrab runs on 2 s after switching off"; kill -KILL "$pid"; }
tw_click $spoit
sleep 0.5
pid=$(hung)
quit
echo "quit with a hung Snapgrab in $took ms"
[ "$took" -lt 2000 ] || fail "the quit waited $took ms for a hung Snapgrab"
gone_within "$pid" 5 || { fail "a hung Snapgrab runs on after quit"; kill -KILL "$pid"; }

tw_finish
