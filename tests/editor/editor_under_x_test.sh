#!/usr/bin/env bash
# The "RGB/CMY/HSV" page in the real program under a private X server: typing into a
# code field, real drags of a CMY, an HSV and a Lab slider that move the other models,
# refill the colour-space picture and put its star where the dragged model says, and the
# apply and Reset swatches.
# Usage: editor_under_x_test.sh PATH_TO_TINTWELL
set -u
tintwell=${1:?path to Tintwell}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo convert import awk
tw_make_work
tw_start_xvfb

tw_start_tintwell "$tintwell"

# Window x, y, w, h -> how many pixels of that area are near black.
dark_pixels() {
  local n=0 p
  for p in $(import -window root -crop "$3x$4+$((ox + $1))+$((oy + $2))" -depth 8 txt:- |
             grep -o '#[0-9A-F]\{6\}' | tr -d '#'); do
    [ $((16#${p:0:2})) -lt 64 ] && [ $((16#${p:2:2})) -lt 64 ] && [ $((16#${p:4:2})) -lt 64 ] && n=$((n + 1))
  done
  echo $n
}
field() { tw_field "$@"; }
type_into() {  # x y text
  tw_click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 60 "$3"
  sleep 0.3
}
# A real drag of the thumb of the slider at left x, top y from value v to window x2;
# lo..hi is the slider's range. The thumb's centre runs from 7 to 246 points along it.
drag_slider() {  # x y v lo hi x2
  local from=$(($1 + 7 + ($3 - $4) * 239 / ($5 - $4))) at=$(($2 + 8)) i
  tw_to $from $at; sleep 0.2
  xdotool mousedown 1
  for i in 1 2 3 4 5 6 7 8; do tw_to $((from + ($6 - from) * i / 8)) $at; sleep 0.08; done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.4
}
hex() { printf '%02X%02X%02X' "$1" "$2" "$3"; }
# The star's origin for a model's three values, as the program computes it.
star() {  # model v0 v1 v2 -> x y
  awk -v m="$1" -v p="$2" -v q="$3" -v r="$4" 'function t(v) { return v < 0 ? -int(-v) : int(v) } BEGIN {
    if (m == "RGB") { x = 96 + 0.7936507936507936 * p - 0.4 * r; y = 205 - 0.7843137254901961 * q + 0.20833333333333334 * r }
    if (m == "CMY") { x = 196 - 0.7843137254901961 * p + 0.39215686274509803 * r; y = 55 + 0.7843137254901961 * q - 0.19607843137254902 * r }
    if (m == "HSV") { x = 96 + 0.8 * p - 0.4 * r; y = 205 - 0.8 * q + 0.20833333333333334 * r }
    if (m == "Lab") { x = 96 + 0.3968253968253968 * r + 0.7936507936507936 * p * 1 / 4 + 0.7936507936507936 * q * 3 / 4
                      y = 204 - 0.5882352941176471 * r + 0.39215686274509803 * p * 1 / 2 - 0.39215686274509803 * q * 1 / 2 }
    print t(x), t(y) }'
}

# Window points: the picture's top-left, an open spot of its fill, the apply swatch, the
# preview background and the mixer; fields and sliders as the page lays them out.
cv_x=97 cv_y=263
fill_spot="347 413"
apply="788 228" reset="788 202"
paper="640 25" mixer="153 831"
rgb_dec=("753 269" "752 301" "753 331")
cmy_dec=("753 379" "753 409" "753 440")
hsv_fields=("749 507" "749 537" "749 567")
lab_fields=("749 681" "749 712" "749 651")  # a, b, L

rgb() { echo "$(field ${rgb_dec[0]}) $(field ${rgb_dec[1]}) $(field ${rgb_dec[2]})"; }
# The picture shows the colour and the star stands where the model puts it.
expect_picture() {  # what r g b star_x star_y
  local want got
  want=$(hex "$2" "$3" "$4")
  got=$(tw_pixel $fill_spot)
  [ "$got" = "$want" ] || fail "$1: the picture's fill is $got, want $want"
  got=$(tw_pixel $apply)
  [ "$got" = "$want" ] || fail "$1: the apply swatch is $got, want $want"
  local n
  n=$(dark_pixels $((cv_x + $5)) $((cv_y + $6 - 12)) 13 13)
  [ "$n" -ge 8 ] || fail "$1: no star at $5, $6 ($n dark pixels)"
}

# Page 5: its tab is the last, at the right of the row.
tw_click 608 130
[ "$(tw_pixel 300 500)" = 000000 ] || fail "page 5 does not show the start's black picture: $(tw_pixel 300 500)"

# Typing 300 into the red decimal field gives 255; green and blue by hand.
type_into ${rgb_dec[0]} 300
[ "$(field ${rgb_dec[0]})" = 255 ] || fail "red field after typing 300: '$(field ${rgb_dec[0]})'"
[ "$(field 800 269)" = FF ] || fail "red hexadecimal field: '$(field 800 269)'"
type_into ${rgb_dec[1]} 100
type_into ${rgb_dec[2]} 60
read -r r g b < <(rgb)
[ "$r $g $b" = "255 100 60" ] || fail "RGB after typing: $r $g $b"
[ "$(field ${cmy_dec[0]}) $(field ${cmy_dec[1]}) $(field ${cmy_dec[2]})" = "0 155 195" ] || fail "CMY after typing"
read -r x y < <(star RGB 255 100 60)
expect_picture "typed RGB" 255 100 60 "$x" "$y"

# Drag cyan up from 0: red follows, the star follows the CMY sliders.
drag_slider 466 380 0 0 255 520
c=$(field ${cmy_dec[0]}) m=$(field ${cmy_dec[1]}) yl=$(field ${cmy_dec[2]})
read -r r g b < <(rgb)
[ "$c" -gt 20 ] && [ "$c" -lt 120 ] || fail "cyan after the drag: $c"
[ "$r $g $b" = "$((255 - c)) $((255 - m)) $((255 - yl))" ] || fail "RGB $r $g $b after cyan $c $m $yl"
max=$r; [ "$g" -gt "$max" ] && max=$g; [ "$b" -gt "$max" ] && max=$b
[ "$(field ${hsv_fields[2]})" = "$(awk -v v="$max" 'BEGIN { printf "%d%%", int(v / 255 * 100 + 0.5) }')" ] ||
  fail "HSV value field after the cyan drag: $(field ${hsv_fields[2]})"
read -r x y < <(star CMY "$c" "$m" "$yl")
expect_picture "cyan drag" "$r" "$g" "$b" "$x" "$y"

# Drag saturation to nothing: a grey of the value, the star on the HSV row's place.
s=$(field ${hsv_fields[1]}); s=${s%\%}
drag_slider 466 539 $((s * 255 / 100)) 0 255 400
read -r r g b < <(rgb)
[ "$r" = "$g" ] && [ "$g" = "$b" ] || fail "not grey after the saturation drag: $r $g $b"
[ "$(field ${hsv_fields[1]})" = "0%" ] || fail "saturation field: $(field ${hsv_fields[1]})"
[ "$(field ${lab_fields[0]}) $(field ${lab_fields[1]})" = "0 0" ] || fail "Lab a, b of a grey"
read -r x y < <(star HSV "$r" "$g" "$b")
expect_picture "saturation drag" "$r" "$g" "$b" "$x" "$y"
grey=$r

# Drag a to its right end: the Lab sliders keep what was set, RGB takes the clamped sums.
drag_slider 466 682 0 -127 128 760
a=$(field ${lab_fields[0]})
[ "$a" = 127 ] || fail "a field after the drag to the end: $a"
L=$(( (grey + grey) / 2 ))
read -r r g b < <(rgb)
clamp() { local v=$1; [ "$v" -lt 0 ] && v=0; [ "$v" -gt 255 ] && v=255; echo "$v"; }
want="$(clamp $((L + 128))) $(clamp $((L - 128))) $(clamp $((L + 128)))"
[ "$r $g $b" = "$want" ] || fail "RGB after the a drag: $r $g $b, want $want"
read -r x y < <(star Lab 128 0 "$L")
expect_picture "a drag" "$r" "$g" "$b" "$x" "$y"

# Apply: the colour goes to the clipboard, the preview and the mixer.
tw_click $apply
code=$(hex "$r" "$g" "$b")
[ "$(xclip -selection clipboard -o 2>/dev/null)" = "$code" ] || fail "clipboard after apply: $(xclip -selection clipboard -o 2>/dev/null)"
[ "$(tw_pixel $paper)" = "$code" ] || fail "preview after apply: $(tw_pixel $paper)"
[ "$(tw_pixel $mixer)" = "$code" ] || fail "mixer after apply: $(tw_pixel $mixer)"

# Reset before any pick: the last picked colour is the start's black.
tw_click $reset
[ "$(rgb)" = "0 0 0" ] || fail "RGB after Reset: $(rgb)"
[ "$(field ${cmy_dec[2]})" = 255 ] || fail "yellow after Reset: $(field ${cmy_dec[2]})"
[ "$(tw_pixel $fill_spot)" = 000000 ] || fail "picture after Reset: $(tw_pixel $fill_spot)"
[ "$(tw_pixel $apply)" = 000000 ] || fail "apply swatch after Reset: $(tw_pixel $apply)"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
tw_finish
