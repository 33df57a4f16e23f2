#!/usr/bin/env bash
# Tintwell installed into a fresh prefix, as a user installs it:
# - lib/tintwell holds the two application folders and nothing of the build's tests or
#   benchmarks; bin/tintwell, both desktop entries and the icons stand beside them;
# - started by its command from another folder, under a private X server, the installed
#   program shows its window with its pictures, opens its sounds, reads the "JIS(日本)"
#   names with its own dictionary, starts its Snapgrab for the eyedropper and its Guidebrows,
#   with the start page, for Help;
# - with a picture and a sound taken out of the prefix, it says so: the checks above see
#   what is missing.
# Usage: install_under_x_test.sh CMAKE BUILD_DIR
set -u
cmake=${1:?path to cmake} build=${2:?build folder}
# shellcheck source=../support/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
tw_require_tools xdotool xclip xwininfo import identify desktop-file-validate:desktop-file-utils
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
  case $(value "$entries/$name" Exec) in
    "\"$program\""*) ;;
    *) fail "$name starts '$(value "$entries/$name" Exec)', not $program" ;;
  esac
done
for key in 'GenericName\[ja\]' 'Comment\[ja\]' GenericName Comment; do
  [ -n "$(value "$entries/tintwell.desktop" "$key")" ] || fail "tintwell.desktop has no $key"
done
case ";$(value "$entries/tintwell.desktop" Categories)" in *";Graphics;"*) ;; *) fail "Tintwell is not under Graphics" ;; esac
[ "$(value "$entries/tintwell.desktop" Icon)" = tintwell ] || fail "the entry's icon is not tintwell"
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/tintwell.png
  [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}x$size icon"
done

tw_start_xvfb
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
tw_start_tintwell "$prefix/bin/tintwell"
pick_with_speech
quit
grep -q 'Speaker1.png cannot be opened' "$work/log" || fail "no word of the missing picture: $(cat "$work/log")"
grep -q 'Click.aiff cannot be opened' "$work/log" || fail "no word of the missing sound: $(cat "$work/log")"
tw_finish
