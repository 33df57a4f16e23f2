#!/bin/bash
# The eyedropper on a private X server reads only what the Snapgrab it started hands over: a
# red picture that another clipboard owner offers, with the token that Snapgrab was given,
# another token or none, never reaches the read-outs, the swatch or an Alt catch, whether
# that Snapgrab then hands nothing over or its own capture late.
# Usage: foreign_capture_under_x_test.sh PATH_TO_TINTWELL PATH_TO_FOREIGN_OWNER
set -u
tintwell=${1:?path to Tintwell}
owner=$(realpath "${2:?path to the foreign owner}")
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool:xdotool xclip:xclip xsetroot:x11-xserver-utils import:imagemagick xwininfo:x11-utils
tw_make_work
tw_start_xvfb
root=1A2B3C red=FF0000
xsetroot -solid "#$root" || { echo "FAIL: xsetroot"; exit 1; }

# Tintwell beside a Snapgrab stand-in that first has the foreign owner take the clipboard,
# away from the hand-over socket, with the token $work/token names, then does as
# $work/then says.
app=$work/app
mkdir -p "$app/Tintwell.app/Contents/bin" "$app/Snapgrab.app/Contents/bin"
cp "$tintwell" "$app/Tintwell.app/Contents/bin/"
cp -r "$(dirname "$tintwell")/../Resources" "$app/Tintwell.app/Contents/"
real=$(realpath "$(dirname "$tintwell")/../../../Snapgrab.app/Contents/bin/Snapgrab")
cat >"$app/Snapgrab.app/Contents/bin/Snapgrab" <<STANDIN
#!/bin/sh
given=
[ "\$1" = --token ] && given=\$2
case \$(cat "$work/token") in
  given) token=\$given ;;
  other) token=0badc0ffee ;;
  *) token= ;;
esac
"$owner" $red 30 \$token 3>&- >/dev/null 2>&1 &
echo \$! >>"$work/owners"
for _ in \$(seq 50); do
  xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png && break
  sleep 0.1
done
[ "\$(cat "$work/then")" = late ] || exit 0
sleep 2.5
exec "$real" "\$@"
STANDIN
chmod +x "$app/Snapgrab.app/Contents/bin/Snapgrab"

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
catch() { xdotool keydown alt; sleep 0.3; xdotool keyup alt; sleep 0.3; }
spoit="761 112"; mousera="866 71"

while read -r token then; do
  what="foreign picture with token '$token', Snapgrab's capture $then"
  echo "$token" >"$work/token"
  echo "$then" >"$work/then"
  : >"$work/log"
  tw_start_tintwell "$app/Tintwell.app/Contents/bin/Tintwell"
  tw_click $spoit
  xdotool mousemove 1200 1000
  sleep 2.2  # sampling has started; the foreign owner holds the clipboard
  [ "$(tw_pixel $mousera)" != $red ] || fail "$what: the swatch shows the foreign red"
  catch
  [ "$(clipboard)" != $red ] || fail "$what: Alt copies the foreign red"
  if [ "$then" = late ]; then
    sleep 2.5
    catch
    [ "$(clipboard)" = $root ] || fail "$what: after the late capture, Alt copies '$(clipboard)'"
    [ "$(tw_pixel $mousera)" = $root ] || fail "$what: after the late capture, the swatch shows $(tw_pixel $mousera)"
  else
    grep -q 'no picture of the screen from Snapgrab (it ended without leaving one' "$work/log" ||
      fail "$what: no reason given: $(cat "$work/log")"
  fi
  tw_click $spoit
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
  tw_untrack "$app_pid"
  for p in $(cat "$work/owners"); do kill "$p" 2>/dev/null; done
done <<CASES
given none
other none
given late
none late
CASES

tw_finish
