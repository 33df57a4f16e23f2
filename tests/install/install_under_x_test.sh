#!/usr/bin/env bash
# Tintwell installed into a fresh prefix, as a user installs it:
# - lib/tintwell holds the two application folders and nothing of the build's tests or
#   benchmarks; bin/tintwell, both desktop entries and the icons stand beside them;
# - started by its command from another folder, under a private X server, the installed
#   program shows its window with its pictures, opens its sounds, reads the "JIS(日本)"
#   names with its own dictionary, starts its Snapgrab for the eyedropper and its Guidebrows,
#   with the start page, for Help;
# - with a picture and a sound taken out of the prefix, it says so: the checks above see
#   what is missing;
# - both windows carry their program's own icon and the class their entry names, whichever
#   name the program was started by;
# - installed from a build tree nobody may write, staged under DESTDIR at a prefix the
#   entries must quote, it writes nothing into the tree;
# - made the program for web pages, Guidebrows opens HTML and XHTML pages from xdg-open where
#   it finds no desktop.
# Usage: install_under_x_test.sh CMAKE BUILD_DIR
set -u
cmake=${1:?path to cmake} build=${2:?build folder}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo xprop:x11-utils import identify compare \
  desktop-file-validate:desktop-file-utils update-desktop-database:desktop-file-utils \
  xdg-open:xdg-utils xdg-mime:xdg-utils
tw_make_work

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { echo "FAIL: the install failed"; cat "$work/install.log"; exit 1; }
app=$prefix/lib/tintwell/Tintwell.app/Contents
viewer=$app/Resources/Guidebrows.app/Contents/bin/Guidebrows

for file in "$app/bin/Tintwell" "$app/lib/libtw_audio_plugin.so" "$app/Resources/Readings.dic" \
    "$app/Resources/Index.html" "$app/Resources/Mask" "$app/Resources/Click.aiff" \
    "$app/Resources/Drip.wav" "$app/Resources/Speaker1.png" "$viewer" \
    "$prefix/lib/tintwell/Snapgrab.app/Contents/bin/Snapgrab"; do
  [ -f "$file" ] || fail "${file#"$prefix"/} is not installed"
