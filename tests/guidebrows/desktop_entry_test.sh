#!/usr/bin/env bash
# The desktop entry shipped in Guidebrows.app offers the viewer for HTML files and starts
# the built program with the chosen files.
# Usage: desktop_entry_test.sh DESKTOP_FILE PATH_TO_GUIDEBROWS
set -u
entry=${1:?desktop file} program=${2:?path to Guidebrows}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -f "$entry" ] || { echo "FAIL: no $entry"; exit 1; }
value() { sed -n "s/^$1=//p" "$entry" | head -n1; }
[ "$(head -n1 "$entry")" = "[Desktop Entry]" ] || fail "the first line is not [Desktop Entry]"
[ "$(value Type)" = Application ] || fail "Type is '$(value Type)'"
[ "$(value Name)" = Guidebrows ] || fail "Name is '$(value Name)'"
case ";$(value MimeType);" in *";text/html;"*) ;; *) fail "MimeType '$(value MimeType)' lacks text/html" ;; esac
# Quoted only where the path holds a reserved character: some openers keep the quotes.
case $program in
  *[[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`]*) want="\"$program\" %F" ;;
  *) want="$program %F" ;;
esac
[ "$(value Exec)" = "$want" ] || fail "Exec is '$(value Exec)', not $want"
[ -x "$program" ] || fail "$program is not a program"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
fi
[ "$failures" = 0 ] || exit 1
echo PASS
