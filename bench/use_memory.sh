#!/usr/bin/env bash
# Tintwell's resident memory over a stretch of scripted use under a private X server: picks on
# every catalogue page (and the web-safe cells), slider drags on the colour-model page, the
# preview's radio buttons, the colour panel opened and closed, the eyedropper on (Snapgrab,
# ticks, an Alt catch, a press on the background) and off, memory swatches stored, recalled,
# dragged and cleared. Prints VmRSS at the start (window painted, reveal done) and about every
# INTERVAL seconds, and the growth (with the anonymous and file-backed parts of each reading).
# Usage: bench/use_memory.sh [SECONDS (600)] [TINTWELL (build/Tintwell.app/Contents/bin/Tintwell)]
# Environment: INTERVAL (30) seconds between readings; SEED (1) for the choice of clicks;
# ACTIONS the mix to draw from (default: three catalogue runs to one each of use_editor,
# use_panel, use_eyedropper and use_memory); WRAP a command to run Tintwell under (heaptrack,
# valgrind ...), whose process is then the one read; TABLE a file that also gets the table;
# TRACE a folder for a screenshot after each action; SMAPS a folder that gets the process's
# memory map (/proc/PID/smaps) at the first and the last reading, start.smaps and end.smaps.
# Click points are "X Y" words, split on purpose.
# shellcheck disable=SC2046,SC2086
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
duration=${1:-600}
tintwell=$(realpath "${2:-$root/build/Tintwell.app/Contents/bin/Tintwell}")
interval=${INTERVAL:-30}
RANDOM=${SEED:-1}
# shellcheck source=../tests/support/xvfb.sh
. "$root/tests/support/xvfb.sh"
tw_require_tools xdotool:xdotool xclip:xclip import:imagemagick convert:imagemagick xwininfo:x11-utils
[ -x "$tintwell" ] || { echo "no program at $tintwell"; exit 1; }

tw_make_work
# No sound server: sounds and speech report once and stay silent (nothing autospawns).
export PULSE_SERVER=unix:$work/no-audio-server
unset ALSA_CONFIG_PATH
tw_start_xvfb

# Click points, in window points, read from the catalogue tables: one line "X Y" per swatch
# centre (24 x 12 swatches, or the Box size the row gives).
swatches() {
  grep -E '^ *\{[0-9]+, (At|Box)\([0-9]+, [0-9]+' "$root/catalogues/$1" |
    sed -E 's/^ *\{[0-9]+, (At|Box)\(([0-9]+), ([0-9]+)(, ([0-9]+), ([0-9]+))?\).*/\2 \3 \5 \6/' |
    awk '{ w = $3 == "" ? 24 : $3; h = $4 == "" ? 12 : $4; print $1 + int(w / 2), $2 + int(h / 2) }'
}
mapfile -t page1 < <(swatches colorname/ColorNameTable.cpp)
mapfile -t page2 < <(swatches jisenglish/JisEnglishTable.cpp)
mapfile -t page3 < <(swatches jisjapanese/JisJapaneseTable.cpp)
mapfile -t page4 < <(swatches french/FrenchTable.cpp)
# The web-safe cells: 6 rows of 36, 16 x 10, right of the hidden template at 172, 675.
web=()
for i in 0 1 2 3 4 5; do for k in $(seq 1 36); do web+=("$((172 + 16 * k + 8)) $((675 + 10 * i + 5))"); done; done
for n in ${#page1[@]} ${#page2[@]} ${#page3[@]} ${#page4[@]}; do
  [ "$n" -gt 100 ] || { echo "FAIL: only $n swatches read from a catalogue table"; exit 1; }
done
tabs=("298 130" "373 130" "440 130" "515 130" "608 130")
# Slider left, top: RGB, CMY, HSV, L, a, b.
sliders=("467 272" "466 302" "466 332" "466 380" "466 410" "466 441" "466 509" "466 539" "466 567"
  "466 653" "466 682" "466 712")
radios=("68 45" "68 62" "68 81")
spoit="761 112" picker="707 32" background="12 500" caught="866 89" reset_button="809 29"
apply="788 228" reset_swatch="788 202" mixer="153 831" mix_clear="208 832" memory_clear="843 831"
memory() { echo "$((313 + 25 * $1 + 12)) 830"; }

pick() { local -n _list=$1; echo "${_list[RANDOM % ${#_list[@]}]}"; }
click() { tw_to "$1" "$2"; sleep 0.15; xdotool click 1; sleep 0.35; }
with_key() { local k=$1; shift; xdotool keydown "$k"; "$@"; xdotool keyup "$k"; }
drag() {  # x1 y1 x2 y2, the button held, in eight steps
  local i
  tw_to "$1" "$2"; sleep 0.15
  xdotool mousedown 1
  for i in 1 2 3 4 5 6 7 8; do tw_to $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8)); sleep 0.06; done
  sleep 0.15
  xdotool mouseup 1
  sleep 0.3
}
shift_drag() { xdotool keydown shift; drag "$@"; xdotool keyup shift; sleep 0.2; }

