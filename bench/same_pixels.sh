#!/usr/bin/env bash
# Shows that two builds of Tintwell put the same pixels on the screen: each build runs alone
# under a private Xvfb, with fresh home and data folders, through the same states; each
# state's picture is then compared between the builds. Exits 0 only if every state is
# identical.
# Usage: bench/same_pixels.sh [-o DIR] BUILD_A BUILD_B
#   BUILD_A, BUILD_B  build folders, each holding Tintwell.app/Contents/bin/Tintwell
#   -o DIR            where the captures (DIR/A, DIR/B) and the diff images go (a temp dir
#                     by default)
# Points are "X Y" words that split into two arguments.
# shellcheck disable=SC2086
set -u

usage() { echo "usage: $0 [-o DIR] BUILD_A BUILD_B" >&2; exit 2; }
out=
while getopts o: opt; do
  case $opt in
    o) out=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# = 2 ] || usage
for build in "$1" "$2"; do
  [ -x "$build/Tintwell.app/Contents/bin/Tintwell" ] || { echo "no $build/Tintwell.app/Contents/bin/Tintwell" >&2; exit 2; }
done
[ -n "$out" ] || out=$(mktemp -d -t same_pixels.XXXXXX)
mkdir -p "$out" || exit 2
out=$(cd "$out" && pwd)

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/support/xvfb.sh
. "$here/../tests/support/xvfb.sh"
tw_require_tools xdotool:xdotool xclip:xclip xsetroot:x11-xserver-utils xwininfo:x11-utils \
  import:imagemagick compare:imagemagick

screen=1280x1024x24
backdrop=1A2B3C  # the root the eyedropper's capture shows around the window

# Window points, as the design lays them out (content coordinates, below the menu bar).
tabs=("298 130" "373 130" "440 130" "515 130" "608 130")
tab_names=(ColorName JIS-English JIS-Japanese JIS-French RGB-CMY-HSV)
# One swatch per catalogue page: Beige, CochinealRed, the first JIS(日本) colour, entry 10.
picks=("678 640" "168 203" "168 189" "168 326")
red_track="667 280"  # the red slider's track, left of its thumb at the French pick's 221: one page step
spoit="761 112" picker="707 32"
tooltip_at="474 362"  # the French page's heading "緑"
preview="455 50"
# Menu titles along the menu bar, in window coordinates from the window's top-left, as
# Debian 12's fonts set them (the third menu has no title).
menu_titles=("30 9" "80 9" "106 9" "139 9")
menu_names=(File Edit Untitled Help)

# --- one build's captures, run in a subshell of its own -------------------------------------

