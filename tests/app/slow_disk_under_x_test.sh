#!/usr/bin/env bash
# The real program under a private X server on a disk whose flush takes 3 s (strace delays
# every fsync): a store leaves the window answering while its colours are saved (the
# clipboard it serves is read at once) and the file holds them soon after; a quit right after
# a store waits for that save and ends with 0; colours the file holds are not written again.
set -u
tintwell=$1
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xwininfo import xclip strace
tw_make_work
tw_start_xvfb
file="$XDG_DATA_HOME/Tintwell/Tintwell.json"
mixra="153 831" beige="$((666 + 12)) $((634 + 6))"
# The program under strace, its fsync calls listed in $work/flushes.RUN. (LeakSanitizer
# cannot run under ptrace: a sanitized build is checked for leaks without strace.)
slow() {
  cat >"$work/slow" <<EOS
#!/bin/sh
ASAN_OPTIONS=\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0 exec strace -f --seccomp-bpf -qq -e signal=none -e trace=fsync -e inject=fsync:delay_exit=3000000 \
  -o "$work/flushes.$1" "$tintwell"
EOS
  chmod +x "$work/slow"
  tw_start_tintwell "$work/slow"
}
flushes() { grep -c 'fsync(' "$work/flushes.$1"; }
# TERM to the program itself; strace ends with its exit code.
quit() {
  kill -TERM "$(pgrep -P "$app_pid")"
  tw_ends_within "$app_pid" 100 || fail "$1: still running 10 s after TERM"
  wait "$app_pid"; local rc=$?
  tw_untrack "$app_pid"
  [ "$rc" = 0 ] || fail "$1: exit code $rc: $(cat "$work/log")"
}

slow first
tw_store 0 $mixra
copied=$(timeout 1.5 xclip -o -selection clipboard 2>/dev/null)
[ "$copied" = FFFEFE ] || fail "the window did not answer while the store was saved: '$copied'"
for _ in $(seq 60); do grep -q '"MColor0":"&h00FFFEFE"' "$file" 2>/dev/null && break; sleep 0.1; done
grep -q '"MColor0":"&h00FFFEFE"' "$file" 2>/dev/null || fail "the store is not on disk 6 s later"
sleep 2  # the catalogue's swatches show four seconds after start
tw_store 1 $beige
quit "a quit right after a store"
grep -q '"MColor1":"&h00F5F5DC"' "$file" || fail "the quit did not wait for the store's save: $(cat "$file")"
grep -q '"MColor0":"&h00FFFEFE"' "$file" || fail "the first store is lost: $(cat "$file")"
[ "$(flushes first)" = 2 ] || fail "$(flushes first) saves for two stores and a quit"

slow again
quit "a quit with nothing changed"
[ "$(flushes again)" = 0 ] || fail "$(flushes again) saves of the colours the file held"
tw_finish