# The thumb of the slider at left x, top y, as the screen shows it: the middle of the run of
# near-white pixels along its centre row.
thumb() {
  import -window root -crop "255x1+$((ox + $1))+$((oy + $2 + 8))" -depth 8 txt:- 2>/dev/null |
    awk -F'[,:]' 'NR > 1 { hex = substr($0, index($0, "#") + 1, 6)
      if (hex ~ /^F[0-9A-F]F[0-9A-F]F[0-9A-F]$/) { if (first == "") first = $1; last = $1 } }
      END { if (first != "") print int((first + last) / 2); else print 128 }'
}

panel() { xdotool search --name '^カラーの選択$' 2>/dev/null | head -n1; }

# VmRSS, and of it the anonymous and the file-backed part, in kB.
rss_of() { awk '/^(VmRSS|RssAnon|RssFile):/ { printf "%s ", $2 }' "/proc/$1/status" 2>/dev/null; }
readings=()
started=0
reading() {
  local kb t
  kb=$(rss_of "$pid")
  [ -n "$kb" ] || { echo "FAIL: Tintwell ended; its output:"; cat "$work/log"; exit 1; }
  t=$(($(date +%s) - started))
  # One reading a second at most: the last one may fall on a scheduled one.
  [ "${#readings[@]}" -gt 0 ] && [ "${readings[-1]%% *}" = "$t" ] && return
  readings+=("$t $kb")
  echo "  t=$t s  VmRSS, RssAnon, RssFile: $kb kB" >&2
}

# Catalogue pages: the tab, then a run of picks, now and then a Shift drag to memory or mixer.
use_catalogue() {
  local page=$((RANDOM % 4 + 1)) n i from

  click ${tabs[page - 1]}
  n=$((6 + RANDOM % 6))
  for ((i = 0; i < n; i++)); do
    if [ "$page" = 2 ] && [ $((RANDOM % 3)) = 0 ]; then from=web; else from=page$page; fi
    # shellcheck disable=SC2046
    click $(pick $from)
  done
  case $((RANDOM % 3)) in
    0) from=page$page; shift_drag $(pick $from) $(memory $((RANDOM % 20))) ;;
    1) from=page$page; shift_drag $(pick $from) $mixer ;;
  esac
}

