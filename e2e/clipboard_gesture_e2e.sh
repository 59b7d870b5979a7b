#!/usr/bin/env bash
# End-to-end check that a real right drag leaves the user's clipboard as it was, under Wine
# with real X input: another program (clipboardfixture.exe put) puts a text, an image
# (CF_DIB) and a file list (CF_HDROP) on the clipboard and saves their bytes; then, with the
# real PointSeek.exe running,
#   - a right drag over the fixture browser's line copies it (the clipboard taken over),
#     opens the search address, and afterwards every saved format reads back byte for byte;
#   - a right drag over the text of Wine's own Notepad (no browser) does what the program
#     does in any other window: it selects and copies the text and searches it, and the
#     clipboard again reads back byte for byte.
#
#   clipboard_gesture_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds PointSeek.exe, PointSeekHook.dll, windowprobe.exe, browserfixture.exe,
# urlrecorder.exe and clipboardfixture.exe. Logs go to OUTPUT_DIR. Exit 0 pass, 1 fail, 77
# when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
# shellcheck source=e2e/fixture_browser.sh
. "$HERE/fixture_browser.sh"
session_open 1150 PointSeek.exe PointSeekHook.dll windowprobe.exe browserfixture.exe \
  urlrecorder.exe clipboardfixture.exe -- "$@"

BROWSER_LOG="$OUT/browser.log"
# shellcheck source=e2e/tray_session.sh
. "$HERE/tray_session.sh"
rm -f "$OUT"/*.out "$BROWSER_LOG" "$URL_LOG"
APP="$SESSION_RUN/app"
SAVED="$SESSION_RUN/saved"
mkdir -p "$APP" "$SAVED"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" \
  "$BUILD/browserfixture.exe" "$BUILD/urlrecorder.exe" "$BUILD/clipboardfixture.exe" "$APP/"
[ -d "$DATA" ] && cp -r "$DATA/." "$APP/"
# A window of Chrome's classes counts as a browser only when its program is one.
cp "$APP/browserfixture.exe" "$APP/chrome.exe"

# The recorder as the http and https handler: every launch is a line "open ADDRESS".
register_recorder

clipboard() { (cd "$APP" && wine clipboardfixture.exe "$1" "$(winpath "$SAVED")" 2>/dev/null | tr -d '\r'); }
# put_clipboard WHAT: the user's clipboard, its bytes saved.
put_clipboard() {
  local got
  got=$(clipboard put)
  if [ "$(grep -c ' saved ' <<<"$got")" -eq 3 ]; then
    echo "$1: $(paste -sd ',' <<<"$got")"
  else
    echo "FAIL: $1: the clipboard fixture could not put and save the formats:"
    printf '%s\n' "$got" | sed 's/^/    /'
    exit 1
  fi
}
COMPARED=""
clipboard_same() { COMPARED=$(clipboard compare) && [ "$(grep -c ' same$' <<<"$COMPARED")" -eq 3 ]; }
# expect_clipboard WHAT: within 3 s every saved format reads back byte for byte.
expect_clipboard() {
  if wait_for 3 "clipboard as before" clipboard_same >/dev/null; then
    pass "$1: the text, the image and the file list read back byte for byte"
  else
    fail "$1: the clipboard is not as before:"
    printf '%s\n' "$COMPARED" | sed 's/^/    /'
  fi
}

# --- the browser and the program ------------------------------------------------------------
BX=100 BY=120 BW=800 BH=400
start_fixture_browser chrome.exe "$BROWSER_LOG" "$BX,$BY,$BW,$BH"
BROWSER_PID=$FIXTURE_PID
read -r PAGE_L _ PAGE_R PAGE_B <<<"$(layout page)"
read -r TEXT_L TEXT_T TEXT_R TEXT_B <<<"$(layout text)"
LINE_TEXT=$(line_text)
TY=$(((TEXT_T + TEXT_B) / 2))
[ "$LINE_TEXT" = "hello world pointseek 搜索" ] ||
  { echo "FAIL: the browser's line reads '$LINE_TEXT'"; exit 1; }
LINE_URL="https://www.baidu.com/s?ie=utf-8&wd=hello%20world%20pointseek%20%E6%90%9C%E7%B4%A2"

# The first pointer move after start arrives twice; have it away from everything.
move $((PAGE_R - 20)) $((PAGE_B - 20))
sleep 0.3

(cd "$APP" && exec wine PointSeek.exe >"$OUT/pointseek.out" 2>&1) &
POINTSEEK_PID=$!
wait_for 30 "main frame window (class $FRAME)" frame_exists || exit 1
wait_for 20 "search bar at start-up" bar_visible || exit 1
wait_for 25 "end of the start-up freeze (hidden bar)" bar_hidden || exit 1
sleep 0.5

# --- a right drag in the browser ------------------------------------------------------------
echo "--- right drag over the browser's line ---"
put_clipboard "the user's clipboard"
n=$(browser_lines) u=$(url_lines)
drag 3 $((TEXT_L - 20)) $((TEXT_R + 30)) "$TY"
if wait_for 5 "the browser's copy" logged "$n" "copy $LINE_TEXT" >/dev/null; then
  pass "browser: the capture copies the line (the clipboard is taken over)"
else
  fail "browser: the page never copied '$LINE_TEXT'; it logged:"
  tail -n +"$((n + 1))" "$BROWSER_LOG" | sed 's/^/    /'
fi
expect_open "browser" "$u" "$LINE_URL"
expect_clipboard "browser, after the right drag"
# The page's empty part, for the bar to go.
move $((PAGE_L + 150)) $((PAGE_B - 40))
sleep 0.2
xdotool click 1
sleep 0.5
probe close Chrome_WidgetWin_1 - >/dev/null
wait_for 10 "end of the browser fixture" ended "$BROWSER_PID" >/dev/null || echo "note: the browser fixture still runs"

# --- a right drag in Notepad ----------------------------------------------------------------
echo "--- right drag over Notepad's text ---"
NOTE_TEXT="notepad words here"
printf '%s\r\n' "$NOTE_TEXT" >"$APP/note.txt"
(cd "$APP" && exec wine notepad "$(winpath "$APP/note.txt")" >"$OUT/notepad.out" 2>&1) &
notepad_shows() { [ "$(probe place Notepad - | tr -d '\r' | awk '{ print $5 }')" = 1 ]; }
wait_for 20 "Notepad's window" notepad_shows || exit 1
sleep 0.5
# The client area from the window's place and its client size: equal borders left, right
# and below, the caption and the menu above.
read -r NL NT NW NH _ <<<"$(probe place Notepad - | tr -d '\r')"
read -r _ CW CH <<<"$(probe sizes Notepad - | tr -d '\r' | awk '$1 == "client"')"
BORDER=$(((NW - CW) / 2))
CL=$((NL + BORDER)) CT=$((NT + NH - CH - BORDER))
echo "notepad: window ($NL,$NT) ${NW}x${NH}, client ($CL,$CT) ${CW}x${CH}"
NY=$((CT + 9))
put_clipboard "the user's clipboard"
u=$(url_lines)
drag 3 $((CL + 3)) $((CL + 320)) "$NY"
expect_open "Notepad (the search is of the text copied from it)" "$u" "https://www.baidu.com/s?ie=utf-8&wd=notepad%20words%20here"
expect_clipboard "Notepad, after the right drag"
alive "$POINTSEEK_PID" || fail "PointSeek ended during the check"

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; the logs are in $OUT"
  exit 1
fi
echo "PASS: the user's clipboard survives right drags"
exit 0
