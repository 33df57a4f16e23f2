#!/usr/bin/env bash
# Later starts handing their files to the running viewer under a private X server:
# - one start with 100 names of a 110 KB page: only the last shows, the names before it are
#   not even read, and a start after it is answered within 5 s;
# - twelve starts while the viewer cannot answer (stopped for 3 s, or its eight connections
#   held by a process that sends nothing): each is answered in the end, and the last one's
#   file shows.
# Usage: handover_under_x_test.sh PATH_TO_GUIDEBROWS
set -u
guidebrows=${1:?path to Guidebrows}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo python3 ss:iproute2
tw_make_work
tw_start_xvfb

now_ms() { date +%s%3N; }
socket=$XDG_RUNTIME_DIR/Guidebrows.socket
# The starts that wait in the socket's queue, not yet taken by the viewer. The socket was
# bound in a folder beside its place and then moved there.
queued() { ss -xlH 2>/dev/null | awk -v made="$socket." 'index($5, made) == 1 {print $3; exit}'; }
shown() { xdotool windowfocus "$hw"; sleep 0.3; tw_copy_page; }
# The test ends when the viewer has, saying how and what it said last.
viewer_runs() {  # WHAT
  local state rc
  state=$(awk '{print $3}' "/proc/$viewer/stat" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ] && return
  wait "$viewer"
  rc=$?
  fail "$1: the viewer has ended, with $rc: $(tail -n 20 "$work/log")"
  tw_finish
}

cd "$work" || exit 1
python3 - <<'PY'
# A table of 9,000 cells in some 110 KB: each copy is laid out in a good part of a second.
rows = ''.join('<tr>' + ''.join('<td>c%d</td>' % j for j in range(10)) + '</tr>' for i in range(900))
for i in range(100):
    open('big%d.html' % i, 'w').write('<p>copy-%d</p><table border=1>%s</table>' % (i, rows))
for i in range(12):
    open('start%d.html' % i, 'w').write('<p>start-%d</p>' % i)
open('small.html', 'w').write('<p>small page</p>')
PY

"$guidebrows" "$work/small.html" >>"$work/log" 2>&1 &
viewer=$!
tw_track "$viewer"
tw_wait_help || { fail "no Help window: $(cat "$work/log")"; tw_finish; }

# One start with 100 names, one of them a file that is not there.
names=()
for i in $(seq 0 99); do names+=("$work/big$i.html"); done
names[50]=$work/missing.html
t0=$(now_ms)
timeout 60 "$guidebrows" "${names[@]}" >>"$work/log" 2>&1 || fail "the start with 100 names failed"
timeout 60 "$guidebrows" >>"$work/log" 2>&1 || fail "the start after the 100 names failed"
t1=$(now_ms)
echo "100 names of a 110 KB page: the last shown and a later start answered after $((t1 - t0)) ms"
[ $((t1 - t0)) -le 5000 ] || fail "a start after the 100 names was answered after $((t1 - t0)) ms"
tw_wait_page "$hw" copy-99 || fail "after the 100 names the page shows '$(shown | head -c 40)'"
grep -q "missing.html" "$work/log" && fail "a name that another replaced was read: $(grep missing "$work/log")"

# Twelve starts, each queued before the next is made, while the viewer cannot answer.
twelve() {  # WHAT
  local pids=() i rc failed=0 _
  for i in $(seq 0 11); do
    timeout 60 "$guidebrows" "$work/start$i.html" >>"$work/starts.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
      [ "$(queued)" -gt "$i" ] 2>/dev/null && break
      kill -0 "${pids[$i]}" 2>/dev/null || break
      sleep 0.1
    done
  done
  viewer_runs "$1"
  [ "$1" = stopped ] && kill -CONT "$viewer"
  for i in $(seq 0 11); do
    wait "${pids[$i]}"
    rc=$?
    [ "$rc" = 0 ] || failed=$((failed + 1))
  done
  echo "$1: $failed of 12 starts failed"
  [ "$failed" = 0 ] || fail "$1: $failed of 12 starts failed: $(sort "$work/starts.log" | uniq -c)"
  tw_wait_page "$hw" start-11 || fail "$1: after twelve starts the page shows '$(shown | head -c 40)'"
  : >"$work/starts.log"
}

# Stopped: the starts wait in the queue, and are taken all at once when it goes on.
viewer_runs "after the 100 names"
kill -STOP "$viewer"
twelve stopped

# Full: another process keeps eight connections open and sends nothing; each one the viewer
# lets go is opened again at once.
python3 - "$socket" >"$work/holder.log" 2>&1 <<'PY' &
import select, socket, sys, time
def connect():
    s = socket.socket(socket.AF_UNIX)
    s.connect(sys.argv[1])
    return s
held = [connect() for _ in range(8)]
print('holding', flush=True)
until = time.time() + 60
while time.time() < until:
    for s in select.select(held, [], [], 0.05)[0]:
        held.remove(s)
        s.close()
        held.append(connect())
PY
holder=$!
tw_track "$holder"
for _ in $(seq 50); do grep -q holding "$work/holder.log" && break; sleep 0.1; done
sleep 0.3
twelve full
kill "$holder"

[ "$failures" = 0 ] || tail -n 20 "$work/log"
tw_finish
