#!/usr/bin/env bash
# End-to-end check of the gestures under Wine, with real X input from xdotool: a fixture
# browser (browserfixture.exe run as chrome.exe: Chrome's window classes, a page with a line
# of text, an address box) is driven while the real PointSeek.exe runs, and a recorder registered as
# the http and https handler (urlrecorder.exe) logs every address the shell is asked to
# open. First the fixtures are checked on their own; then, with a taskbar fixture in place
# and the start-up freeze over:
#   - the right-drag selection search, the right double click, the left selection with a
#     middle click and Enter in the address box each open exactly the search address that
#     the current engine (button 1 of the default provider's button data file) builds from
#     the text;
#   - a plain right click shows the bar, as the left selection and the address-box click do,
#     and what is typed then (after earlier searches left their text in the box) is searched
#     alone;
#   - in smart browsing (the wheel over the page), holding the left button pages down
#     repeatedly, and the paging stops with the release;
#   - resting on the tip opens the corner navigation: the frame between the top strip and
#     the taskbar, the bar above it;
#   - the exit command in the middle of a right-drag selection ends PointSeek, and the page
#     gets the left release before the user lets go of the right button;
#   - with Option_DiagnosticLog 1, the right drag's lines (the right press over an enabled
#     browser, the gesture, the copied text, the address) are in the diagnostic log under
#     the prefix's local application data, in GBK with CR LF ends, and the tray command
#     诊断日志… opens it in Notepad.
#
#   gestures_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds PointSeek.exe, PointSeekHook.dll, windowprobe.exe, browserfixture.exe,
# urlrecorder.exe and taskbarfixture.exe. Logs and the pictures (bar_mode1.png ...
# bar_mode4.png, the bar in each of its modes, and corner_navigation.png) go to OUTPUT_DIR;
# with GESTURES_E2E_IMAGES=DIR the pictures are copied to DIR as well (docs/images).
# Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 1000 PointSeek.exe PointSeekHook.dll windowprobe.exe browserfixture.exe \
  urlrecorder.exe taskbarfixture.exe -- "$@"
# shellcheck source=e2e/tray_session.sh
. "$HERE/tray_session.sh"
# shellcheck source=e2e/fixture_browser.sh
. "$HERE/fixture_browser.sh"

