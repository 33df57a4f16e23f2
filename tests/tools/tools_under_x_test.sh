#!/bin/bash
# The tool strips in the real program on a private X server whose root is one known colour:
# the eyedropper with Snapgrab (close-up, Alt catch, clipboard), the caught-colour swatch,
# memory store, recall, real Shift drags to a swatch and to the mixer (showing the colour
# they carry), the memory colours
# across a restart, both "Clear" buttons, the eyedropper without Snapgrab, and with a
# Snapgrab that starts late while the user's own picture is on the clipboard.
# Usage: tools_under_x_test.sh PATH_TO_TINTWELL
set -u

tintwell=${1:?path to Tintwell}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool:xdotool xclip:xclip xsetroot:x11-xserver-utils import:imagemagick xwininfo:x11-utils

root=1A2B3C
tw_make_work
tw_start_xvfb
xsetroot -solid "#$root" || { echo "FAIL: xsetroot"; exit 1; }

quit() {
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "still running after Ctrl+Q"; kill "$app_pid"; fi
  wait "$app_pid" 2>/dev/null
  tw_untrack "$app_pid"
  app_pid=
}

expect_pixel() { # what x y want
  local got
  got=$(tw_pixel "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: pixel $2,$3 is $got, want $4"
}
with_key() { local k=$1; shift; xdotool keydown "$k"; "$@"; xdotool keyup "$k"; sleep 0.2; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
# A real Shift drag from window point x1, y1 to x2, y2.
shift_drag() {
  tw_to "$1" "$2"; sleep 0.2
  xdotool keydown shift mousedown 1
  local i
  for i in 1 2 3 4 5 6 7 8; do
    tw_to $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8)); sleep 0.1
  done
  sleep 0.2
  xdotool mouseup 1 keyup shift
  sleep 0.4
}
near() { # two RRGGBB within 1 per channel
  local a=$1 b=$2 i d
  for i in 0 2 4; do
    d=$((16#${a:i:2} - 16#${b:i:2}))
    [ ${d#-} -le 1 ] || return 1
  done
}

# Centres of the controls, in window points.
spoit="761 112"; mousera="866 71"; mousera1="866 89"; closeup="688 78"
paper="640 25"; reset="809 29"; mixra="153 831"; memclear="843 831"; mixclear="208 832"

tw_start_tintwell "$tintwell"

# Eyedropper on: Snapgrab leaves the screen on the clipboard, and 1.6 s later the close-up
# and the read-outs follow the pointer over the capture.
tw_click $spoit
tw_wait_clipboard_png 30 || fail "Snapgrab left no picture"
xdotool mousemove 1200 1000
sleep 0.2
[ "$(tw_pixel $mousera)" = FFFFFF ] || fail "sampling started before 1.6 s"
sleep 1.9
expect_pixel "pointer on the root: swatch" $mousera $root
expect_pixel "pointer on the root: close-up" $closeup $root
# Over the window's white preview, as the capture shows it.
tw_to 455 50
sleep 0.3
expect_pixel "pointer on the preview: swatch" $mousera FFFFFF
expect_pixel "pointer on the preview: close-up" $closeup FFFFFF
# At the screen's corners sampling stays inside the picture.
for corner in "0 0" "1279 1023"; do
  xdotool mousemove $corner
  sleep 0.3
  kill -0 "$app_pid" 2>/dev/null || { fail "ended with the pointer at $corner"; exit 1; }
done
expect_pixel "pointer at the bottom-right corner" $mousera $root

# Alt with the pointer outside the window catches the root's colour.
xdotool mousemove 1200 1000
sleep 0.2
with_key alt sleep 0.4
[ "$(clipboard)" = $root ] || fail "clipboard after the Alt catch: '$(clipboard)'"
expect_pixel "caught-colour swatch" $mousera1 $root
expect_pixel "preview before the caught swatch is pressed" $paper FFFFFF

# Off: the close-up is blanked and the clipboard gets the current colour's code again.
printf junk | xclip -selection clipboard -i
sleep 0.2
tw_click $spoit
[ "$(clipboard)" = $root ] || fail "clipboard after switching off: '$(clipboard)'"
[ "$(tw_pixel $closeup)" != $root ] || fail "close-up not blanked"
tw_click $mousera1
expect_pixel "preview after pressing the caught swatch" $paper $root

# Ctrl+click stores, a click recalls, Shift drags drop on a swatch and on the mixer.
with_key ctrl tw_click $(tw_mra 0)
expect_pixel "stored swatch 0" $(tw_mra 0) $root
tw_click $reset
expect_pixel "preview after reset" $paper FFFFFF
tw_click $(tw_mra 0)
expect_pixel "preview after recall" $paper $root
expect_pixel "mixer after recall" $mixra $root
shift_drag $(tw_mra 0) $(tw_mra 5)
expect_pixel "swatch 5 after a drop" $(tw_mra 5) $root
# On its way the drag shows the colour it carries: pixels of it around the pointer,
# over a part of the window that has none of it, as wide and high as the dragged swatch.
root_pixels_near() { # x y
  import -window root -crop "80x60+$((ox + $1 - 40))+$((oy + $2 - 30))" -depth 8 txt:- | grep -c "#$root"
}
root_extent_near() { # x y: the width and height of what shows the colour there
  import -window root -crop "80x60+$((ox + $1 - 40))+$((oy + $2 - 30))" -depth 8 txt:- | grep "#$root" |
    awk -F'[,:]' 'NR == 1 {l = r = $1; t = b = $2} {if ($1 < l) l = $1; if ($1 > r) r = $1; if ($2 < t) t = $2; if ($2 > b) b = $2}
                  END {if (NR) print r - l + 1, b - t + 1}'
}
before=$(root_pixels_near 460 400)
tw_to $(tw_mra 0); sleep 0.2
xdotool keydown shift mousedown 1
for i in 1 2 3 4 5 6 7 8; do tw_to $((325 + (460 - 325) * i / 8)) $((830 + (400 - 830) * i / 8)); sleep 0.1; done
sleep 0.3
during=$(root_pixels_near 460 400)
extent=$(root_extent_near 460 400)
xdotool mouseup 1 keyup shift; sleep 0.4
[ "$before" -eq 0 ] && [ "$during" -ge 200 ] ||
  fail "the drag shows $during pixels of $root near the pointer ($before before)"
[ "$extent" = "24 12" ] || fail "the drag's picture is ${extent:-nothing} (width height), the swatch 24 12"
shift_drag $(tw_mra 0) $mixra
mixed=$(tw_pixel $mixra)
near "$mixed" 6FB7FF || fail "mixer after a drop of $root on $root: $mixed, want 6FB7FF"
kill -0 "$app_pid" 2>/dev/null || { fail "ended during the drags"; exit 1; }

# The memory colours outlive the program.
quit
grep -q '"MColor5":"&h001A2B3C"' "$XDG_DATA_HOME/Tintwell/Tintwell.json" 2>/dev/null ||
  fail "preferences: $(cat "$XDG_DATA_HOME/Tintwell/Tintwell.json" 2>&1)"
tw_start_tintwell "$tintwell"
expect_pixel "swatch 0 after a restart" $(tw_mra 0) $root
expect_pixel "swatch 5 after a restart" $(tw_mra 5) $root
tw_click $memclear
expect_pixel "swatch 0 after Clear" $(tw_mra 0) FFFFFF
expect_pixel "swatch 5 after Clear" $(tw_mra 5) FFFFFF
shift_drag $(tw_mra 1) $mixra
tw_click $mixclear
expect_pixel "mixer after Clear" $mixra FFFFFF
quit

# Without Snapgrab beside it the program says why and goes on sampling what it has.
alone=$work/alone/Tintwell.app/Contents
mkdir -p "$alone/bin"
cp "$tintwell" "$alone/bin/"
cp -r "$(dirname "$tintwell")/../Resources" "$alone/"
: >"$work/log"
tw_start_tintwell "$alone/bin/Tintwell"
tw_click $spoit
sleep 2.2
xdotool mousemove 1200 1000
with_key alt sleep 0.3
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "ended without Snapgrab"
grep -q 'Snapgrab.app' "$work/log" || fail "no reason given for the missing Snapgrab: $(cat "$work/log")"
grep -q 'no picture' "$work/log" || fail "no reason given for the missing capture: $(cat "$work/log")"
tw_click $spoit
quit

# A Snapgrab whose start is held up 2.5 s, while the clipboard holds the user's red picture:
# the eyedropper waits for that Snapgrab's capture and never takes the red picture for it.
slow=$work/slow
mkdir -p "$slow/Tintwell.app/Contents/bin" "$slow/Snapgrab.app/Contents/bin"
cp "$tintwell" "$slow/Tintwell.app/Contents/bin/"
cp -r "$(dirname "$tintwell")/../Resources" "$slow/Tintwell.app/Contents/"
cat >"$slow/Snapgrab.app/Contents/bin/Snapgrab" <<WRAPPER
#!/bin/sh
sleep 2.5
exec "$(realpath "$(dirname "$tintwell")/../../../Snapgrab.app/Contents/bin/Snapgrab")" "\$@"
WRAPPER
chmod +x "$slow/Snapgrab.app/Contents/bin/Snapgrab"
convert -size 1280x1024 xc:red png:- | xclip -selection clipboard -t image/png -i
tw_start_tintwell "$slow/Tintwell.app/Contents/bin/Tintwell"
tw_click $spoit
xdotool mousemove 1200 1000
sleep 2.2   # sampling has started; Snapgrab has not
with_key alt sleep 0.3
[ "$(clipboard)" != FF0000 ] || fail "before the late Snapgrab's capture, Alt copies the user's red"
sleep 2.5
with_key alt sleep 0.3
[ "$(clipboard)" = $root ] || fail "after the late Snapgrab's capture, Alt copies '$(clipboard)'"
expect_pixel "the late Snapgrab's capture: swatch" $mousera $root
tw_click $spoit
quit

# A Snapgrab that ends without a capture is given up at once; one that never hands a capture
# over, after 10 s, and is then ended. Either way the reason is on standard error and the
# program goes on.
gives_up() {  # what reason tenths, with the Snapgrab stand-in written
  : >"$work/log"
  tw_start_tintwell "$slow/Tintwell.app/Contents/bin/Tintwell"
  tw_click $spoit
  for _ in $(seq "$3"); do grep -q "$2" "$work/log" && break; sleep 0.1; done
  grep -q "no picture of the screen from Snapgrab ($2" "$work/log" ||
    fail "$1: no reason within $3 tenths of a second: $(cat "$work/log")"
  kill -0 "$app_pid" 2>/dev/null || fail "$1: the program ended"
  if [ -s "$work/hung" ]; then
    tw_ends_within "$(cat "$work/hung")" 20 || fail "$1: it runs on after its read was given up"
  fi
  tw_click $spoit
  quit
}
printf '#!/bin/sh\nexit 1\n' >"$slow/Snapgrab.app/Contents/bin/Snapgrab"
gives_up "a Snapgrab that ends at once" "it ended without leaving one" 30
printf '#!/bin/sh\necho $$ >"%s"\nexec sleep 60\n' "$work/hung" >"$slow/Snapgrab.app/Contents/bin/Snapgrab"
gives_up "a Snapgrab that never hands a capture over" "none came within 10 s" 140

tw_finish
