#!/usr/bin/env bash
# The French page in the real program under a private X server: its 144 swatches with their
# codes and names level beside them, the seven headings after the four-second reveal, the
# tooltip of "緑", and clicks that copy the fill's code and leave only the newest pick pressed.
# Usage: page_under_x_test.sh PATH_TO_TINTWELL
set -u
tintwell=${1:?path to Tintwell}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../support/xvfb.sh
. "$here/../../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo convert import
tw_make_work
tw_start_xvfb

tw_start_tintwell "$tintwell" 0.5
started=$(date +%s%N)

pixel() { echo "#$(tw_pixel "$1" "$2")"; }
# The window's content now, as a picture file.
shot() { import -window root -crop "920x870+$ox+$oy" +repage "$1"; }
# The dark pixels of an area of a picture: "TOP BOTTOM" rows in window coordinates, or nothing.
ink_rows() {  # FILE X Y W H
  local box
  box=$(convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 55% -negate \
    -bordercolor black -border 1 -trim -format '%h %Y' info: 2>/dev/null)
  case $box in
    ""|"1 "*) return ;;  # nothing but background
  esac
  local h y
  read -r h y <<<"$box"
  y=${y#+}
  echo "$(($3 + y - 1)) $(($3 + y - 1 + h - 1))"
}

# The page's tab.
tw_click 515 130
sleep 0.3

# Entry lines: index left top of the swatch, the code column's left and the name column's left.
runs="0 24 121 183|25 37 122 185|38 58 307 371|59 73 308 370|74 85 484 546|86 100 483 546|101 110 485 546|111 123 650 712|124 143 650 712"
tops=(183 195 209 223 237 252 265 279 293 307 320 334 348 362 376 391 404 419 432 447 461 475 489 503 517
  547 560 573 586 601 616 630 644 658 673 687 701 715
  183 196 209 223 237 251 264 279 293 307 323 336 350 363 377 391 405 418 433 446 461
  495 509 523 536 550 564 578 592 606 621 634 649 662 677 691
  183 197 212 226 240 254 268 281 296 309 324 338
  369 383 396 411 425 439 452 466 482 496 510 523 537 550 566
  601 614 629 644 658 672 686 701 714 729
  183 196 211 226 240 253 267 282 296 310 323 337 350
  383 397 410 424 438 453 467 481 494 508 523 537 551 564 579 592 606 620 635 649)
lefts() {  # entry -> swatch left
  local i=$1
  if [ "$i" -le 20 ]; then echo 156; elif [ "$i" -le 37 ]; then echo 157; elif [ "$i" -le 73 ]; then echo 342
  elif [ "$i" -le 110 ]; then echo 517; elif [ "$i" -le 114 ]; then echo 684; else echo 683; fi
}

# Before the reveal: swatches and columns show, the headings do not.
shot "$work/before.png"
[ "$(($(date +%s%N) - started))" -lt 3500000000 ] || fail "too slow to look before the reveal"
[ "$(pixel $((156 + 12)) $((183 + 6)))" = "#AB4A20" ] || fail "swatch 0 does not show before the reveal"
for heading in "108 165 40 14" "107 532 110 14" "293 166 40 14" "293 478 80 14" "469 356 14 13" "475 584 80 14" "643 368 80 14"; do
  # shellcheck disable=SC2086
  [ -z "$(ink_rows "$work/before.png" $heading)" ] || fail "heading at $heading shows before the reveal"
done

sleep 4.2
shot "$work/page.png"
[ -n "${TW_SHOT_DIR:-}" ] && cp "$work/page.png" "$TW_SHOT_DIR/french-page.png"
for heading in "108 165 40 14" "107 532 110 14" "293 166 40 14" "293 478 80 14" "469 356 14 13" "475 584 80 14" "643 368 80 14"; do
  # shellcheck disable=SC2086
  [ -n "$(ink_rows "$work/page.png" $heading)" ] || fail "heading at $heading missing after the reveal"
done

# Every swatch in its colour, its code and name within 4 px of its middle.
IFS='|' read -r -a run_list <<<"$runs"
checked=0
for run in "${run_list[@]}"; do
  read -r first last code_left name_left <<<"$run"
  for ((i = first; i <= last; i++)); do
    top=${tops[$i]}
    middle2=$((2 * top + 11))  # twice the swatch's middle row
    for column in "$code_left 34" "$name_left 110"; do
      read -r x w <<<"$column"
      rows=$(ink_rows "$work/page.png" "$x" $((top - 2)) "$w" 14)
      if [ -z "$rows" ]; then
        fail "entry $i: nothing printed at x $x"
        continue
      fi
      read -r a b <<<"$rows"
      drift2=$((a + b - middle2))
      [ "${drift2#-}" -le 8 ] || fail "entry $i: text at x $x stands rows $a-$b beside a swatch at $top"
      checked=$((checked + 1))
    done
  done
done
[ "$checked" = 288 ] || fail "checked $checked lines, not 288"
[ "${#tops[@]}" = 144 ] || fail "the script knows ${#tops[@]} swatches"

# Resting on "緑" shows its tooltip, a window of its own beside the pointer; it goes on leaving.
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
alone=$(windows)
tw_to 474 362
sleep 1.6
[ "$(windows)" -gt "$alone" ] || fail "no tooltip on 緑"
import -window root -crop "200x60+$((ox + 460))+$((oy + 350))" +repage "$work/tooltip.png"
[ -n "${TW_SHOT_DIR:-}" ] && cp "$work/tooltip.png" "$TW_SHOT_DIR/french-tooltip.png"
tw_to 420 300
sleep 0.8
[ "$(windows)" = "$alone" ] || fail "the tooltip stays after the pointer left"
tw_to 700 300  # a swatch: no tooltip
sleep 1.2
[ "$(windows)" = "$alone" ] || fail "a tooltip shows on a swatch"

# Picks copy the fill's code; entry 10's fill is its printed code, entry 128's copy upper case.
for pick in "0 AB4A20" "10 DD5866" "128 43262F"; do
  read -r i code <<<"$pick"
  tw_click $(($(lefts "$i") + 12)) $((tops[i] + 6))
  sleep 0.3
  clip=$(xclip -o -selection clipboard 2>/dev/null)
  [ "$clip" = "$code" ] || fail "entry $i put '$clip' on the clipboard, not $code"
  [ "$(pixel 640 25)" = "#$code" ] || fail "entry $i: the preview shows $(pixel 640 25)"
  [ "$(pixel 153 831)" = "#$code" ] || fail "entry $i: the mixer shows $(pixel 153 831)"
done
pressed=$(pixel $((683 + 12)) 438)  # the top edge of entry 128, the newest pick
[ "$pressed" != "#E6E6E6" ] || fail "entry 128 does not look pressed"
[ "$(pixel $((156 + 12)) 183)" != "$pressed" ] || fail "entry 0 still looks pressed after a later pick"

# A pick on the ColorName page raises the French swatch.
tw_click 298 130
tw_click $((666 + 12)) $((634 + 6))
tw_click 515 130
sleep 0.3
[ "$(pixel $((683 + 12)) 438)" != "$pressed" ] || fail "entry 128 still looks pressed after a pick on another page"

tw_finish
