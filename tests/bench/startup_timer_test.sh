#!/usr/bin/env bash
# The start-up timer: two runs of a bare window against itself end in the summary line,
# with a ratio near 1 inside its interval; a program that never shows a window is a failed
# run, not a figure.
# Usage: startup_timer_test.sh BUILD_DIR PATH_TO_BARE_WINDOW
set -u
build=${1:?build folder} bare=${2:?path to tw_bare_window}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools dbus-daemon
tw_make_work
timer=$(dirname "${BASH_SOURCE[0]}")/../../bench/startup.sh

bash "$timer" -n 2 -b "$build" "$bare" "$bare" >"$work/out" 2>&1 || fail "the timer failed: $(cat "$work/out")"
last=$(tail -n1 "$work/out")
re='^paint ratio ([0-9.]+) \(95% CI \[([0-9.]+), ([0-9.]+)\]\); peak RSS ([0-9.]+) / ([0-9.]+) MiB$'
if [[ $last =~ $re ]]; then
  awk -v r="${BASH_REMATCH[1]}" -v a="${BASH_REMATCH[2]}" -v b="${BASH_REMATCH[3]}" \
    'BEGIN { exit !(a <= r && r <= b && r > 0.3 && r < 3) }' || fail "ratio $last"
  awk -v m="${BASH_REMATCH[4]}" 'BEGIN { exit !(m > 5) }' || fail "peak RSS of a Qt window: $last"
else
  fail "last line '$last'"
fi
[ "$(grep -Ec '^[12] +[AB] ' "$work/out")" = 4 ] || fail "not four timed runs: $(cat "$work/out")"

# A start that shows nothing is reported and left out.
bash "$timer" -n 1 -b "$build" /bin/true "$bare" >"$work/none" 2>&1
grep -q 'failed: .*ended before it painted' "$work/none" || fail "no failed run for /bin/true: $(cat "$work/none")"
grep -q '^no pair of runs succeeded' "$work/none" || fail "a figure without a pair: $(tail -n1 "$work/none")"
tw_finish
