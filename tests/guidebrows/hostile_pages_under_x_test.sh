#!/usr/bin/env bash
# The viewer under a private X server against small hostile pages, made here. Each row
# names the page and what it must not break: the time until the viewer answers again (a
# later start handed over) while the page is laid out, the memory of the viewer and its
# layout process, its exit code, what a copy puts on the clipboard, and that it quits at once
# whatever the page does.
# Usage: hostile_pages_under_x_test.sh PATH_TO_GUIDEBROWS PATH_TO_X_HELPER START_PAGE [PART]
#   PART: rows1 or rows2, every other row of pages (a share of those Qt takes long for each);
#   after, what follows the rows: the roads out of a selection, the quits, a large real page,
#   a clipboard manager; all of it by default.
set -u
guidebrows=${1:?path to Guidebrows} helper=${2:?path to tw_x_helper} start_page=${3:?path to Index.html}
part=${4:-all}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo python3
tw_make_work
tw_start_xvfb

# AddressSanitizer's heap keeps freed memory aside: the memory checks mean nothing there.
heap_figures_apply=1
ldd "$guidebrows" 2>/dev/null | grep -q libasan && heap_figures_apply=0
rss_mb() {  # 0 for a process gone, or ending
  local mb
  mb=$(awk '/VmRSS/{print int($2 / 1024)}' "/proc/$1/status" 2>/dev/null)
  echo "${mb:-0}"
}
# The viewer's threads but the painting pool's, which Qt keeps idle for a while after a paint.
threads() { cat "/proc/$1"/task/*/comm 2>/dev/null | grep -cvx 'Thread (pooled)'; }
# The viewer and its layout process together.
together_mb() {
  local sum pid
  sum=$(rss_mb "$viewer")
  for pid in $(pgrep -P "$viewer"); do sum=$((sum + $(rss_mb "$pid"))); done
  echo "$sum"
}
# Until the viewer has laid the page out: no layout process, no thread past those it idles
# with. Sets $peak, the most the viewer and its layout process held together meanwhile.
settle() {  # WHAT
  local now quiet=0 _
  peak=0
  for _ in $(seq 1200); do
    now=$(together_mb)
    [ "$now" -gt "$peak" ] && peak=$now
    if [ -z "$(pgrep -P "$viewer")" ] && [ "$(threads "$viewer")" -le "$idle_threads" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 4 ] && return
    else
      quiet=0
    fi
    sleep 0.05
  done
  fail "$1: the page was still being laid out after a minute"
}
now_ms() { date +%s%3N; }
# Starts a viewer on PAGE as $viewer, with its window $hw and its memory at start $base.
start_viewer() {
  "$guidebrows" "$1" >>"$work/log" 2>&1 &
  viewer=$!
  tw_track "$viewer"
  tw_wait_help || { fail "no Help window for $1"; tw_finish; }
  sleep 0.5
  base=$(rss_mb "$viewer")
  idle_threads=$(threads "$viewer")
}
# The running viewer answers a later start within SECONDS; a later start waits for the
# running one's event loop, so this is how long the viewer stays frozen. It names no file,
# so that the page asked for stays.
answers_within() {  # SECONDS WHAT
  local t0 t1
  t0=$(now_ms)
  timeout 60 "$guidebrows" >>"$work/log" 2>&1 || { fail "$2: a later start failed"; return; }
  t1=$(now_ms)
  echo "$2: answered after $((t1 - t0)) ms, $(rss_mb "$viewer") MB"
  [ $((t1 - t0)) -le $(($1 * 1000)) ] || fail "$2: the viewer answered after $((t1 - t0)) ms"
  kill -0 "$viewer" 2>/dev/null || fail "$2: the viewer died"
}
show() {  # PAGE: handed to the running viewer, as a double-click on it would
  timeout 60 "$guidebrows" "$1" >>"$work/log" 2>&1 || fail "$(basename "$1"): the hand-over failed"
}
keys() { xdotool windowfocus "$hw"; sleep 0.2; for k in "$@"; do xdotool key "$k"; sleep 0.3; done; }

cd "$work" || exit 1
python3 - <<'PY'
import struct, zlib
def w(name, s): open(name, 'w').write(s)
def r(part, n): return part * n
w('small.html', '<p>small page</p>')
w('secret.txt', 'SECRET-BYTES-OF-A-FILE\n')
w('tables.html', '<p>marker</p>' + r('<table><tr><td>', 25) + 'x')
w('cells.html', '<p>marker</p>' + r(r('<table><tr><td>', 8) + 'x' + r('</td></tr></table>', 8), 3700))
w('divs.html', '<p>marker</p>' + r('<div>', 100000))
w('bolds.html', '<p>marker</p>' + r('<b>', 100000))
w('lists.html', '<p>marker</p>' + r('<ul><li>', 100000))
w('run.html', '<p>marker</p><p>' + 'w' * 1000000)
w('line.html', '<p>marker</p><p>' + r('word ', 3000000))
w('pictures.html', '<p>marker</p>' + ''.join('<img src="p%d.png">' % i for i in range(10000)))
w('chain.html', '<html><head><link rel="stylesheet" type="text/css" href="s0.css"></head><body><p>marker</p></body></html>')
for i in range(5000): w('s%d.css' % i, '@import "s%d.css";\np { color: red }\n' % (i + 1))
w('self.html', '<html><head><link rel="stylesheet" type="text/css" href="self.css"></head><body><p>marker</p></body></html>')
w('self.css', ''.join('@import "self.css?%d";\n' % i for i in range(1000)) + r('p { color: blue; margin: 1px }\n', 700))
# Pages the text engine would read otherwise than the check: it is handed the page as checked.
w('quote.html', "<span title='\\' x='>" + r('<table><tr><td>', 30) + "x'>end")
w('bodies.html', '<html><body>' + r('<body>', 100000) + 'x')
w('styletags.html', '<html><head><style>' + r('<div>\n', 100000))
w('margins.html', '<p style="margin-top:20000000px">a</p><p style="margin-top:20000000px">b</p>')
w('margin_sum.html', r('<p style="margin-top:205px">a</p>', 40000))
w('classes.html', '<style>' + ''.join('.c%d{color:red}\n' % i for i in range(30000)) + '</style>' +
  ''.join('<p class=c%d>x</p>' % i for i in range(30000)))
w('descendants.html', '<style>' + ''.join('div div div div div div div div .c%d{color:red}\n' % i for i in range(10000)) +
  '</style>' + r('<div>', 200) + ''.join('<p class=c%d>x</p>' % i for i in range(500)))
w('unknown.html', r('a' * 9000 + '<x></x>', 100))
w('nobr.html', '<nobr>' + r('a ', 450000))
w('nul.html', r('a' * 5000 + '\0', 180))
w('names.html', '<p>marker</p>' + ''.join('<img src="huge.png?%d">' % i for i in range(1000)))
# Pages whose layout Qt never finishes, or takes gigabytes or seconds for, in few bytes; the
# margin one is held by the check, and Qt lays it out at once.
w('margin.html', '<style>p{font-family:"}";margin-top:20000000px}</style><p>one</p><p>two</p>')
w('colspan.html', '<table><tr><td colspan=2000>x</td></tr>' + r('<tr><td>c</td></tr>', 3000) + '</table>')
w('pre.html', '<pre>' + '\n' * 1000000 + '</pre>')
w('paragraphs.html', r('<p>', 333000))
w('breaks.html', r('<br>', 250000))
open('glyphless.txt', 'w', encoding='utf-8').write('\ue000' * 900000)
w('roads.html', '<p>copied words</p><img src="fifo"><img src="/dev/zero"><img src="/dev/urandom"><img src="secret.txt"><p>more words</p>')
# A picture of 8000 x 4000 in some 100 KB.
def chunk(kind, data): return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
row = b'\0' + b'\x20\x40\x80' * 8000
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 8000, 4000, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(row * 4000, 9)) + chunk(b'IEND', b'')
open('huge.png', 'wb').write(png)
# Eight icons whose directory says 1 x 1, each of a picture of 5600 x 5600 in colour.
z = zlib.compressobj(9)
row = b'\0' * (1 + 4 * 5600)
data = b''.join(z.compress(row) for _ in range(5600)) + z.flush()
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 5600, 5600, 8, 6, 0, 0, 0))
png += chunk(b'IDAT', data) + chunk(b'IEND', b'')
icon = struct.pack('<HHHBBBBHHII', 0, 1, 1, 1, 1, 0, 0, 1, 32, len(png), 22) + png
for i in range(8): open('icon%d.ico' % i, 'wb').write(icon)
w('icons.html', '<p>marker</p>' + ''.join('<img src="icon%d.ico">' % i for i in range(8)))
# 256 pictures whose headers say 4000 x 4000 and whose data fails at its end.
data = zlib.compress(b'\0' * ((1 + 4 * 4000) * 4000), 9)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 4000, 4000, 8, 6, 0, 0, 0))
png += chunk(b'IDAT', data[:-64] + b'\xff' * 64) + chunk(b'IEND', b'')
for i in range(256): open('lying%d.png' % i, 'wb').write(png)
w('lying.html', '<p>marker</p>' + ''.join('<img src="lying%d.png">' % i for i in range(256)))
PY
mkfifo fifo
for i in $(seq 0 9999); do ln -s huge.png "p$i.png"; done

start_viewer "$work/small.html"

# Pages whose layout alone would freeze the viewer, or crash it, or take gigabytes: the
# viewer answers while it lays each out (a later start waits for its event loop), and it
# and its layout process stay under 1 GB together.
row=0 ran=" "
while read -r page; do
  row=$((row + 1))
  case $part in
    all) ;;
    rows1) [ $((row % 2)) = 1 ] || continue ;;
    rows2) [ $((row % 2)) = 0 ] || continue ;;
    *) continue ;;
  esac
  ran="$ran$page "
  show "$work/$page"
  answers_within 5 "$page"
  settle "$page"
  mb=$(rss_mb "$viewer")
  echo "$page: laid out, at most $peak MB with its layout process, $mb MB after"
  # A page that lays out within the layout process's 768 MB is shown, and takes about as much.
  [ "$heap_figures_apply" = 0 ] || [ "$peak" -lt 1024 ] || fail "$page: the viewer and its layout process took $peak MB"
  [ "$heap_figures_apply" = 0 ] || [ "$mb" -le $((base + 768)) ] || fail "$page: the viewer grew from $base to $mb MB"
done <<'ROWS'
tables.html
divs.html
bolds.html
lists.html
run.html
margin_sum.html
classes.html
descendants.html
unknown.html
nobr.html
colspan.html
pre.html
line.html
cells.html
paragraphs.html
breaks.html
pictures.html
chain.html
self.html
names.html
icons.html
quote.html
bodies.html
styletags.html
margins.html
nul.html
margin.html
lying.html
glyphless.txt
ROWS
ran_row() { case $ran in *" $1 "*) return 0 ;; esac; return 1; }
# Those that Qt's layout takes minutes, gigabytes or a range past its own for show as their
# text, with one line on stderr.
for page in tables divs bolds lists margin_sum classes colspan pre; do
  ran_row "$page.html" || continue
  [ "$(grep -c "shows $work/$page.html as plain text: it does not lay out within" "$work/log")" = 1 ] ||
    fail "$page.html: not one line on stderr"
done
if ran_row icons.html; then
  grep -q "icon0.ico and any further ones are not shown" "$work/log" || fail "icons.html: no line on stderr"
fi
# The 134-byte page of a margin past the layout's range, held by the check, shows as a page.
if ran_row margin.html; then
  ! grep -q "$work/margin.html" "$work/log" || fail "margin.html: $(grep "$work/margin.html" "$work/log")"
  show "$work/margin.html"
  tw_wait_page "$hw" "one" || fail "margin.html did not show"
fi
if [ "$part" = rows1 ] || [ "$part" = rows2 ]; then
  kill -TERM "$viewer"
  tw_ends_with_zero "$viewer" 20 "after SIGTERM"
  [ "$failures" = 0 ] || tail -n 40 "$work/log"
  tw_finish
fi

# Every road out of a selection: a copy, PRIMARY, a drag inside the window. Each answers at
# once with text only, never the bytes of a file the page names.
# A selection offers text only: SELECTION is clipboard or primary.
offers_text_only() {  # SELECTION WHAT
  local targets target data
  targets=$(timeout 2 xclip -o -selection "$1" -t TARGETS 2>&1) || { fail "$2: its targets did not come: $targets"; return; }
  case "$targets" in *opendocument*) fail "$2 offers $targets" ;; esac
  for target in $targets; do
    case "$target" in TARGETS | MULTIPLE | TIMESTAMP | SAVE_TARGETS) continue ;; esac
    data=$(timeout 2 xclip -o -selection "$1" -t "$target" 2>/dev/null | head -c 1000000 | tr -d '\0')
    case "$data" in *SECRET-BYTES*) fail "$2: its $target holds a file the page names" ;; esac
  done
  case "$(timeout 2 xclip -o -selection "$1")" in *"copied words"*) ;; *) fail "$2 lacks the page's text" ;; esac
}
show "$work/roads.html"
tw_wait_page "$hw" "copied words" || fail "roads.html did not show"
keys ctrl+a ctrl+c
offers_text_only clipboard "a copy"
answers_within 2 "after reading the clipboard"
read -r wx wy < <(xwininfo -id "$hw" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# A press inside a selection drags it: a click below the text drops the selection first.
xdotool mousemove $((wx + 300)) $((wy + 400)) click 1
sleep 0.3
xdotool mousemove $((wx + 5)) $((wy + 30)) mousedown 1 mousemove $((wx + 300)) $((wy + 200)) mouseup 1
sleep 0.3
offers_text_only primary "PRIMARY"
answers_within 2 "after reading PRIMARY"
# The selected first line, below the menu bar, dragged over the page.
keys ctrl+a
xdotool mousemove $((wx + 30)) $((wy + 34)) mousedown 1
for s in $(seq 8); do xdotool mousemove $((wx + 30 + 20 * s)) $((wy + 34 + 30 * s)); sleep 0.1; done
xdotool mouseup 1
sleep 0.3
xdotool key Escape
answers_within 2 "after dragging the selection"

# A termination signal ends the viewer at once, with code 0.
kill -TERM "$viewer"
tw_ends_with_zero "$viewer" 20 "after SIGTERM"

# So do a termination signal, Quit and closing the window while a page that never lays
# out (tables 25 deep: hours of layout) is being laid out; its layout process goes with the
# viewer.
for how in signal quit close; do
  start_viewer "$work/small.html"
  show "$work/tables.html"
  for _ in $(seq 50); do [ -n "$(pgrep -P "$viewer")" ] && break; sleep 0.1; done
  probe=$(pgrep -P "$viewer")
  [ -n "$probe" ] || fail "$how: no layout process for tables.html"
  sleep 1
  case $how in
    signal) kill -TERM "$viewer" ;;
    quit) keys ctrl+q ;;
    close) "$helper" close "$hw" ;;
  esac
  tw_ends_with_zero "$viewer" 20 "$how while a page is laid out"
  [ -z "$probe" ] || tw_ends_within "$probe" 20 || fail "$how: the layout process outlives the viewer"
done

# A large real page takes what it needs while shown, and gives it back once another shows.
python3 - "$start_page" <<'PY'
import re, sys
page = open(sys.argv[1], encoding='utf-8').read()
head, body, tail = re.match(r'(?s)(.*<body[^>]*>)(.*)(</body>.*)', page).groups()
open('large.html', 'w', encoding='utf-8').write(head + body * (8 * 1024 * 1024 // len(body.encode())) + tail)
PY
start_viewer "$work/small.html"
t0=$(now_ms)
show "$work/large.html"
answers_within 5 "the 8 MB page"
settle "the 8 MB page"
echo "an 8 MB page laid out in $(($(now_ms) - t0)) ms, $(rss_mb "$viewer") MB (from $base), at most $peak MB with its layout process"
tw_wait_page "$hw" "Tintwell ヘルプ" || fail "the 8 MB page did not show as a page"
show "$work/small.html"
answers_within 5 "back to a small page"
settle "back to a small page"
mb=$(rss_mb "$viewer")
echo "back on a small page: $mb MB"
[ "$heap_figures_apply" = 0 ] || [ "$mb" -le $((base + 100)) ] || fail "after the 8 MB page the viewer stays at $mb MB (from $base)"
"$helper" close "$hw"
tw_ends_within "$viewer" 50 || fail "the viewer runs on after its window closed"
tw_untrack "$viewer"

# With a clipboard manager that keeps what a program leaves on the clipboard: a copy, then
# the window closed: the manager gets the text and its HTML, and the viewer ends with code 0.
mkdir "$work/kept"
"$helper" clipboard-manager "$work/kept" >"$work/manager.log" 2>&1 &
manager=$!
tw_track "$manager"
for _ in $(seq 50); do grep -q ready "$work/manager.log" && break; sleep 0.1; done
"$guidebrows" "$start_page" >"$work/quit.log" 2>&1 &
viewer=$!
tw_track "$viewer"
tw_wait_help || fail "no Help window for the start page"
keys ctrl+a ctrl+c
"$helper" close "$hw"
tw_ends_with_zero "$viewer" 100 "closed with a clipboard manager ($(cat "$work/quit.log"))"
grep -q saved "$work/manager.log" || fail "the clipboard manager was not asked to save: $(cat "$work/manager.log")"
grep -Eq '^text/plain [1-9]' "$work/manager.log" || fail "the clipboard manager got no text: $(cat "$work/manager.log")"
for part in "Tintwell ヘルプ" "Guidebrows は終了します"; do
  grep -q "$part" "$work/kept/text_html" 2>/dev/null ||
    fail "the HTML the clipboard manager got lacks $part: $(head -c 300 "$work/kept/text_html" 2>/dev/null)"
done

[ "$failures" = 0 ] || tail -n 40 "$work/log"
tw_finish
