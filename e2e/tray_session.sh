# What the checks that drive the running PointSeek.exe share, sourced after wine_session.sh
# and session_open: the recorder (urlrecorder.exe) as the http and https handler with the
# launches it logs, the taskbar fixture, the bar as windowprobe sees it, and the program
# started and past its start-up freeze. The caller sets APP (the programs' folder, with
# urlrecorder.exe, taskbarfixture.exe, windowprobe.exe, PointSeek.exe) and OUT.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317

URL_LOG="$OUT/urls.log"
TASKBAR_LOG="$OUT/taskbar.log"
SCREEN_H=768
TASKBAR_H=30

# --- the recorder as the http and https handler --------------------------------------------
register_recorder() {
  local handler scheme got
  handler="\"$(winpath "$APP/urlrecorder.exe")\" --log \"$(winpath "$URL_LOG")\" \"%1\""
  for scheme in http https; do
    wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve /d "$handler" /f >/dev/null 2>&1 ||
      { echo "FAIL: could not register the recorder for $scheme"; exit 1; }
    got=$(wine reg query "HKCR\\$scheme\\shell\\open\\command" /ve 2>/dev/null | tr -d '\r' |
      awk '$0 ~ /REG_SZ/ { sub(/^.*REG_SZ[ \t]+/, ""); print }')
    [ "$got" = "$handler" ] ||
      { echo "FAIL: the $scheme handler reads '$got', not '$handler'"; exit 1; }
  done
}

url_lines() { [ -f "$URL_LOG" ] && wc -l <"$URL_LOG" || echo 0; }
urls_after() { [ -f "$URL_LOG" ] && tail -n +"$(($1 + 1))" "$URL_LOG" | tr -d '\r'; }
url_arrived() { [ "$(url_lines)" -gt "$1" ]; }

# expect_open WHAT START URL [BROWSER_START]: after line START of the recorder's log comes
# exactly one launch, of URL. A second launch within a second of the first counts against
# it. When nothing is opened, what the browser logged after line BROWSER_START (through the
# caller's browser_after) tells why.
expect_open() {
  local what=$1 start=$2 want="open $3" got
  if ! wait_for 8 "launch through the shell" url_arrived "$start" >/dev/null; then
    fail "$what: the shell was asked to open nothing within 8 s (expected '$3')"
    if [ -n "${4:-}" ]; then
      echo "    the browser logged meanwhile:"
      browser_after "$4" | sed 's/^/    /'
    fi
    return 1
  fi
  sleep 1
  got=$(urls_after "$start")
  if [ "$got" = "$want" ]; then
    pass "$what: the shell opens exactly '$3'"
  else
    fail "$what: expected the one launch '$want'; the shell was asked to open:"
    printf '%s\n' "$got" | sed 's/^/    /'
    return 1
  fi
}

