#!/usr/bin/env bash
# The "JIS(日本)" page in the real program under a private X server: after a click on its tab
# every swatch shows, each code and reading stands level with its swatch, a click on the first
# swatch and one on a cap-rank swatch pick them, and a Shift-drag onto the mixer mixes into it.
# Usage: page_under_x_test.sh PATH_TO_TINTWELL
set -u
tintwell=${1:?path to Tintwell}
# shellcheck source=../../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo convert import awk
tw_make_work
tw_start_xvfb

tw_start_tintwell "$tintwell" 0.5

pixel() { echo "#$(tw_pixel "$1" "$2")"; }  # window x, y -> #RRGGBB on the screen now
clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# The third tab, "JIS(日本)", in the tab strip along the panel's top edge.
tw_click 440 130
sleep 0.3
shot=$work/page.png
import -window root -crop "920x870+$ox+$oy" +repage "$shot"

# Swatch middles of one column, found on the screen: the rows between each swatch's light top
# edge and dark bottom edge (before any pick, the design's EEEEEE and 888888).
middles() {  # swatch left -> one middle (window y) per swatch, top to bottom
  convert "$shot" -alpha off -crop "1x555+$(($1 + 12))+175" +repage -depth 8 txt:- |
    awk -F'[,:]' 'NR > 1 { y = $2 + 175; hex = substr($0, index($0, "#") + 1, 6)
      if (hex == "EEEEEE" && prev != "EEEEEE") top = y
      if (hex == "888888" && top) { printf "%.1f\n", (top + y + 1) / 2; top = 0 }
      prev = hex }'
}

# The printed lines of a label as they stand on the screen: the darkness-weighted mean row of
# each run of inked rows (a blank row inside a glyph does not part a line).
lines() {  # label left, width -> one middle (window y) per line, top to bottom
  convert "$shot" -alpha off -crop "$2x552+$1+178" +repage -colorspace Gray -filter box \
      -resize "1x552!" -depth 8 txt:- |
    awk -F'[,:]' 'NR > 1 { y = $2 + 178.5; g = $0; sub(/.*gray\(/, "", g); sub(/\).*/, "", g)
        d = 220 - g; if (d <= 2) next
        if (n && y - last > 2) { printf "%.2f\n", sum / ink; ink = sum = 0 }
        ink += d; sum += d * y; last = y; n++ }
      END { if (ink) printf "%.2f\n", sum / ink }'
}

# Per column: swatch left, code label left, reading label left, swatches.
for column in "156 119 187 36" "326 288 358 36" "496 459 528 36" "666 628 697 39"; do
  read -r left code reading count <<<"$column"
  middles "$left" >"$work/mid"
  found=$(wc -l <"$work/mid")
  [ "$found" = "$count" ] || fail "column at $left shows $found swatches, not $count"
  # The code column's last point lies over the swatches; its six digits end well before.
  for label in "$code 34 codes" "$reading 85 readings"; do
    read -r x w what <<<"$label"
    lines "$x" "$w" >"$work/lines"
    printed=$(wc -l <"$work/lines")
    [ "$printed" = "$count" ] || { fail "column at $left prints $printed $what, not $count"; continue; }
    paste "$work/lines" "$work/mid" | awk -v left="$left" -v what="$what" '
      { off = $1 - $2; if (off > 4 || off < -4) printf "column at %d: %s line %d stands %.1f px from its swatch'"'"'s middle\n", left, what, NR - 1, off }' >"$work/bad"
    while read -r message; do fail "$message"; done <"$work/bad"
  done
done

# The three special rows show their colours.
for cell in "257 744 800080" "402 744 FF0000" "517 745 0000FF" "614 745 FF0000" \
            "257 769 561648" "408 769 A40421" "534 769 7F8084"; do
  read -r x y fill <<<"$cell"
  [ "$(pixel $((x + 12)) $((y + 6)))" = "#$fill" ] || fail "the swatch at $x, $y shows $(pixel $((x + 12)) $((y + 6))), not #$fill"
done

# A click on the first swatch picks "鴇色".
tw_click $((156 + 12)) $((183 + 6))
[ "$(clipboard)" = "FA9CB8" ] || fail "clipboard holds '$(clipboard)', not FA9CB8"
[ "$(pixel 640 25)" = "#FA9CB8" ] || fail "the preview shows $(pixel 640 25), not #FA9CB8"
[ "$(pixel 153 831)" = "#FA9CB8" ] || fail "the mixer shows $(pixel 153 831), not #FA9CB8"
[ "$(pixel 168 183)" != "#EEEEEE" ] || fail "the first swatch does not look pressed"
pressed=$(pixel 168 183)

# A click on the cap-rank "濃黄" picks its colour, and the first swatch is raised again.
tw_click $((408 + 12)) $((769 + 6))
[ "$(clipboard)" = "A40421" ] || fail "clipboard holds '$(clipboard)', not A40421"
[ "$(pixel 640 25)" = "#A40421" ] || fail "the preview shows $(pixel 640 25), not #A40421"
[ "$(pixel 153 831)" = "#A40421" ] || fail "the mixer shows $(pixel 153 831), not #A40421"
[ "$(pixel 168 183)" != "$pressed" ] || fail "the first swatch still looks pressed"

# Shift-drag the first swatch onto the mixer: A40421 and FA9CB8 average to CF506C, which the
# mixer brings to full brightness.
sx=$((156 + 12)) sy=$((183 + 6)) mx=153 my=831
tw_shift_drag $sx $sy $mx $my
[ "$(pixel $mx $my)" = "#FF6385" ] || fail "the mixer shows $(pixel $mx $my) after the drop, not #FF6385"
[ "$(clipboard)" = "A40421" ] || fail "the Shift-press changed the clipboard to '$(clipboard)'"
[ "$(pixel 640 25)" = "#A40421" ] || fail "the Shift-press changed the preview"

tw_finish
