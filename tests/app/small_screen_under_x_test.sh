#!/usr/bin/env bash
# The real program on a private X server's 800 x 600 screen, smaller than its window: the
# window opens with its top-left corner on the screen, so that its menu bar can be reached.
set -u
tintwell=$1
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xwininfo
tw_make_work
tw_start_xvfb 800x600x24
tw_start_tintwell "$tintwell"
read -r x y < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
[ "$x" -ge 0 ] && [ "$x" -lt 800 ] && [ "$y" -ge 0 ] && [ "$y" -lt 600 ] ||
  fail "the window opens at $x,$y, its top-left off the 800 x 600 screen"
tw_finish
