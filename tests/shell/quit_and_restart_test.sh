#!/usr/bin/env bash
# The real program under a private X server: Ctrl+Q quits with exit code 0 and writes
# the memory colours file; the next start shows the saved colours in the memory swatches.
set -u
tintwell=$1
command -v Xvfb >/dev/null || exit 77
for tool in xdotool import xwininfo; do
  command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset TW_USE_X

start() {
  "$tintwell" >"$work/log" 2>&1 &
  app_pid=$!
  for _ in $(seq 200); do
    wid=$(find_window)
    if [ -n "$wid" ]; then
      # Let the window settle, then take the one that is mapped now.
      sleep 1
      wid=$(find_window)
      [ -n "$wid" ] && return 0
    fi
    sleep 0.1
  done
  echo "window did not appear"; cat "$work/log"; return 1
}

find_window() {
  for w in $(xdotool search --onlyvisible --name '^Tintwell\(ColorName&Code\)$' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$w"; return; }
  done
}

quit() {
  # A real key press (XTEST) into the focused window, as a user's would be.
  xdotool windowfocus "$wid" 2>/dev/null
  sleep 0.3
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then echo "still running after Ctrl+Q"; return 1; fi
  wait "$app_pid"; local rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || { echo "exit code $rc"; cat "$work/log"; return 1; }
}

fail=0
start || exit 1
sleep 0.5
quit || fail=1
file="$XDG_DATA_HOME/Tintwell/Tintwell.json"
if [ ! -f "$file" ]; then
  echo "no $file"; exit 1
fi
content=$(cat "$file")
[ "$(tail -c1 "$file" | od -An -c | tr -d ' ')" = "}" ] || { echo "trailing bytes after }"; fail=1; }
count=$(grep -o '"MColor[0-9]*":"[^"]*"' "$file" | wc -l)
[ "$count" -eq 20 ] || { echo "members: $count in $content"; fail=1; }
case "$content" in *" "*) echo "spaces in $content"; fail=1 ;; esac

# A saved colour comes back in its swatch on the next start.
printf '%s' "$content" | sed 's/"MColor3":"[^"]*"/"MColor3":"\&h00FF0000"/' >"$file"
start || exit 1
geo=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Height:/{h=$2} END{print x, y, h}')
read -r wx wy wh <<<"$geo"
# The content is the bottom 870 points of the window (the menu bar lies above it).
cy=$((wy + wh - 870))
px=$(import -window root -crop "1x1+$((wx + 313 + 25 * 3 + 12))+$((cy + 824 + 6))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1)
[ "$px" = "#FF0000" ] || { echo "memory swatch 3 shows $px, not #FF0000"; fail=1; }
quit || fail=1
grep -q '"MColor3":"&h00FF0000"' "$file" || { echo "colour not written back: $(cat "$file")"; fail=1; }

[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