done
[ "$(ls "$app/bin")" = Tintwell ] || fail "Tintwell.app/Contents/bin holds $(ls "$app/bin" | tr '\n' ' ')"
pictures=("$app"/Resources/*.png)
[ ${#pictures[@]} = 26 ] || fail "${#pictures[@]} pictures, not 26 and Mask"
shipped=$(find "$prefix" -name 'tw_*' -o -name '*_test*' -o -name '*bench*')
[ -z "$shipped" ] || fail "build helpers installed: $shipped"

[ "$(readlink -f "$prefix/bin/tintwell")" = "$(readlink -f "$app/bin/Tintwell")" ] ||
  fail "bin/tintwell leads to '$(readlink -f "$prefix/bin/tintwell")'"
entries=$prefix/share/applications
value() { sed -n "s/^$2=//p" "$1" | head -n1; }
for entry in "tintwell.desktop $prefix/bin/tintwell" "guidebrows.desktop $viewer"; do
  read -r name program <<<"$entry"
  desktop-file-validate "$entries/$name" || fail "$name does not validate"
  # A path without reserved characters goes unquoted: some openers keep the quotes.
  case $(value "$entries/$name" Exec) in
    "$program" | "$program "*) ;;
    *) fail "$name starts '$(value "$entries/$name" Exec)', not $program" ;;
  esac
  grep -qxF "$entries/$name" "$build/install_manifest.txt" || fail "install_manifest.txt does not list $name"
done
for key in 'GenericName\[ja\]' 'Comment\[ja\]' GenericName Comment; do
  [ -n "$(value "$entries/tintwell.desktop" "$key")" ] || fail "tintwell.desktop has no $key"
done
case ";$(value "$entries/tintwell.desktop" Categories)" in *";Graphics;"*) ;; *) fail "Tintwell is not under Graphics" ;; esac
for name in tintwell guidebrows; do
  [ "$(value "$entries/$name.desktop" Icon)" = $name ] || fail "$name.desktop's icon is not $name"
  for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$name.png
    [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}x$size icon of $name"
  done
done
[ "$(value "$entries/tintwell.desktop" StartupWMClass)" = Tintwell ] || fail "tintwell.desktop names no class Tintwell"
[ "$(value "$entries/guidebrows.desktop" StartupWMClass)" = Guidebrows ] || fail "guidebrows.desktop names no class Guidebrows"

# A packager's install: from a build tree nobody may write (a read-only mount of it in a
# namespace of our own, where one can be made), staged under DESTDIR, at a prefix with a space.
listing() { find "$build" -path "$build/Testing" -prune -o ! -name install_manifest.txt -printf '%P %T@ %s\n' | sort; }
stage=$work/stage staged=$work/stage/opt/tint\ well
before=$(listing)
DESTDIR=$stage unshare -rm sh -c 'mount --bind -o ro "$1" "$1" 2>/dev/null || exit 77
  exec "$2" --install "$1" --prefix "/opt/tint well"' sh "$build" "$cmake" >"$work/staged.log" 2>&1
rc=$?
if [ "$rc" = 77 ] || { [ "$rc" != 0 ] && ! unshare -rm true 2>/dev/null; }; then
  echo "note: no read-only mount here; the build tree is only watched"
  DESTDIR=$stage "$cmake" --install "$build" --prefix "/opt/tint well" >"$work/staged.log" 2>&1
  rc=$?
fi
[ "$rc" = 0 ] || { fail "the install from a read-only build tree failed:"; cat "$work/staged.log"; }
[ "$(listing)" = "$before" ] || fail "the install wrote into the build tree: $(diff <(echo "$before") <(listing) | head -5)"
for entry in "tintwell.desktop /opt/tint well/bin/tintwell" \
    "guidebrows.desktop /opt/tint well/lib/tintwell/Tintwell.app/Contents/Resources/Guidebrows.app/Contents/bin/Guidebrows"; do
  read -r name program <<<"$entry"
  desktop-file-validate "$staged/share/applications/$name" || fail "the staged $name does not validate"
  case $(value "$staged/share/applications/$name" Exec) in
    "\"$program\"" | "\"$program\" "*) ;;
    *) fail "the staged $name starts '$(value "$staged/share/applications/$name" Exec)', not \"$program\"" ;;
  esac
done
[ -x "$staged/lib/tintwell/Tintwell.app/Contents/bin/Tintwell" ] || fail "nothing staged under DESTDIR"

tw_start_xvfb
# The window's icon of SIZE pixels as a picture, from _NET_WM_ICON's sizes in turn.
window_icon() { # WID SIZE OUT
  xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr ',' '\n' | awk -v want="$2" '
    { v[n++] = $1 }
    END {
      for (i = 0; i + 1 < n; i += 2 + v[i] * v[i + 1]) {
        w = v[i]; h = v[i + 1]
        if (w != want) continue
        print "# ImageMagick pixel enumeration: " w "," h ",255,srgba"
        for (k = 0; k < w * h; k++) {
          p = v[i + 2 + k]
          printf "%d,%d: (%d,%d,%d,%d)\n", k % w, int(k / w), int(p / 65536) % 256, int(p / 256) % 256, p % 256, int(p / 16777216) % 256
        }
      }
    }' >"$work/icon.txt"
  [ -s "$work/icon.txt" ] && convert txt:"$work/icon.txt" "$3" 2>/dev/null
}
# The window's class is CLASS with the instance INSTANCE, and its icon the program's own at
# 32 and 128 pixels, as it ships in the application folder.
check_window() { # WID INSTANCE CLASS ICONS WHAT
  local class size difference
  class=$(xprop -id "$1" WM_CLASS)
  [ "$class" = "WM_CLASS(STRING) = \"$2\", \"$3\"" ] || fail "$5: $class, not $2, $3"
  for size in 32 128; do
    if window_icon "$1" $size "$work/icon.png"; then
      difference=$(compare -metric RMSE "$4-$size.png" "$work/icon.png" null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p')
      awk -v d="${difference:-1}" 'BEGIN { exit !(d < 0.02) }' || fail "$5: the ${size}px icon is not $(basename "$4")'s ($difference)"
    else
      fail "$5: no ${size}px icon: $(xprop -id "$1" _NET_WM_ICON | head -c 80)"
    fi
  done
}
mapped() { grep -qF "$1" "/proc/$app_pid/maps"; }
quit() {
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$app_pid" 2>/dev/null && fail "still running after Ctrl+Q"
  wait "$app_pid" 2>/dev/null
  tw_untrack "$app_pid"
}
# The "JIS(日本)" tab, speech on, then its first swatch.
pick_with_speech() {
  tw_click 440 130
  tw_click 761 29
  tw_click $((156 + 12)) $((183 + 6))
  sleep 1
}

cd /
tw_start_tintwell "$prefix/bin/tintwell"
check_window "$wid" tintwell Tintwell "$app/Resources/Icons/tintwell" "started as tintwell"
pick_with_speech
for part in "$app/lib/libtw_audio_plugin.so" "$app/Resources/Readings.dic"; do
  for _ in $(seq 30); do mapped "$part" && break; sleep 0.1; done
  mapped "$part" || fail "${part#"$prefix"/} is not in use after a pick with speech on"
done

# The eyedropper's Snapgrab leaves the screen on the clipboard.
tw_click 761 112
tw_wait_clipboard_png 50 || fail "no Snapgrab picture on the clipboard"
tw_click 761 112

# Help starts the installed viewer with its start page.
tw_choose_help
if tw_wait_help; then
  [ "$(tw_viewers | wc -l)" = 1 ] || fail "$(tw_viewers | wc -l) viewers run after Help"
  for p in $(tw_viewers); do
    [ "$(readlink "/proc/$p/exe")" = "$(readlink -f "$viewer")" ] || fail "Help started $(readlink "/proc/$p/exe")"
  done
  check_window "$hw" guidebrows Guidebrows "${viewer%/bin/Guidebrows}/Resources/Icons/guidebrows" "the Help window"
  xdotool windowfocus --sync "$hw" 2>/dev/null
  page=$(tw_copy_page)
  case $page in *"Tintwell ヘルプ"*) ;; *) fail "the Help window does not show the start page: '${page:0:80}'" ;; esac
else
  fail "no Help window after Help"
fi
quit
if grep -E 'cannot|off:' "$work/log"; then fail "the installed program missed a part of itself"; fi

# Without a picture and a sound of its own the program says which.
rm "$app/Resources/Speaker1.png" "$app/Resources/Click.aiff"
: >"$work/log"
tw_start_tintwell "$app/bin/Tintwell"
check_window "$wid" tintwell Tintwell "$app/Resources/Icons/tintwell" "started as Tintwell"
pick_with_speech
quit
grep -q 'Speaker1.png cannot be opened' "$work/log" || fail "no word of the missing picture: $(cat "$work/log")"
grep -q 'Click.aiff cannot be opened' "$work/log" || fail "no word of the missing sound: $(cat "$work/log")"

# Guidebrows made the program for web pages, in the user's own settings; xdg-open, finding no
# desktop, reads the entries itself. The claims of the entries are gathered as desktops do.
for p in $(tw_viewers); do
  kill "$p"
  tw_ends_within "$p" 50 || fail "the Help viewer runs on"
done
opener() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u GNOME_DESKTOP_SESSION_ID -u KDE_FULL_SESSION -u BROWSER \
    XDG_DATA_HOME="$prefix/share" XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS=/usr/share "$@"
}
mkdir -p "$work/config"
opener xdg-mime default guidebrows.desktop text/html
update-desktop-database "$entries"
# The page the viewer shows, as copied from it: once it shows TEXT.
shows() {
  local _
  for _ in $(seq 20); do
    hw=$(tw_help_window)
    if [ -n "$hw" ]; then
      xdotool windowfocus --sync "$hw" 2>/dev/null
      page=$(tw_copy_page)
      case $page in *"$1"*) return 0 ;; esac
    fi
    sleep 0.5
  done
  return 1
}
printf '<html><body><p>Opened by <b>xdg-open</b></p></body></html>\n' >"$work/page.html"
cat >"$work/page.xhtml" <<'PAGE'
<?xml version="1.0" encoding="UTF-8"?>
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>x</title></head>
<body><p>An <b>XHTML</b> page</p></body></html>
PAGE
opener xdg-open "$work/page.html" >"$work/open.log" 2>&1 &
tw_track $!
shows "Opened by xdg-open" || fail "xdg-open shows no page in Guidebrows: $(cat "$work/open.log") '${page:0:80}'"
[ "$(opener xdg-mime query filetype "$work/page.xhtml")" = application/xhtml+xml ] ||
  fail "page.xhtml is taken for $(opener xdg-mime query filetype "$work/page.xhtml")"
opener xdg-open "$work/page.xhtml" >"$work/open.log" 2>&1 &
opened=$!
tw_track $opened
shows "An XHTML page" || fail "xdg-open shows no XHTML page as HTML in Guidebrows: $(cat "$work/open.log") '${page:0:80}'"
tw_ends_with_zero "$opened" 50 "xdg-open of an XHTML page"
tw_finish