# The colour-model page: drags of a few thumbs to new places, then apply or Reset.
use_editor() {
  local i s x y at to
  click ${tabs[4]}
  for ((i = 0; i < 4; i++)); do
    s=${sliders[RANDOM % ${#sliders[@]}]}
    read -r x y <<<"$s"
    at=$((x + $(thumb "$x" "$y")))
    to=$((x + 7 + RANDOM % 240))
    drag "$at" $((y + 8)) "$to" $((y + 8))
  done
  if [ $((RANDOM % 2)) = 0 ]; then click $apply; else click $reset_swatch; fi
}

# The colour panel: opened from its button, then cancelled, or a colour clicked and chosen.
use_panel() {
  local p _ px py
  click $picker
  for _ in $(seq 30); do p=$(panel); [ -n "$p" ] && break; sleep 0.1; done
  [ -n "$p" ] || { echo "the colour panel did not open" >&2; return; }
  sleep 0.3
  if [ $((RANDOM % 2)) = 0 ]; then
    xdotool windowfocus --sync "$p" key Escape 2>/dev/null
  else
    read -r px py < <(xwininfo -id "$p" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
    # A basic colour of the grid at the panel's top left, then OK.
    xdotool mousemove $((px + 20 + 28 * (RANDOM % 8))) $((py + 40 + 24 * (RANDOM % 6))) click 1
    sleep 0.3
    xdotool windowfocus --sync "$p" key Return 2>/dev/null
  fi
  for _ in $(seq 30); do [ -z "$(panel)" ] && break; sleep 0.1; done
  sleep 0.3
}

# The eyedropper: on, the pointer wandering over the screen for a few seconds of ticks, an
# Alt catch, sometimes a press on the window background (a new capture), the caught swatch, off.
use_eyedropper() {
  local i
  click $spoit
  sleep 1.8
  for ((i = 0; i < 12; i++)); do
    xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 1024))
    sleep 0.25
  done
  xdotool keydown alt; sleep 0.3; xdotool keyup alt
  if [ $((RANDOM % 2)) = 0 ]; then
    click $background
    sleep 1.8
    xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 1024)); sleep 0.5
  fi
  click $spoit
  click $caught
}

# Memory: store, recall, a drag between swatches, a mixer drop; now and then both clears.
use_memory() {
  with_key ctrl click $(memory $((RANDOM % 20)))
  click $(memory $((RANDOM % 20)))
  shift_drag $(memory $((RANDOM % 20))) $(memory $((RANDOM % 20)))
  shift_drag $(memory $((RANDOM % 20))) $mixer
  click ${radios[RANDOM % 3]}
  if [ $((RANDOM % 4)) = 0 ]; then click $memory_clear; click $mix_clear; click $reset_button; fi
}

${WRAP:-} "$tintwell" >>"$work/log" 2>&1 &
launched=$!
tw_track $launched
tw_wait_window 300 || { echo "FAIL: the window did not appear"; cat "$work/log"; exit 1; }
pid=$(xdotool getwindowpid "$wid")
[ -n "$pid" ] || { echo "FAIL: no process for window $wid"; exit 1; }
tw_track "$pid"
# The four-second reveal, and a moment for the paint it brings.
sleep 5
tw_locate "$wid"
started=$(date +%s)
reading
[ -n "${SMAPS:-}" ] && cp "/proc/$pid/smaps" "$SMAPS/start.smaps"
next=$interval shots=0

# shellcheck disable=SC2206
actions=(${ACTIONS:-use_catalogue use_catalogue use_catalogue use_editor use_panel use_eyedropper use_memory})
while [ $(($(date +%s) - started)) -lt "$duration" ]; do
  action=${actions[RANDOM % ${#actions[@]}]}
  [ -n "${TRACE:-}" ] && echo "  $action" >&2
  $action
  [ -n "${TRACE:-}" ] && import -window root -crop "920x870+$ox+$oy" +repage "$TRACE/$((++shots))-$action.png"
  if [ $(($(date +%s) - started)) -ge "$next" ]; then
    reading
    next=$((next + interval))
  fi
done
reading
[ -n "${SMAPS:-}" ] && cp "/proc/$pid/smaps" "$SMAPS/end.smaps"

# Quit as SIGTERM does, and let a wrapper write its data before the server goes.
kill "$pid"
for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$launched"
{
  printf '%8s %10s %10s %10s %10s\n' "time (s)" "RSS (kB)" "growth" "anon (kB)" "file (kB)"
  read -r _ first _ <<<"${readings[0]}"
  for r in "${readings[@]}"; do
    read -r t kb anon file <<<"$r"
    printf '%8d %10d %+10d %10d %10d\n' "$t" "$kb" $((kb - first)) "$anon" "$file"
  done
  read -r _ last _ <<<"${readings[-1]}"
  awk -v a="$first" -v b="$last" -v d="$duration" \
    'BEGIN { printf "start %.1f MB, end %.1f MB, growth %+.1f MB over %d s\n", a / 1024, b / 1024, (b - a) / 1024, d }'
} | tee "${TABLE:-/dev/null}"