# Fresh process start: the window shown, its geometry in $win_* and the content origin.
start_build() {
  tw_make_work
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_STATE_HOME=$work/state
  mkdir -p "$HOME"
  tw_start_xvfb "$screen"
  xsetroot -solid "#$backdrop" || { echo "FAIL ($label): xsetroot" >&2; exit 1; }
  xdotool mousemove 0 0
  started=$(date +%s%N)
  "$1/Tintwell.app/Contents/bin/Tintwell" >>"$work/log" 2>&1 &
  app_pid=$!
  tw_track "$app_pid"
  tw_wait_window 200 || { echo "FAIL ($label): no window" >&2; cat "$work/log" >&2; exit 1; }
  read -r win_x win_y win_w win_h < <(xwininfo -id "$wid" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  tw_locate "$wid"
}

elapsed_ms() { echo $((($(date +%s%N) - started) / 1000000)); }

problems=0
problem() { echo "FAIL ($label): $*" >&2; problems=$((problems + 1)); }

# The screen, or the window's part of it, once two grabs in a row agree (a paint, a map or a
# fade is over), as DIR/NAME.png; the names go to DIR/states in the order taken.
shot() {  # NAME root|window
  local crop=() prev="$work/grab0.ppm" now="$work/grab1.ppm" _
  [ "$2" = window ] && crop=(-crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage)
  echo "$1" >>"$dir/states"
  import -window root "${crop[@]}" "$prev"
  for _ in $(seq 20); do
    sleep 0.1
    import -window root "${crop[@]}" "$now"
    cmp -s "$prev" "$now" && break
    mv "$now" "$prev"
  done
  cmp -s "$prev" "$now" || problem "$1 kept changing"
  convert "$now" "$dir/$1.png"
}

# The pointer out of the window, so that nothing shows a hover.
park() { xdotool mousemove 0 0; sleep 0.2; }
# A click at a point of the window's menu bar, from the window's top-left.
menu_click() { xdotool mousemove "$((win_x + $1))" "$((win_y + $2))"; sleep 0.1; xdotool click 1; }
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
# Waits up to TENTHS tenths of a second for more than COUNT shown windows of the program.
wait_more_windows() {  # COUNT TENTHS
  local _
  for _ in $(seq "$2"); do
    [ "$(visible_windows)" -gt "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# The id of the shown window of that title, after up to three seconds; nothing if none.
wait_named() {  # TITLE_PATTERN
  local _ id
  for _ in $(seq 30); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
# Escape to a dialog, and the wait for it to go.
dismiss() {  # WINDOW_ID TITLE_PATTERN
  local _
  xdotool windowfocus --sync "$1" key Escape 2>/dev/null
  for _ in $(seq 30); do
    [ -z "$(xdotool search --onlyvisible --name "$2" 2>/dev/null)" ] && return
    sleep 0.1
  done
  problem "the window $2 stays after Escape"
}

# The first paint, well before the four-second reveal, and the page after it. The first
# grabs that agree count as the first paint: what a build draws later than that differs.
shots_start() {
  shot first-paint window
  local t
  t=$(elapsed_ms)
  echo "$label: first paint settled $t ms after the start" >&2
  [ "$t" -lt 3500 ] || problem "the first paint settled only after $t ms, too near the reveal"
  while [ "$(elapsed_ms)" -lt 4600 ]; do sleep 0.1; done
  shot after-reveal window
}

shots_tabs() {
  local i
  for i in 0 1 2 3 4; do
    tw_click ${tabs[$i]}
    park
    shot "page-${tab_names[$i]}" window
  done
}

# A click on one swatch of each catalogue page fills the preview and shows its name.
shots_picks() {
  local i
  for i in 0 1 2 3; do
    tw_click ${tabs[$i]}
    tw_click ${picks[$i]}
    park
    shot "pick-${tab_names[$i]}" window
  done
}

shots_slider() {
  tw_click ${tabs[4]}
  tw_click $red_track
  park
  shot slider-step window
}

# Snapgrab's capture of this deterministic screen, sampled with the pointer on the preview.
shots_eyedropper() {
  tw_click $spoit
  tw_wait_clipboard_png 50 || problem "Snapgrab left no picture"
  sleep 1.9  # sampling starts 1.6 s after the capture
  tw_to $preview
  sleep 0.3
  shot eyedropper-on window
  tw_click $spoit
  park
}

shots_menus() {
  local i before
  for i in 0 1 2 3; do
    before=$(visible_windows)
    menu_click ${menu_titles[$i]}
    # The untitled menu has no items and opens no popup, only its title's highlight.
    if [ "${menu_names[$i]}" = Untitled ]; then
      sleep 0.5
    else
      wait_more_windows "$before" 20 || problem "the ${menu_names[$i]} menu did not open"
    fi
    shot "menu-${menu_names[$i]}" root
    # Escape, not a click outside: after the untitled menu that click would only end the
    # menu bar's active state, and the next title would not open.
    xdotool key Escape
    sleep 0.3
  done
  park
}

shots_tooltip() {
  local before
  tw_click ${tabs[3]}
  park
  before=$(visible_windows)
  tw_to $tooltip_at
  wait_more_windows "$before" 30 || problem "no tooltip on the heading"
  shot tooltip root
  park
}

# Help, then its second item, "About" (the first starts the help viewer).
shots_about() {
  local box
  menu_click ${menu_titles[3]}
  sleep 0.4
  xdotool key Down Down Return
  box=$(wait_named '^Tintwell$')
  [ -n "$box" ] || { problem "no About box"; return; }
  park
  shot about root
  dismiss "$box" '^Tintwell$'
}

shots_colour_panel() {
  local panel
  tw_click $picker
  panel=$(wait_named '^カラーの選択$')
  [ -n "$panel" ] || { problem "no colour panel"; return; }
  park
  shot colour-panel root
  dismiss "$panel" '^カラーの選択$'
}

# Every state of one build into DIR; fails when a state could not be reached.
capture_build() {  # LABEL BUILD DIR
  label=$1 dir=$3
  rm -rf "$dir"
  mkdir -p "$dir"
  start_build "$2"
  shots_start
  shots_tabs
  shots_picks
  shots_slider
  shots_eyedropper
  shots_menus
  shots_tooltip
  shots_about
  shots_colour_panel
  kill -0 "$app_pid" 2>/dev/null || problem "the program ended"
  [ "$problems" = 0 ] || { echo "--- $label's output:" >&2; cat "$work/log" >&2; }
  [ "$problems" = 0 ]
}

# --- the comparison ---------------------------------------------------------------------------

# Every state either build took, in the order taken.
compare_states() {
  local differing=0 count=0 state a b n
  while read -r state; do
    count=$((count + 1))
    a=$out/A/$state.png b=$out/B/$state.png
    if [ ! -f "$a" ] || [ ! -f "$b" ]; then
      printf '%-20s missing\n' "$state"
      differing=$((differing + 1))
      continue
    fi
    if [ "$(identify -format '%wx%h' "$a")" != "$(identify -format '%wx%h' "$b")" ]; then
      printf '%-20s sizes differ: %s, %s\n' "$state" "$(identify -format '%wx%h' "$a")" "$(identify -format '%wx%h' "$b")"
      differing=$((differing + 1))
      continue
    fi
    n=$(compare -metric AE "$a" "$b" "$out/$state.diff.png" 2>&1)
    if [ "$n" = 0 ]; then
      printf '%-20s identical\n' "$state"
      rm -f "$out/$state.diff.png"
    else
      printf '%-20s %s pixels differ, %s\n' "$state" "$n" "$out/$state.diff.png"
      differing=$((differing + 1))
    fi
  done < <(cat "$out/A/states" "$out/B/states" 2>/dev/null | awk '!seen[$0]++')
  echo "$differing of $count states differ; captures in $out/A and $out/B"
  [ "$differing" = 0 ]
}

# Each build after the other, so that neither slows the other's start.
captured=0
(capture_build A "$1" "$out/A") || captured=1
(capture_build B "$2" "$out/B") || captured=1
compare_states || exit 1
[ "$captured" = 0 ] || { echo "some states could not be reached" >&2; exit 1; }
exit 0
