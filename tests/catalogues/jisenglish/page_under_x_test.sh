#!/usr/bin/env bash
# The "JIS(英語)" page in the real program under a private X server: its tab shows the four
# labelled columns with every code and name level with its swatch, the web-safe block and the
# standard colours; clicks pick a swatch and a web-safe cell; a Shift-drag of a cell onto a
# memory swatch stores it; after a pick on ColorName only that one looks pressed.
# Usage: page_under_x_test.sh PATH_TO_TINTWELL
set -u
tintwell=${1:?path to Tintwell}
# shellcheck source=../../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo convert import
tw_make_work
tw_start_xvfb

tw_start_tintwell "$tintwell" 0.5
started=$SECONDS

pixel() { echo "#$(tw_pixel "$1" "$2")"; }  # window x, y -> #RRGGBB on the screen now
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
shot() { import -window root -crop "920x870+$ox+$oy" +repage "$work/page.png"; }

# Rows y0..y0+h-1 of the screenshot at window column x that are not the page's grey, as runs
# "top bottom" (the swatches of one column).
swatch_runs() {  # x y0 h
  convert "$work/page.png" -crop "1x$3+$1+$2" +repage -depth 8 txt:- |
    awk -F'[,: ]+' -v y0="$2" 'NR > 1 { on = ($0 !~ /#DCDCDC/); y = $2 + y0
        if (on && !run) { run = 1; top = y } if (!on && run) { run = 0; print top, y - 1 } }
      END { if (run) print top, y }'
}

# Rows of the screenshot area x, y0, w, h that hold ink (a pixel darker than mid grey), as
# runs "top bottom" (the lines of one label). A thin stroke may leave a row of a glyph
# lighter: gaps of up to two rows stay inside the run.
ink_runs() {  # x y0 w h
  convert "$work/page.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray -depth 8 txt:- |
    awk -F'[,:() ]+' -v y0="$2" -v h="$4" 'NR > 1 { if ($3 + 0 < 128) ink[$2] = 1 }
      END { last = -10
        for (r = 0; r < h; ++r) {
          if (!(r in ink)) continue
          if (r - last > 3) { if (last >= 0) print top + y0, last + y0; top = r }
          last = r }
        if (last >= 0) print top + y0, last + y0 }'
}

