#!/usr/bin/env bash
# The real program under a private X server with a bad memory colours file: a FIFO or a
# link to an endless device neither blocks nor slows the start and is left as it was at
# quit, which then fails (exit code 1): the colours had nowhere to go; a file that does not
# load is kept beside the new one, as is one whose colours have an alpha byte, which show as
# no colour. And the preview's underlined sample text is underlined to its end.
set -u
tintwell=$1
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool import xwininfo
tw_make_work
tw_start_xvfb
dir="$XDG_DATA_HOME/Tintwell"
file="$dir/Tintwell.json"

quit() {
  local expected=${2:-0}
  xdotool windowfocus --sync "$wid" 2>/dev/null; sleep 0.2
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "$1: still running after Ctrl+Q"; kill -KILL "$app_pid"; fi
  wait "$app_pid"; local rc=$?
  tw_untrack "$app_pid"
  [ "$rc" -eq "$expected" ] || fail "$1: exit code $rc, not $expected"
}

# A device node of our own where we may make one, so that nothing can touch the machine's.
device() { mknod "$work/$1" c 1 "$2" 2>/dev/null && echo "$work/$1" || echo "/dev/$1"; }

for bad in fifo zero; do
  rm -rf "$dir"; mkdir -p "$dir"
  case $bad in
    fifo) mkfifo "$file" ;;
    zero) ln -s "$(device zero 5)" "$file" ;;
  esac
  before=$(stat -c '%F %N' "$file")
  : >"$work/log"
  "$tintwell" >>"$work/log" 2>&1 &
  app_pid=$!
  tw_track "$app_pid"
  tw_wait_window 50 || { fail "$bad: no window within 5 s"; kill -KILL "$app_pid"; tw_untrack "$app_pid"; continue; }
  sleep 1
  tw_locate "$wid"
  [ "$(tw_pixel 455 50)" = FFFFFF ] || fail "$bad: the preview is not drawn: $(tw_pixel 455 50)"
  rss=$(awk '/VmRSS/{print $2}' "/proc/$app_pid/status")
  [ "$rss" -lt 1000000 ] || fail "$bad: $rss kB resident"
  quit "$bad" 1
  [ "$(stat -c '%F %N' "$file")" = "$before" ] || fail "$bad: now $(stat -c '%F %N' "$file"), was $before"
  grep -q "not a regular file" "$work/log" || fail "$bad: nothing said: $(cat "$work/log")"
done

# A typo keeps the whole file beside the new one.
rm -rf "$dir"; mkdir -p "$dir"
printf '{"MColor0":"&h00FF0000",}' >"$file"
: >"$work/log"
tw_start_tintwell "$tintwell"

# The underline of "ホームページ作成" (SST(1), 150 x 20 at 279, 55) runs to the text's end:
# the longest dark row of the label reaches as far right as any of its ink.
read -r ink line < <(import -window root -crop "150x20+$((ox + 279))+$((oy + 55))" png:- |
  convert - -colorspace Gray -threshold 40% -depth 8 txt:- |
  awk -F'[,: ]+' 'NR > 1 && /#000000/ {
      x = $1 + 0; y = $2 + 0
      if (x > ink) ink = x
      if (run[y] > 0 && x == last[y] + 1) run[y]++; else run[y] = 1
      last[y] = x
      if (run[y] > best) { best = run[y]; end = x }
    } END { print ink + 0, end + 0 }')
[ "$ink" -gt 100 ] && [ "$line" -ge $((ink - 3)) ] || fail "the underline ends at $line, the text at $ink"

quit "typo"
[ "$(cat "$file.bad" 2>/dev/null)" = '{"MColor0":"&h00FF0000",}' ] || fail "typo: not kept: $(ls "$dir")"
[ "$(grep -o '"MColor[0-9]*":' "$file" | wc -l)" -eq 20 ] || fail "typo: new file: $(cat "$file")"
grep -q "kept as $file.bad" "$work/log" || fail "typo: nothing said: $(cat "$work/log")"

# Colours with an alpha byte are no colours of the file: their swatches show white, not a
# translucent green, and the file is kept aside at quit.
rm -rf "$dir"; mkdir -p "$dir"
printf '{"MColor0":"&hFF00FF00","MColor1":"&h8000FF00","MColor2":"&h0000FF00"}' >"$file"
: >"$work/log"
tw_start_tintwell "$tintwell"
for shown in 0:FFFFFF 1:FFFFFF 2:00FF00; do
  read -r x y < <(tw_mra "${shown%:*}")
  [ "$(tw_pixel "$x" "$y")" = "${shown#*:}" ] || fail "alpha: swatch ${shown%:*} shows $(tw_pixel "$x" "$y")"
done
grep -q 'MColor0 is not a colour' "$work/log" || fail "alpha: nothing said: $(cat "$work/log")"
quit "alpha"
[ -f "$file.bad" ] || fail "alpha: not kept aside: $(ls "$dir")"

tw_finish
