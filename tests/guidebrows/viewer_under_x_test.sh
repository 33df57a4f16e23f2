#!/usr/bin/env bash
# The help viewer with the real programs under a private X server:
# - Tintwell's Help opens one "Help" window showing the start page;
# - a second Help brings that window to the front, and one viewer still runs;
# - a file given to a later start, and a file dragged from another program and dropped on
#   the window, show in that same window;
# - Ctrl+A then Ctrl+C puts the page's text on the clipboard;
# - closing the window ends the viewer, with exit code 0;
# - without its start page the viewer still opens, with one line on stderr.
# Usage: viewer_under_x_test.sh PATH_TO_TINTWELL PATH_TO_GUIDEBROWS PATH_TO_X_HELPER
set -u
tintwell=${1:?path to Tintwell} guidebrows=${2:?path to Guidebrows} helper=${3:?path to tw_x_helper}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo import
tw_make_work
tw_start_xvfb

# The top-most of the shown windows named by the arguments' patterns.
topmost() { xwininfo -root -children | grep -E "$1" | head -n1 | awk '{print $1}'; }

printf '<html><body><h1>Second page</h1><p>二番目のページ</p></body></html>' >"$work/second.html"
printf '<html><body><h1>Third page</h1><p>ドロップされたページ</p></body></html>' >"$work/third.html"

tw_start_tintwell "$tintwell" 0.5

# Help opens the viewer with the start page.
tw_choose_help
tw_wait_help || { fail "no Help window after Help"; cat "$work/log"; tw_finish; }
[ "$(tw_viewers | wc -l)" = 1 ] || fail "$(tw_viewers | wc -l) viewers run after Help"
read -r width height < <(xwininfo -id "$hw" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$width" = 600 ] || fail "the Help window is $width wide"
[ "$height" -gt 700 ] || fail "the Help window is $height high: no room for the 700 of content and its menu bar"
text=$(tw_copy_page)
for part in "Tintwell ヘルプ" "タブページ" "スポイト" "メモリースウォッチ" "キー操作"; do
  case "$text" in *"$part"*) ;; *) fail "the start page copied as '${text:0:80}...' lacks $part" ;; esac
done
import -window root "$work/start-page.png"

# A second Help brings the same window to the front.
xdotool windowraise "$wid"
sleep 0.3
[ "$(topmost '"Help"|"Tintwell\(ColorName')" = "$(printf '0x%x' "$wid")" ] || fail "Tintwell's window is not above the viewer"
tw_choose_help
sleep 1.5
[ "$(tw_help_window | wc -l)" = 1 ] || fail "$(tw_help_window | wc -l) Help windows after the second Help"
[ "$(tw_viewers | wc -l)" = 1 ] || fail "$(tw_viewers | wc -l) viewers run after the second Help"
[ "$(tw_help_window)" = "$hw" ] || fail "the second Help showed another window"
[ "$(topmost '"Help"|"Tintwell\(ColorName')" = "$(printf '0x%x' "$hw")" ] || fail "the Help window did not come to the front"
[ "$(xdotool getwindowfocus)" = "$hw" ] || fail "the Help window did not get the keyboard"

# A later start with a file shows it in the same window and ends at once.
timeout 20 "$guidebrows" "$work/second.html" >>"$work/log" 2>&1
rc=$?
[ "$rc" = 0 ] || fail "the later start ended with $rc"
sleep 0.5
[ "$(tw_viewers | wc -l)" = 1 ] || fail "$(tw_viewers | wc -l) viewers run after a start with a file"
text=$(tw_copy_page)
case "$text" in *"Second page"*"二番目のページ"*) ;; *) fail "after the start with a file the page copies as '$text'" ;; esac

# A real drag from another program, dropped on the view.
"$helper" drag 1150 40 "$work/third.html" >"$work/drag.log" 2>&1 &
drag_pid=$!
tw_track "$drag_pid"
for _ in $(seq 50); do xdotool search --name '^tw-drag-source$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
xdotool mousemove 1190 80
sleep 0.2
xdotool mousedown 1
for s in $(seq 1 12); do
  xdotool mousemove $((1190 + (300 - 1190) * s / 12)) $((80 + (360 - 80) * s / 12))
  sleep 0.1
done
sleep 0.3
xdotool mouseup 1
tw_ends_within "$drag_pid" 100 || fail "the drag did not end"
wait "$drag_pid" 2>/dev/null
tw_untrack "$drag_pid"
grep -q dropped "$work/drag.log" || fail "the drop was refused: $(cat "$work/drag.log")"
xdotool windowfocus "$hw"
sleep 0.3
text=$(tw_copy_page)
case "$text" in *"Third page"*"ドロップされたページ"*) ;; *) fail "after the drop the page copies as '$text'" ;; esac
[ "$(tw_help_window | wc -l)" = 1 ] || fail "$(tw_help_window | wc -l) Help windows after the drop"

# Closing the window ends the viewer that Help started.
started=$(tw_viewers)
"$helper" close "$hw"
tw_ends_within "$started" 100 || fail "the viewer runs on after its window was closed"

# Started directly with a file: the file shows; closing the window ends it with code 0.
"$guidebrows" "$work/second.html" >"$work/direct.log" 2>&1 &
direct_pid=$!
tw_track "$direct_pid"
tw_wait_help || fail "no Help window for a start with a file"
xdotool windowfocus "$hw"
sleep 0.3
text=$(tw_copy_page)
case "$text" in *"Second page"*) ;; *) fail "a start with a file shows '$text'" ;; esac
"$helper" close "$hw"
tw_ends_with_zero "$direct_pid" 100 "its window closed"

# Without a start page beside it, the window opens all the same, empty, with one line on stderr.
mkdir -p "$work/Bare/Guidebrows.app/Contents/bin"
cp "$guidebrows" "$work/Bare/Guidebrows.app/Contents/bin/"
cp -r "$(dirname "$guidebrows")/../Resources" "$work/Bare/Guidebrows.app/Contents/"
"$work/Bare/Guidebrows.app/Contents/bin/Guidebrows" >"$work/bare.log" 2>&1 &
bare_pid=$!
tw_track "$bare_pid"
tw_wait_help || fail "no Help window without a start page"
printf 'marker' | xclip -selection clipboard
xdotool windowfocus "$hw"
sleep 0.3
text=$(tw_copy_page)
[ "$text" = marker ] || fail "the page without a start page copies as '$text'"
if [ "$(wc -l <"$work/bare.log")" != 1 ] || ! grep -q "cannot show $work/Bare/Index.html" "$work/bare.log"; then
  fail "stderr without a start page: $(cat "$work/bare.log")"
fi
"$helper" close "$hw"
tw_ends_within "$bare_pid" 100 || fail "the bare viewer runs on after its window was closed"
tw_untrack "$bare_pid"

[ "$failures" = 0 ] || cat "$work/log"
tw_finish