# --- the diagnostic log ---------------------------------------------------------------------
# enable_diagnostic_log: Option_DiagnosticLog 1 for the program's next start, and
# DIAGNOSTIC_LOG, the log's path under the prefix's local application data (removed).
enable_diagnostic_log() {
  wine reg add "$SETTINGS_KEY" /v Option_DiagnosticLog /t REG_DWORD /d 1 /f >/dev/null 2>&1 ||
    { echo "FAIL: could not switch the diagnostic log on"; exit 1; }
  DIAGNOSTIC_LOG=$(wine winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\PointSeek\diagnostic.log" 2>/dev/null | tr -d '\r')
  rm -f "$DIAGNOSTIC_LOG"
}
# The diagnostic log's lines in UTF-8, each without its time stamp.
log_lines() { [ -f "$DIAGNOSTIC_LOG" ] && tr -d '\r' <"$DIAGNOSTIC_LOG" | iconv -f GBK -t UTF-8 |
  sed -E 's/^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} //'; }
log_has() { log_lines | grep -qxF -- "$1"; }
log_count() { log_lines | wc -l; }
# log_has_after START LINE: LINE (exactly) is in the log after its line START.
log_has_after() { log_lines | tail -n +"$(($1 + 1))" | grep -qxF -- "$2"; }
# log_dump: the whole log, indented, for a failure's message.
log_dump() { { [ -f "$DIAGNOSTIC_LOG" ] && iconv -f GBK -t UTF-8 <"$DIAGNOSTIC_LOG"; } | sed 's/^/    /'; }
# expect_log WHAT START LINE...: each LINE comes in the log after its line START (within 3 s).
expect_log() {
  local what=$1 start=$2 line
  shift 2
  for line in "$@"; do
    if wait_for 3 "the log line '$line'" log_has_after "$start" "$line" >/dev/null; then
      pass "$what: the diagnostic log holds '$line'"
    else
      fail "$what: the diagnostic log ($DIAGNOSTIC_LOG) lacks '$line' after its line $start; it holds:"
      log_dump
    fi
  done
}
expect_log_crlf() {
  if [ -f "$DIAGNOSTIC_LOG" ] && ! grep -qv $'\r$' "$DIAGNOSTIC_LOG"; then
    pass "$1: every line of the diagnostic log ends in CR LF"
  else
    fail "$1: the diagnostic log has lines without CR LF (or is missing)"
  fi
}
# right_drag_log TEXT URL: the lines a right-drag search of TEXT in the fixture run as
# chrome.exe leaves, one a line: the page's selection told with the browser in front.
right_drag_log() {
  printf '%s\n' 'gesture left selection, foreground "Chrome_WidgetWin_1" "chrome.exe": enabled browser, Option_SearchurlBar_Chrome on' \
    'gesture right drag' \
    "capture for the search: copied \"$1\" ($(printf '%s' "$1" | iconv -f UTF-8 -t GBK | wc -c) bytes)" \
    "launch \"$2\""
}

# --- the taskbar, the program and its bar ---------------------------------------------------
start_taskbar() {
  (cd "$APP" && exec wine taskbarfixture.exe --log "$(winpath "$TASKBAR_LOG")" \
    --height "$TASKBAR_H" >"$OUT/taskbarfixture.out" 2>&1) &
  TASKBAR_PID=$!
  wait_for 30 "ready line from taskbarfixture" logged_while_alive "$TASKBAR_LOG" '^ready ' "$TASKBAR_PID" || exit 1
  read -r _ _ TASKBAR_TOP _ _ < <(grep -m1 '^ready ' "$TASKBAR_LOG")
  [ "$TASKBAR_TOP" -eq $((SCREEN_H - TASKBAR_H)) ] ||
    { echo "FAIL: the taskbar fixture stands at $(cat "$TASKBAR_LOG")"; exit 1; }
}

popups() { probe owned "$FRAME" - | tr -d '\r'; }
bar_line() { popups | awk '$1 == "#32770" && ("," $8 ",") ~ /,1001,/'; }
# "LEFT TOP WIDTH HEIGHT VISIBLE" of the bar and of the frame.
bar_place() { bar_line | awk '{ print $2, $3, $4, $5, $6 }'; }
frame_place() { probe place "$FRAME" - | tr -d '\r' | awk '{ print $1, $2, $3, $4, $5 }'; }
bar_visible() { [ "$(bar_line | awk '{ print $6 }')" = 1 ]; }
bar_hidden() { [ "$(bar_line | awk '{ print $6 }')" = 0 ]; }

# Starts PointSeek.exe and waits for the end of its start-up freeze, which hides the bar.
start_pointseek() {
  (cd "$APP" && exec wine PointSeek.exe >"$OUT/pointseek.out" 2>&1) &
  POINTSEEK_PID=$!
  START_MS=$(now_ms)
  if ! wait_for 30 "main frame window (class $FRAME)" frame_exists; then
    echo "FAIL: the program did not come up; its output:"
    sed 's/^/    /' "$OUT/pointseek.out"
    exit 1
  fi
  # Input is held still until the start-up freeze ends, which hides the bar.
  wait_for 20 "search bar at start-up" bar_visible || exit 1
  if ! wait_for 25 "end of the start-up freeze (hidden bar)" bar_hidden; then
    echo "FAIL: the bar still shows: $(bar_place)"
    exit 1
  fi
  echo "the start-up freeze is over $(($(now_ms) - START_MS)) ms after start"
  sleep 0.5
}

# expect_bar WHAT: the bar comes up.
expect_bar() {
  if wait_for 5 "shown bar" bar_visible >/dev/null; then
    pass "$1: the bar shows ($(bar_place))"
  else
    fail "$1: the bar does not show within 5 s ($(bar_place))"
    return 1
  fi
}
