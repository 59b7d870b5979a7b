#!/usr/bin/env bash
# Pause, a program left alone and the diagnostic log under Wine, with the real program, the
# real tray menu and real X input from xdotool. Two copies of the fixture browser run: one as
# chrome.exe (an enabled browser) and one as putty.exe (a terminal among the default excluded
# programs); a recorder registered as the http and https handler logs every address the
# shell is asked to open. With Option_DiagnosticLog 1 from the start:
#   - "暂停 PointSeek" from the tray menu: the tip goes, and a right drag over the chrome.exe
#     page arrives there as a plain right drag (the right press and release, no left press,
#     no selection) and opens nothing;
#   - "继续 PointSeek" (the same item): the tip is back and the same drag searches;
#   - with putty.exe in front, a right drag over its page reaches it untouched: no left
#     press, no selection, no key (no Ctrl+C), nothing opened;
#   - the log holds "pause", "resume", the resumed drag's lines and the putty window passed
#     over, in GBK with CR LF ends;
#   - "排除的程序…" opens its dialog, and Esc closes it.
# Pictures of the tray menu running and paused and of the exclusions dialog are taken.
#
#   pause_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds PointSeek.exe, PointSeekHook.dll, windowprobe.exe, browserfixture.exe
# and urlrecorder.exe. Logs and the pictures (tray_menu.png, tray_menu_paused.png,
# excluded_programs.png) go to OUTPUT_DIR; with PAUSE_E2E_IMAGES=DIR they are copied to DIR
# as well (docs/images). Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 1300 PointSeek.exe PointSeekHook.dll windowprobe.exe browserfixture.exe \
  urlrecorder.exe -- "$@"
# shellcheck source=e2e/tray_session.sh
. "$HERE/tray_session.sh"
# shellcheck source=e2e/fixture_browser.sh
. "$HERE/fixture_browser.sh"