BROWSER_LOG="$OUT/browser.log"
PICTURES="bar_mode1.png bar_mode2.png bar_mode3.png bar_mode4.png corner_navigation.png"
for f in $PICTURES corner_navigation_failed.png; do rm -f "$OUT/$f"; done
rm -f "$OUT"/*.out "$BROWSER_LOG" "$URL_LOG" "$TASKBAR_LOG"

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" \
  "$BUILD/browserfixture.exe" "$BUILD/urlrecorder.exe" "$BUILD/taskbarfixture.exe" "$APP/"
[ -d "$DATA" ] && cp -r "$DATA/." "$APP/"
# As Chrome: a Chromium window counts as a browser only when its program is a known one.
cp "$APP/browserfixture.exe" "$APP/chrome.exe"

SCREEN_W=1024
TOP_STRIP=28
CORNER_BAR_H=50

# --- the expected addresses --------------------------------------------------------------
# A fresh prefix has provider 0 (Baidu) and the current button 1, the first search button of
# SearchButtonData_ForBaidu.txt (https://www.baidu.com/s?ie=utf-8&wd=UTF8): the text in
# UTF-8, each byte of 0x80 and above as %XX, and of the ASCII the bytes that mean something
# in a query (control bytes, space, " # % & + < > \ and 0x7F) as %XX too.
declare -A SEARCH_URLS=(
  ["hello world pointseek 搜索"]="https://www.baidu.com/s?ie=utf-8&wd=hello%20world%20pointseek%20%E6%90%9C%E7%B4%A2"
  ["hello world"]="https://www.baidu.com/s?ie=utf-8&wd=hello%20world"
  ["pointseek"]="https://www.baidu.com/s?ie=utf-8&wd=pointseek"
  ["gesture"]="https://www.baidu.com/s?ie=utf-8&wd=gesture"
  ["news"]="https://www.baidu.com/s?ie=utf-8&wd=news"
)
# search_url TEXT: the address a search for TEXT opens.
search_url() {
  [ -n "${SEARCH_URLS[$1]+set}" ] || { echo "search_url: no expected address for '$1'" >&2; return 1; }
  printf '%s' "${SEARCH_URLS[$1]}"
}

register_recorder

# --- the fixture browser --------------------------------------------------------------------
browser_title() { probe texts Chrome_WidgetWin_1 - | tr -d '\r' | head -n 1; }
title_is() { [ "$(browser_title)" = "$1" ]; }

BX=100 BY=120 BW=800 BH=400
start_fixture_browser chrome.exe "$BROWSER_LOG" "$BX,$BY,$BW,$BH"
read -r PAGE_L PAGE_T PAGE_R PAGE_B <<<"$(layout page)"
read -r BOX_L BOX_T BOX_R BOX_B <<<"$(layout omnibox)"
read -r TEXT_L TEXT_T TEXT_R TEXT_B <<<"$(layout text)"
LINE_TEXT=$(line_text)
read -r _ _ HELLO <<<"$(word 0)"
read -r WORLD_L WORLD_R WORLD <<<"$(word 1)"
read -r SEEK_L SEEK_R SEEK <<<"$(word 2)"
TY=$(((TEXT_T + TEXT_B) / 2))
BOX_X=$(((BOX_L + BOX_R) / 2)) BOX_Y=$(((BOX_T + BOX_B) / 2))
echo "browser: page ($PAGE_L,$PAGE_T)-($PAGE_R,$PAGE_B), text ($TEXT_L,$TEXT_T)-($TEXT_R,$TEXT_B): '$LINE_TEXT'"
if [ "$LINE_TEXT" != "hello world pointseek 搜索" ] || [ -z "$SEEK" ]; then
  echo "FAIL: the browser's layout lines are not what this check reads:"
  cat "$BROWSER_LOG"
  exit 1
fi

# Clicks on the page's empty part, each at its own point, so that two of them never make
# a double click; for whatever follows, the page has the focus again.
BLANK=0
blank_click() {
  BLANK=$((BLANK + 1))
  move $((PAGE_L + 120 + 37 * BLANK)) $((PAGE_B - 40))
  sleep 0.2
  xdotool click 1
  sleep 0.3
}

# The first pointer move after start arrives twice; have it away from everything.
move $((PAGE_R - 20)) $((PAGE_B - 20))
sleep 0.3

# =========================================================================================
echo "--- the fixtures on their own ---"
if [ "$(browser_title)" = "about:blank - Chrome" ] &&
  probe classes Chrome_WidgetWin_1 - | tr -d '\r' | grep -qx Chrome_OmniboxView &&
  probe classes Chrome_WidgetWin_1 - | tr -d '\r' | grep -qx Chrome_RenderWidgetHostHWND; then
  pass "the browser is 'about:blank - Chrome' with an omnibox and a page child"
else
  fail "the browser's title is '$(browser_title)', its children:"
  probe classes Chrome_WidgetWin_1 - | sed 's/^/    /'
fi

n=$(browser_lines)
drag 1 $((TEXT_L - 20)) $((TEXT_R + 30)) "$TY"
check_logged "a left drag over the line selects all of it" "$n" 5 "select $LINE_TEXT"
n=$(browser_lines)
xdotool key ctrl+c
check_logged "Ctrl+C in the page copies the selection" "$n" 5 "copy $LINE_TEXT"

# The copy comes back through the real clipboard, Chinese included, into the address box.
n=$(browser_lines)
move "$BOX_X" "$BOX_Y"
sleep 0.2
xdotool click 1
check_logged "a click in the omnibox selects all of it" "$n" 5 "omnibox selectall"
n=$(browser_lines)
xdotool key ctrl+v
check_logged "Ctrl+V in the omnibox pastes the page's copy from the clipboard" "$n" 5 \
  "omnibox paste $LINE_TEXT"
n=$(browser_lines)
xdotool key Return
check_logged "Enter in the omnibox navigates" "$n" 5 "navigate $LINE_TEXT"
if wait_for 5 "new title" title_is "$LINE_TEXT - Chrome" >/dev/null; then
  pass "the navigation sets the title to '$LINE_TEXT - Chrome'"
else
  fail "after the navigation the title is '$(browser_title)'"
fi

n=$(browser_lines)
move $(((WORLD_L + WORLD_R) / 2)) "$TY"
sleep 0.2
xdotool click --repeat 2 --delay 80 1
check_logged "a double click selects the word under the pointer" "$n" 5 "select $WORLD"
n=$(browser_lines)
xdotool key ctrl+c
check_logged "Ctrl+C copies the word" "$n" 5 "copy $WORLD"
n=$(browser_lines)
xdotool key Next
check_logged "Page Down reaches the page" "$n" 5 "key 34"

# Through the shell, as the program opens addresses: a space and Chinese kept intact.
PROBE_URL="https://example.test/s?wd=$HELLO $WORLD 搜索&n=1"
u=$(url_lines)
wine start "$PROBE_URL" >"$OUT/start.out" 2>&1
expect_open "the recorder, started by the shell for an http address" "$u" "$PROBE_URL"

# =========================================================================================
echo "--- PointSeek with the browser in front ---"
# The diagnostic log on: its lines of the right drag are checked below.
enable_diagnostic_log
start_taskbar
start_pointseek

# picture NAME: the bar as it shows now, cut from a picture of the screen, once the bar
# has painted its grey frame.
SCREEN_SHOT="$SESSION_RUN/screen.png"
bar_painted() {
  import -window root "$SCREEN_SHOT" 2>/dev/null || return 1
  [ "$(convert "$SCREEN_SHOT" -format '%[pixel:p{0,0}]' info: 2>/dev/null)" = "srgb(204,204,204)" ]
}
picture() {
  local name=$1 w h
  read -r _ _ w h _ <<<"$(bar_place)"
  if ! wait_for 3 "painted bar" bar_painted >/dev/null; then
    fail "$name: the bar shows but has not painted its frame within 3 s"
  fi
  convert "$SCREEN_SHOT" -crop "${w:-$SCREEN_W}x${h:-$CORNER_BAR_H}+0+0" +repage "$OUT/$name" &&
    echo "picture: $OUT/$name"
}
# Between gestures: a plain click in the page ends what the last one left open.
settle() {
  blank_click
  wait_for 3 "hidden bar" bar_hidden >/dev/null || echo "note: the bar still shows: $(bar_place)"
}

# --- right drag over the whole line ---------------------------------------------------------
echo "--- right-drag selection search ---"
n=$(browser_lines) u=$(url_lines)
PRESS_X=$((TEXT_L - 20))
drag 3 "$PRESS_X" $((TEXT_R + 30)) "$TY"
check_logged "right drag: the page gets a left press at the right press's point" "$n" 5 \
  "lbuttondown $PRESS_X $TY"
check_logged "right drag: the page selects the whole line" "$n" 5 "select $LINE_TEXT"
expect_open "right drag" "$u" "$(search_url "$LINE_TEXT")" "$n"
check_absent "right drag: the page never gets the right button" "$n" '^rbutton'
# Which window is in front at the right press is Wine's to say (the tray program's own, after
# its start-up); the page's selection that follows is told with the browser in front.
if log_lines | grep -q '^right press, foreground "'; then
  pass "right drag: the diagnostic log holds the right press with the window in front"
else
  fail "right drag: the diagnostic log holds no right press"
fi
mapfile -t want_log < <(right_drag_log "$LINE_TEXT" "$(search_url "$LINE_TEXT")")
expect_log "right drag" 0 "${want_log[@]}"
expect_log_crlf "right drag"
settle

# --- right double click on a word -----------------------------------------------------------
echo "--- right double click ---"
n=$(browser_lines) u=$(url_lines)
move $(((SEEK_L + SEEK_R) / 2)) "$TY"
sleep 0.2
xdotool click --repeat 2 --delay 150 3
expect_open "right double click on '$SEEK'" "$u" "$(search_url "$SEEK")" "$n"
# Where the Esc that closes the first click's menu goes depends on which window is active
# by then, so only the clicks are checked.
if [ "$(count_after "$n" "rbuttondown $(((SEEK_L + SEEK_R) / 2)) $TY")" -eq 1 ] &&
  [ "$(count_after "$n" "rbuttonup $(((SEEK_L + SEEK_R) / 2)) $TY")" -eq 1 ] &&
  logged "$n" "contextmenu $(((SEEK_L + SEEK_R) / 2)) $TY"; then
  pass "right double click: the first click reaches the page, the second is kept from it"
else
  fail "right double click: expected one replayed right click and its context menu; the browser logged:"
  browser_after "$n" | sed 's/^/    /'
fi
settle

# --- left selection, then a middle click ----------------------------------------------------
echo "--- left selection and middle click ---"
n=$(browser_lines) u=$(url_lines)
SELECTED="$HELLO $WORLD"
drag 1 $((TEXT_L - 20)) $((WORLD_R + 1)) "$TY"
check_logged "left selection: the page selects '$SELECTED'" "$n" 5 "select $SELECTED"
expect_bar "left selection" && picture bar_mode1.png
move $((PAGE_L + 300)) $((PAGE_B - 80))
sleep 0.2
xdotool click 2
expect_open "left selection and middle click" "$u" "$(search_url "$SELECTED")" "$n"
check_absent "left selection: the middle click is kept from the page" "$n" '^mbutton'
settle

# --- Enter in the address box ---------------------------------------------------------------
echo "--- address box ---"
TYPED=gesture
n=$(browser_lines) u=$(url_lines)
move "$BOX_X" "$BOX_Y"
sleep 0.2
xdotool click 1
check_logged "address box: the click selects all of it" "$n" 5 "omnibox selectall"
expect_bar "address-box click" && picture bar_mode2.png
# The word is typed into the address box: the bar must not take the keys from it.
focus=$(probe focus - - | tr -d '\r' | paste -sd ' ')
if [ "$focus" = "Chrome_WidgetWin_1 Chrome_OmniboxView" ]; then
  pass "address box: with the bar shown the omnibox keeps the keyboard"
else
  fail "address box: with the bar shown the foreground and focus windows are '$focus', not the browser's omnibox"
fi
xdotool type --delay 60 "$TYPED"
sleep 0.2
xdotool key Return
expect_open "Enter in the address box after typing '$TYPED'" "$u" "$(search_url "$TYPED")" "$n"
check_absent "address box: the search replaces the browser's own navigation" "$n" '^navigate '
settle

# --- a plain right click ---------------------------------------------------------------------
echo "--- right click ---"
n=$(browser_lines) u=$(url_lines)
RX=$((PAGE_R - 150)) RY=$((PAGE_B - 90))
move "$RX" "$RY"
sleep 0.2
xdotool click 3
check_logged "right click: the click is replayed to the page and its menu asked for" "$n" 5 \
  "contextmenu $RX $RY"
expect_bar "right click" && picture bar_mode3.png
sleep 0.5
if [ "$(url_lines)" -eq "$u" ]; then
  pass "right click: nothing is opened"
else
  fail "right click: the shell was asked to open: $(urls_after "$u")"
fi
# The box still holds the text of the searches above: the typing replaces it.
RETYPED=news
xdotool type --delay 80 "$RETYPED"
sleep 0.3
xdotool key Return
expect_open "right click, then typing '$RETYPED' and Enter after earlier searches" "$u" \
  "$(search_url "$RETYPED")" "$n"
settle

# --- smart browsing: the wheel, then the left button held ---------------------------------
echo "--- smart browsing ---"
SX=$((PAGE_L + 400)) SY=$((PAGE_B - 120))
move "$SX" "$SY"
sleep 0.3
n=$(browser_lines)
xdotool click 5
check_logged "smart browsing: the wheel reaches the page" "$n" 5 "wheel -120"
sleep 0.3
n=$(browser_lines)
xdotool mousedown 1
page_downs() { count_after "$n" "key 34"; }
paged_while_held() { [ "$(page_downs)" -ge 3 ]; }
if wait_for 4 "repeated Page Down" paged_while_held >/dev/null; then
  pass "smart browsing: holding the left button pages down repeatedly ($(page_downs) Page Down so far)"
else
  fail "smart browsing: $(page_downs) Page Down reached the page in 4 s of holding the left button (expected 3 or more)"
fi
held=$(page_downs)
xdotool mouseup 1
sleep 0.5
released=$(page_downs)
sleep 1
later=$(page_downs)
if [ "$released" -gt "$held" ]; then
  pass "smart browsing: the release pages down once more"
else
  fail "smart browsing: no Page Down came with the release"
fi
if [ "$later" -eq "$released" ]; then
  pass "smart browsing: the paging stops with the release"
else
  fail "smart browsing: $((later - released)) Page Down came 0.5 to 1.5 s after the release"
fi
check_absent "smart browsing: the page never gets the left button" "$n" '^lbutton'
# A move sideways beyond the tolerance ends smart browsing; then clicks reach the page again.
move $((SX + 40)) "$SY"
sleep 0.3
n=$(browser_lines)
xdotool click 1
check_logged "smart browsing ends with a move sideways; a click reaches the page again" "$n" 5 \
  "lbuttondown $((SX + 40)) $SY"

# --- the corner ------------------------------------------------------------------------------
echo "--- corner navigation ---"
move 10 $((SCREEN_H - 6))
WANT_FRAME="0 $TOP_STRIP $SCREEN_W $((TASKBAR_TOP - TOP_STRIP)) 1"
WANT_BAR="0 0 $SCREEN_W $CORNER_BAR_H 1"
corner_open() { [ "$(frame_place)" = "$WANT_FRAME" ] && [ "$(bar_place)" = "$WANT_BAR" ]; }
if wait_for 6 "corner navigation" corner_open >/dev/null; then
  pass "resting on the tip opens the corner navigation: frame ($WANT_FRAME), bar ($WANT_BAR)"
  picture bar_mode4.png
  import -window root "$OUT/corner_navigation.png" 2>/dev/null && echo "picture: $OUT/corner_navigation.png"
else
  fail "resting on the tip: expected the frame at '$WANT_FRAME' and the bar at '$WANT_BAR' (left top width height visible); found the frame at '$(frame_place)', the bar at '$(bar_place)'"
  import -window root "$OUT/corner_navigation_failed.png" 2>/dev/null
fi

# --- the diagnostic log's tray item ---------------------------------------------------------
echo "--- 诊断日志… ---"
probe command "$FRAME" - 32802 || fail "could not send the diagnostic log's command"
notepad_title() { probe texts Notepad - | head -n 1 | tr -d '\r'; }
notepad_shows_log() { notepad_title | grep -qiF diagnostic.log; }
if wait_for 15 "Notepad with the log" notepad_shows_log >/dev/null; then
  pass "\"诊断日志…\" opens the diagnostic log in the editor ('$(notepad_title)')"
else
  fail "\"诊断日志…\" opened no editor with the log (Notepad: '$(notepad_title)')"
fi
probe close Notepad - >/dev/null
notepad_gone() { ! probe exists Notepad - >/dev/null; }
wait_for 10 "Notepad's end" notepad_gone >/dev/null || echo "note: Notepad stays open"

# --- the exit command in the middle of a right-drag selection ------------------------------
# Last, as it ends PointSeek: the hooks go before the user lets go of the right button, and
# the library releases the left press it gave the page as they go.
echo "--- exit during a right-drag selection ---"
move $((SCREEN_W / 2)) $((SCREEN_H / 2))
sleep 0.3
move $((SCREEN_W / 2)) $((SCREEN_H - 10))  # back onto the taskbar: the corner navigation closes
frame_hidden() { [ "$(frame_place | awk '{ print $5 }')" = 0 ]; }
wait_for 5 "closed corner navigation" frame_hidden >/dev/null ||
  echo "note: the frame still shows: $(frame_place)"
n=$(browser_lines)
PRESS_X=$((TEXT_L - 20))
move "$PRESS_X" "$TY"
sleep 0.2
xdotool mousedown 3
sleep 0.1
move $((PRESS_X + 40)) "$TY"
sleep 0.3
check_logged "exit mid-drag: the selection starts with a left press" "$n" 5 "lbuttondown $PRESS_X $TY"
left_released() { browser_after "$n" | grep -q '^lbuttonup '; }
if probe command "$FRAME" - 57665 && wait_for 20 "end of PointSeek" ended "$POINTSEEK_PID" >/dev/null; then
  pass "exit mid-drag: the exit command ends PointSeek with the right button still held"
else
  fail "exit mid-drag: PointSeek still runs 20 s after the exit command"
fi
if wait_for 5 "left release at the page" left_released >/dev/null; then
  pass "exit mid-drag: the page gets the left release before the right button is let go"
else
  fail "exit mid-drag: the page is left holding the left button; after the press it logged:"
  browser_after "$n" | sed 's/^/    /'
fi
xdotool mouseup 3

if [ -n "${GESTURES_E2E_IMAGES:-}" ]; then
  mkdir -p "$GESTURES_E2E_IMAGES"
  for f in $PICTURES; do
    [ -f "$OUT/$f" ] && cp "$OUT/$f" "$GESTURES_E2E_IMAGES/" && echo "copied $f to $GESTURES_E2E_IMAGES"
  done
fi

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs and pictures in $OUT"
  exit 1
fi
echo "PASS: gestures end-to-end"
exit 0
