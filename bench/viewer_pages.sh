#!/usr/bin/env bash
# The help viewer against heavy pages, under a private Xvfb: for each page, a fresh viewer on
# a small page is handed the page, as a double-click on it would, and then measured for a
# while: the time from the hand-over until the window first shows something else than the
# small page (first paint; "-" when nothing changed), the longest time it left a window
# manager's ping unanswered, and the most the viewer and its child processes held together.
# Usage: bench/viewer_pages.sh [-s SECONDS] [-b BUILD] [PAGE...]
#   -s SECONDS  how long each page is watched (20)
#   -b BUILD    the build folder whose viewer and ping measurer are used (build/)
#   PAGE...     pages of your own; without them, the pages made here and, where installed,
#               Node.js's API reference (/usr/share/doc/nodejs/api/all.html)
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
seconds=20 build=$here/../build
while getopts s:b: opt; do
  case $opt in
    s) seconds=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-s SECONDS] [-b BUILD] [PAGE...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
viewer_program=$build/Tintwell.app/Contents/Resources/Guidebrows.app/Contents/bin/Guidebrows
pinger=$build/tests/tools/tw_silent_owner
for f in "$viewer_program" "$pinger"; do [ -x "$f" ] || { echo "no $f: build first" >&2; exit 2; }; done

# shellcheck source-path=SCRIPTDIR source=../tests/support/xvfb.sh
. "$here/../tests/support/xvfb.sh"
tw_require_tools xdotool xwininfo import:imagemagick python3
tw_make_work
tw_start_xvfb

pages=("$@")
if [ ${#pages[@]} = 0 ]; then
  (cd "$work" && python3 - <<'PY'
import random, struct, zlib
def w(name, s): open(name, 'w').write(s)
w('small.html', '<p>small page</p>')
w('margin.html', '<style>p{font-family:"}";margin-top:20000000px}</style><p>one</p><p>two</p>')
w('colspan.html', '<table><tr><td colspan=2000>x</td></tr>' + '<tr><td>c</td></tr>' * 3000 + '</table>')
w('pre.html', '<pre>' + '\n' * 1000000 + '</pre>')
w('paragraphs.html', '<p>' * 333000)
w('breaks.html', '<br>' * 250000)
random.seed(1)
words = 'colour name code page the of and to in is that for it as with was on be at by this'.split()
text = ''.join('<p>' + ' '.join(random.choice(words) for _ in range(60)) + '.</p>\n' for _ in range(4000))
w('ordinary.html', '<html><body>' + text[:1000000] + '</body></html>')
def chunk(kind, data): return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
data = zlib.compress(b'\0' * ((1 + 4 * 4000) * 4000), 9)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 4000, 4000, 8, 6, 0, 0, 0))
png += chunk(b'IDAT', data[:-64] + b'\xff' * 64) + chunk(b'IEND', b'')
for i in range(256): open('lying%d.png' % i, 'wb').write(png)
w('lying.html', '<p>marker</p>' + ''.join('<img src="lying%d.png">' % i for i in range(256)))
PY
  )
  for p in ordinary margin colspan pre lying paragraphs breaks; do pages+=("$work/$p.html"); done
  [ -r /usr/share/doc/nodejs/api/all.html ] && pages+=(/usr/share/doc/nodejs/api/all.html)
else
  echo '<p>small page</p>' >"$work/small.html"
fi

now_ms() { date +%s%3N; }
rss_kb() {  # 0 for a process gone, or ending
  local kb
  kb=$(awk '/VmRSS/{print $2}' "/proc/$1/status" 2>/dev/null)
  echo "${kb:-0}"
}
together_kb() {  # PID: it and its children
  local sum pid
  sum=$(rss_kb "$1")
  for pid in $(pgrep -P "$1"); do sum=$((sum + $(rss_kb "$pid"))); done
  echo "$sum"
}
picture() { import -window "$hw" rgb:- 2>/dev/null | md5sum; }

printf '%-28s %12s %14s %10s\n' page first_paint_ms longest_ping_ms peak_MB
for page in "${pages[@]}"; do
  "$viewer_program" "$work/small.html" >>"$work/log" 2>&1 &
  viewer=$!
  tw_track "$viewer"
  tw_wait_help || { echo "no window for $page"; continue; }
  sleep 1
  before=$(picture)
  "$pinger" "$hw" "$seconds" --ping-only >"$work/ping" 2>&1 &
  pinger_pid=$!
  t0=$(now_ms)
  "$viewer_program" "$page" >>"$work/log" 2>&1 &
  first=- peak=0
  while kill -0 "$pinger_pid" 2>/dev/null; do
    kb=$(together_kb "$viewer")
    [ "$kb" -gt "$peak" ] && peak=$kb
    if [ "$first" = - ] && [ "$(picture)" != "$before" ]; then first=$(($(now_ms) - t0)); fi
    sleep 0.02
  done
  ping=$(awk '/^stall/{print $2}' "$work/ping")
  printf '%-28s %12s %14s %10d\n' "$(basename "$page")" "$first" "${ping:--}" $((peak / 1024))
  kill -KILL "$viewer" 2>/dev/null
  wait "$viewer" 2>/dev/null
  tw_untrack "$viewer"
  sleep 0.5
done