PICTURES="tray_menu.png tray_menu_paused.png excluded_programs.png"
CHROME_LOG="$OUT/chrome.log"
PUTTY_LOG="$OUT/putty.log"
for f in $PICTURES; do rm -f "$OUT/$f"; done
rm -f "$OUT"/*.out "$CHROME_LOG" "$PUTTY_LOG" "$URL_LOG"

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" \
  "$BUILD/browserfixture.exe" "$BUILD/urlrecorder.exe" "$APP/"
[ -d "$DATA" ] && cp -r "$DATA/." "$APP/"
# Which program a window belongs to is its file's name: the same fixture is a browser as
# chrome.exe and a terminal as putty.exe.
cp "$APP/browserfixture.exe" "$APP/chrome.exe"
cp "$APP/browserfixture.exe" "$APP/putty.exe"

# The search address of the fixture's line (provider 0, button 1: see gestures_e2e.sh).
LINE_URL="https://www.baidu.com/s?ie=utf-8&wd=hello%20world%20pointseek%20%E6%90%9C%E7%B4%A2"

register_recorder
enable_diagnostic_log

# The two fixtures one above the other, clear of Wine's tray window in the top-left corner.
start_fixture_browser chrome.exe "$CHROME_LOG" 200,60,700,300
start_fixture_browser putty.exe "$PUTTY_LOG" 200,400,700,300
# text_place LOG: "LEFT RIGHT MIDDLE_Y PAGE_BOTTOM PAGE_LEFT" of the fixture logging to LOG.
text_place() {
  local BROWSER_LOG=$1 l t r b pl pb
  read -r l t r b <<<"$(layout text)"
  read -r pl _ _ pb <<<"$(layout page)"
  echo "$l $r $(((t + b) / 2)) $pb $pl"
}
read -r C_L C_R C_Y _ _ <<<"$(text_place "$CHROME_LOG")"
read -r P_L P_R P_Y P_B P_PL <<<"$(text_place "$PUTTY_LOG")"
BROWSER_LOG=$CHROME_LOG
LINE_TEXT=$(line_text)
if [ "$LINE_TEXT" != "hello world pointseek 搜索" ] || [ -z "$P_Y" ]; then
  echo "FAIL: the fixtures' layout lines are not what this check reads:"
  cat "$CHROME_LOG" "$PUTTY_LOG"
  exit 1
fi
echo "chrome.exe's line at ($C_L-$C_R, $C_Y), putty.exe's at ($P_L-$P_R, $P_Y)"

# The first pointer move after start arrives twice; have it away from everything.
move 950 720
sleep 0.3
start_pointseek

# picture_of CLASS TITLE NAME: the window cut from a picture of the screen into OUT/NAME,
# once it has painted (more than a few colours in its rectangle).
SCREEN_SHOT="$SESSION_RUN/screen.png"
window_painted() {
  local left top width height
  read -r left top width height _ <<<"$(place_of "$1" "$2")"
  [ -n "$height" ] && import -window root "$SCREEN_SHOT" 2>/dev/null &&
    convert "$SCREEN_SHOT" -crop "${width}x${height}+${left}+${top}" +repage "$SESSION_RUN/cut.png" &&
    [ "$(convert "$SESSION_RUN/cut.png" -format '%k' info: 2>/dev/null)" -gt 8 ]
}
picture_of() {
  if wait_for 5 "painted window $1 '$2'" window_painted "$1" "$2" >/dev/null; then
    cp "$SESSION_RUN/cut.png" "$OUT/$3" && echo "picture: $OUT/$3"
  else
    fail "no picture of the window $1 '$2': it did not paint within 5 s"
  fi
}
tip_shown() { [ "$(tip_place | awk '{ print $5 }')" = 1 ]; }
tip_hidden() { [ "$(tip_place | awk '{ print $5 }')" = 0 ]; }
# expect_nothing_opened WHAT START: the recorder got no launch after its line START, 2 s on.
expect_nothing_opened() {
  sleep 2
  if [ "$(url_lines)" -eq "$2" ]; then
    pass "$1: nothing is opened"
  else
    fail "$1: the shell was asked to open: $(urls_after "$2")"
  fi
}
# toggle_pause PICTURE LOG_LINE: 暂停 / 继续 from the tray menu (its picture taken while it
# is open), then waits for the log's line of it, which comes when the hooks have gone or
# are back.
toggle_pause() {
  local before
  before=$(log_count)
  open_tray_menu || return 1
  picture_of '#32768' - "$1"
  click_menu_item 32800
  if wait_for 10 "the log line '$2'" log_has_after "$before" "$2" >/dev/null; then
    pass "the tray menu's item 32800 is taken: the log says '$2'"
  else
    fail "after a click on the tray menu's item 32800 the log does not say '$2'; it holds:"
    log_dump
    return 1
  fi
}

# =========================================================================================
echo "--- paused ---"
toggle_pause tray_menu.png pause
if wait_for 5 "hidden tip" tip_hidden >/dev/null; then
  pass "paused: the tip is hidden"
else
  fail "paused: the tip is '$(tip_place)'"
fi
n=$(browser_lines) u=$(url_lines)
drag 3 $((C_L - 20)) $((C_R + 30)) "$C_Y"
check_logged "paused: the right press reaches the page" "$n" 5 "rbuttondown $((C_L - 20)) $C_Y"
check_logged "paused: the right release reaches the page" "$n" 5 "rbuttonup $((C_R + 30)) $C_Y"
check_absent "paused: the page gets no left button and selects nothing" "$n" '^(lbutton|select)'
expect_nothing_opened "paused right drag" "$u"

echo "--- resumed ---"
RESUME_AT=$(log_count)
toggle_pause tray_menu_paused.png resume
if wait_for 5 "shown tip" tip_shown >/dev/null; then
  pass "resumed: the tip shows again ($(tip_place))"
else
  fail "resumed: the tip is '$(tip_place)'"
fi
n=$(browser_lines) u=$(url_lines)
drag 3 $((C_L - 20)) $((C_R + 30)) "$C_Y"
check_logged "resumed: the right drag gives the page a left press" "$n" 5 "lbuttondown $((C_L - 20)) $C_Y"
check_logged "resumed: the page selects the whole line" "$n" 5 "select $LINE_TEXT"
expect_open "resumed right drag" "$u" "$LINE_URL" "$n"
check_absent "resumed: the page never gets the right button" "$n" '^rbutton'
mapfile -t want_log < <(right_drag_log "$LINE_TEXT" "$LINE_URL")
expect_log "resumed right drag" "$RESUME_AT" "${want_log[@]}"

echo "--- putty.exe ---"
BROWSER_LOG=$PUTTY_LOG
EXCLUDED_AT=$(log_count)
# A left click on the page's empty part brings putty.exe in front.
move $((P_PL + 100)) $((P_B - 40))
sleep 0.2
xdotool click 1
expect_log "putty.exe in front" "$EXCLUDED_AT" \
  "passed over: excluded program class Chrome_WidgetWin_1 program putty.exe"
sleep 0.3
n=$(browser_lines) u=$(url_lines) at=$(log_count)
drag 3 $((P_L - 20)) $((P_R + 30)) "$P_Y"
check_logged "putty.exe: the right press reaches the terminal" "$n" 5 "rbuttondown $((P_L - 20)) $P_Y"
check_logged "putty.exe: the right release reaches the terminal" "$n" 5 "rbuttonup $((P_R + 30)) $P_Y"
check_absent "putty.exe: no left button, no selection, no key (no Ctrl+C), no copy" "$n" \
  '^(lbutton|select|key|copy)'
expect_nothing_opened "putty.exe right drag" "$u"
gesture_lines=$(log_lines | tail -n +"$((at + 1))" | grep -E '^(right press|gesture|capture|launch)')
if [ -z "$gesture_lines" ]; then
  pass "putty.exe: the log tells of no gesture there"
else
  fail "putty.exe: the log tells of:"
  printf '%s\n' "$gesture_lines" | sed 's/^/    /'
fi

# The log as a whole: the pause before the resume before the terminal passed over.
order=$(log_lines | grep -nxE 'pause|resume|passed over: excluded program class Chrome_WidgetWin_1 program putty.exe' |
  cut -d: -f2- | tail -n 3 | paste -sd '|')
if [ "$order" = "pause|resume|passed over: excluded program class Chrome_WidgetWin_1 program putty.exe" ]; then
  pass "the log holds the pause, the resume and the terminal passed over, in that order"
else
  fail "the log's pause, resume and exclusion lines come as '$order'"
fi
expect_log_crlf "the pause and the exclusion"

echo "--- 排除的程序… ---"
EXCLUDED_TITLE='排除的程序'
choose_from_tray 32801
if wait_for 10 "dialog '$EXCLUDED_TITLE'" box_shown "$EXCLUDED_TITLE" >/dev/null; then
  pass "the tray menu's item 32801 opens '$EXCLUDED_TITLE'"
  picture_of '#32770' "$EXCLUDED_TITLE" excluded_programs.png
  read -r left top width _ <<<"$(place_of '#32770' "$EXCLUDED_TITLE")"
  # Esc goes to the window under the pointer's X focus: the dialog.
  move $((left + width / 2)) $((top + 8))
  sleep 0.5
  xdotool key Escape
  if wait_for 10 "closed '$EXCLUDED_TITLE'" box_gone "$EXCLUDED_TITLE" >/dev/null; then
    pass "Esc closes '$EXCLUDED_TITLE'"
  else
    fail "'$EXCLUDED_TITLE' stays open after Esc"
  fi
else
  fail "the tray menu's item 32801 opens no dialog titled '$EXCLUDED_TITLE'"
fi
if alive "$POINTSEEK_PID"; then
  pass "PointSeek still runs"
else
  fail "PointSeek ended during the check"
fi

if [ -n "${PAUSE_E2E_IMAGES:-}" ]; then
  mkdir -p "$PAUSE_E2E_IMAGES"
  for f in $PICTURES; do
    [ -f "$OUT/$f" ] && cp "$OUT/$f" "$PAUSE_E2E_IMAGES/" && echo "copied $f to $PAUSE_E2E_IMAGES"
  done
fi

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs and pictures in $OUT"
  exit 1
fi
echo "PASS: pause, exclusion and the log end-to-end"
exit 0
