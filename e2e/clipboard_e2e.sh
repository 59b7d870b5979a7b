#!/usr/bin/env bash
# End-to-end check of the clipboard keeper on the real Win32 clipboard under Wine: a text, an
# image and a file list kept, the clipboard taken over by a copy, and everything put back
# byte for byte with the marks; a newer copy left alone; a clipboard held by another thread
# waited for, then given up on. The time to keep and restore a 10 MB image is printed, not
# judged.
#
#   clipboard_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds clipboardfixture.exe and PointSeekHook.dll. The log goes to
# OUTPUT_DIR. Exit 0 pass, 1 fail, 77 when Wine is not available.
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
# mscoree and mshtml stay off: the fixture needs neither Mono nor Gecko.
session_open --dlls "mscoree,mshtml=" 700 clipboardfixture.exe PointSeekHook.dll -- "$@"

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/clipboardfixture.exe" "$BUILD/PointSeekHook.dll" "$APP/"
LOG="$OUT/clipboard.log"
rm -f "$LOG"
(cd "$APP" && timeout 120 wine clipboardfixture.exe --log "$(winpath "$LOG")" \
  >"$OUT/clipboardfixture.out" 2>&1)
rc=$?

# Kept: the Unicode text (13), the image (8) and its V5 form that Wine derives (17), the
# files (15) and the program's own format; not the ANSI and OEM texts, the locale, the
# bitmap or the private format. Registered formats are numbered from 0xC000.
EXPECTED="kept 1 8 13 15 17 test
keeping moved the sequence 0
the copy moved the sequence 1
restore done
text same
image same
files same
test format same
private (none)
marks zero zero
ansi text same
restore over a newer copy moved
newer copy stays
restore while held 150 ms done
image after the wait same
restore while held 1500 ms busy after at least 500 ms 1
the selection stays
big image same
done"
got=$(tr -d '\r' <"$LOG" 2>/dev/null)
timing=$(grep '^timing ' <<<"$got")
got=$(grep -v '^timing ' <<<"$got")
if [ "$rc" -eq 0 ] && [ "$got" = "$EXPECTED" ]; then
  pass "kept and restored byte for byte, with the marks; a newer copy stays; a held clipboard waited for and given up on"
else
  fail "the clipboard fixture (exit $rc) logged other than expected (< expected, > logged):"
  diff <(printf '%s\n' "$EXPECTED") <(printf '%s\n' "$got") | grep '^[<>]' | sed 's/^/    /'
fi
echo "measured: ${timing:-no timing line}"

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; the log is in $OUT"
  exit 1
fi
echo "PASS: clipboard keeper end-to-end"
exit 0