# Every line of the label area stands within 4 points of its swatch's middle, one per swatch.
check_level() {  # what swatch_x label_x label_width
  local swatches lines n m k s_top s_bottom l_top l_bottom worst=0
  mapfile -t swatches < <(swatch_runs "$2" 175 460)
  mapfile -t lines < <(ink_runs "$3" 175 "$4" 460)
  n=${#swatches[@]} m=${#lines[@]}
  [ "$n" = "$m" ] || { fail "$1: $m lines beside $n swatches"; return; }
  for ((k = 0; k < n; ++k)); do
    read -r s_top s_bottom <<<"${swatches[k]}"
    read -r l_top l_bottom <<<"${lines[k]}"
    # Middles doubled, to stay in whole numbers.
    local off=$(((l_top + l_bottom) - (s_top + s_bottom)))
    [ "${off#-}" -le 8 ] || fail "$1: line $k ($l_top..$l_bottom) is not level with its swatch ($s_top..$s_bottom)"
    [ "${off#-}" -le "$worst" ] || worst=${off#-}
  done
  echo "$1: $n lines, middles at most $((worst / 2)).$((worst % 2 * 5)) points from their swatches"
}

# The page's tab, second in the row.
tw_click 373 130
sleep 0.3
shot
[ "$(pixel 168 203)" = "#AE2B52" ] || fail "the page does not show CochinealRed at ERA(1): $(pixel 168 203)"

# Columns: swatch left, code label left, name label left and width. A code label reaches
# into its swatches; only the part left of them is read.
expected_counts=(30 30 30 32)
columns=("156 120 188 80" "326 288 358 85" "495 458 527 90" "666 629 698 80")
for c in 0 1 2 3; do
  read -r sl cl nl nw <<<"${columns[c]}"
  n=$(swatch_runs $((sl + 12)) 175 460 | wc -l)
  [ "$n" = "${expected_counts[c]}" ] || fail "column $((c + 1)) shows $n swatches, not ${expected_counts[c]}"
  check_level "codes of column $((c + 1))" $((sl + 12)) "$cl" $((sl - cl - 1))
  check_level "names of column $((c + 1))" $((sl + 12)) "$nl" "$nw"
done

# The web-safe block: first and last cell, a corner of each row; the template's place is empty.
for probe in "196 680 #000000" "276 680 #0000FF" "756 680 #00FFFF" "196 690 #330000" \
             "532 710 #999999" "196 730 #FF0000" "756 730 #FFFFFF" "180 680 #DCDCDC"; do
  read -r x y want <<<"$probe"
  got=$(convert "$work/page.png" -format "#%[hex:p{$x,$y}]" info:)
  [ "$got" = "$want" ] || fail "web-safe block at $x, $y shows $got, not $want"
done
# The sixteen standard colours, left to right.
want_std=(000000 808080 C0C0C0 FFFFFF 800000 FF0000 800080 FF00FF 008000 00FF00 808000 FFFF00 000080 0000FF 008080 00FFFF)
lefts=(257 282 307 333 358 383 408 433 458 484 509 534 559 584 609 635)
for k in "${!lefts[@]}"; do
  got=$(convert "$work/page.png" -format "%[hex:p{$((lefts[k] + 12)),760}]" info:)
  [ "$got" = "${want_std[k]}" ] || fail "standard colour $k shows $got, not ${want_std[k]}"
done
# Something dark where the three headings and the page title stand.
for area in "145 155 150 20" "161 647 75 20" "248 648 250 17" "157 751 100 17"; do
  read -r x y w h <<<"$area"
  [ -n "$(ink_runs "$x" "$y" "$w" "$h")" ] || fail "no text at $area"
done

# A click at a window point copies the code and paints the preview and the mixer with it.
expect_pick() {  # x y code what
  tw_click "$1" "$2"
  [ "$(clipboard)" = "$3" ] || fail "$4: clipboard holds '$(clipboard)', not $3"
  [ "$(pixel 640 25)" = "#$3" ] || fail "$4: the preview shows $(pixel 640 25), not #$3"
  [ "$(pixel 153 831)" = "#$3" ] || fail "$4: the mixer shows $(pixel 153 831), not #$3"
}

# CochinealRed, ERA(1), picked: its top edge turns from the design's grey to the dark bevel.
expect_pick $((156 + 12)) $((197 + 6)) AE2B52 CochinealRed
pressed_edge=$(pixel 168 197)
[ "$pressed_edge" != "#EEEEEE" ] || fail "CochinealRed does not look pressed"

# Web-safe cell 130 (999999) picked; the swatch before it is raised.
expect_pick $((524 + 8)) $((705 + 5)) 999999 "cell 130"
[ "$(pixel 532 705)" = "$pressed_edge" ] || fail "cell 130 does not look pressed: $(pixel 532 705)"
[ "$(pixel 168 197)" != "$pressed_edge" ] || fail "CochinealRed still looks pressed"

# Shift-drag cell 44 (333333) onto memory swatch 3: stored there, nothing picked.
mx=$((313 + 25 * 3 + 12)) my=$((824 + 6))
tw_shift_drag $((300 + 8)) $((685 + 5)) $mx $my
[ "$(pixel $mx $my)" = "#333333" ] || fail "memory swatch 3 shows $(pixel $mx $my) after the drop"
[ "$(clipboard)" = "999999" ] || fail "the Shift-press changed the clipboard to '$(clipboard)'"
[ "$(pixel 153 831)" = "#999999" ] || fail "the Shift-press changed the mixer"

# A standard colour, White.
expect_pick $((333 + 12)) $((754 + 6)) FFFFFF White
[ "$(pixel 345 754)" = "$pressed_edge" ] || fail "White does not look pressed"

# A pick on ColorName (Beige, once its swatches show four seconds after start) raises it.
while [ "$SECONDS" -lt $((started + 5)) ]; do sleep 0.2; done
tw_click 298 130
expect_pick $((666 + 12)) $((634 + 6)) F5F5DC Beige
tw_click 373 130
[ "$(pixel 345 754)" != "$pressed_edge" ] || fail "White still looks pressed after a pick on ColorName"
[ "$(pixel 532 705)" != "$pressed_edge" ] || fail "cell 130 still looks pressed"

tw_finish
