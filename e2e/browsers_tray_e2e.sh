# The second half of browsers_e2e.sh: PointSeek.exe with the three copies of the modern
# fixture (chrome.exe, msedge.exe, Code.exe) that the first half started. Sourced, with
# its PIDS, RECTS and logs.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317

echo "--- PointSeek with the modern browsers ---"
rm -f "$URL_LOG" "$TASKBAR_LOG"
register_recorder
start_taskbar
start_pointseek

log_of() { printf '%s/%s.log' "$OUT" "${1%.exe}"; }
LOG_PROGRAM=chrome.exe
browser_lines() { wc -l <"$(log_of "$LOG_PROGRAM")"; }
browser_after() { tail -n +"$(($1 + 1))" "$(log_of "$LOG_PROGRAM")" | tr -d '\r'; }
logged() { browser_after "$1" | grep -qxF -- "$2"; }
count_after() { browser_after "$1" | grep -cxF -- "$2"; }
# layout PROGRAM KEY: the fixture's layout line KEY ("page", "addressbox", "text").
layout() { tr -d '\r' <"$(log_of "$1")" | awk -v k="$2" '$1 == k { $1 = ""; print substr($0, 2); exit }'; }
centre() { awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }' <<<"$1"; }
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click "${3:-1}"
  sleep 0.3
}
# A click in the page's empty lower part, each at its own point (no double clicks).
BLANK=0
blank_click() {
  local l t r b
  read -r l t r b <<<"$(layout "$1" page)"
  BLANK=$((BLANK + 1))
  click_at $((l + 60 + 23 * BLANK)) $((b - 30))
}
settle() {
  blank_click "$1"
  wait_for 3 "hidden bar" bar_hidden >/dev/null || echo "note: the bar still shows: $(bar_place)"
}
# check_absent WHAT START REGEX: nothing the browser logged after START matches REGEX.
check_absent() {
  local got
  got=$(browser_after "$2" | grep -E -- "$3")
  if [ -z "$got" ]; then
    pass "$1"
  else
    fail "$1; the browser logged:"
    printf '%s\n' "$got" | sed 's/^/    /'
  fi
}
# drag_line PROGRAM: a left drag over the whole of the page's line of text.
drag_line() {
  local l t r b y
  read -r l t r b <<<"$(layout "$1" text)"
  y=$(((t + b) / 2))
  xdotool mousemove $((l - 10)) "$y"
  sleep 0.2
  xdotool mousedown 1
  for x in $((l + 40)) $((l + 120)) $((r + 20)); do
    sleep 0.05
    xdotool mousemove "$x" "$y"
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
LINE_TEXT=$(tr -d '\r' <"$(log_of chrome.exe)" | awk '$1 == "word" { t = t (t == "" ? "" : " ") $5 } END { print t }')
accvalues_after() { browser_after "$1" | grep -cx 'accvalue address'; }
two_readings() { [ "$(accvalues_after "$1")" -ge 2 ]; }

# --- the address box: focus, typing, Enter -----------------------------------------------
declare -A TYPED=([chrome.exe]=gesture [msedge.exe]=pointseek)
declare -A SEARCHES=([gesture]="https://www.baidu.com/s?ie=utf-8&wd=gesture"
  [pointseek]="https://www.baidu.com/s?ie=utf-8&wd=pointseek")
for program in chrome.exe msedge.exe; do
  LOG_PROGRAM=$program
  settle "$program"
  n=$(browser_lines) u=$(url_lines)
  read -r x y <<<"$(centre "$(layout "$program" addressbox)")"
  click_at "$x" "$y"
  if wait_for 5 "the box's focus" logged "$n" "focus address" >/dev/null; then
    expect_bar "$program: a click in the drawn address box"
  else
    fail "$program: the click did not give the box the focus"
  fi
  xdotool type --delay 60 "${TYPED[$program]}"
  sleep 0.3
  xdotool key Return
  expect_open "$program: Enter in the address box after typing '${TYPED[$program]}'" "$u" \
    "${SEARCHES[${TYPED[$program]}]}" "$n"
  check_absent "$program: the search replaces the browser's own navigation" "$n" '^navigate '
done

# --- the page-click watch ----------------------------------------------------------------
LOG_PROGRAM=chrome.exe
settle chrome.exe
sleep 0.5
n=$(browser_lines)
blank_click chrome.exe
if wait_for 3 "two readings of the address" two_readings "$n" >/dev/null; then
  pass "chrome.exe: a page click has its address read through accessibility, then again by the timer"
else
  fail "chrome.exe: after a page click the address was read $(accvalues_after "$n") time(s), not twice"
fi

LOG_PROGRAM=Code.exe
n=$(browser_lines)
blank_click Code.exe
sleep 1.5
check_absent "Code.exe: a page click has nothing read" "$n" '^accvalue '

# --- a left selection in Code.exe ----------------------------------------------------------
LOG_PROGRAM=chrome.exe
settle chrome.exe
n=$(browser_lines)
drag_line chrome.exe
if wait_for 5 "the copy" logged "$n" "copy $LINE_TEXT" >/dev/null; then
  pass "chrome.exe: a left selection is copied ('$LINE_TEXT')"
else
  fail "chrome.exe: the left selection was not copied"
fi
# What the clipboard holds, read as a paste into chrome.exe's drawn box logs it.
pasted_text() {
  local n x y
  LOG_PROGRAM=chrome.exe
  n=$(browser_lines)
  read -r x y <<<"$(centre "$(layout chrome.exe addressbox)")"
  click_at "$x" "$y"
  xdotool key ctrl+v
  wait_for 5 "the paste" browser_after_has_paste "$n" >/dev/null &&
    browser_after "$n" | grep '^addressbox paste ' | tail -n 1 | sed 's/^addressbox paste //'
}
browser_after_has_paste() { browser_after "$1" | grep -q '^addressbox paste '; }
settle chrome.exe
# PointSeek puts back what the user had after its own capture, so the text to keep is
# whatever the clipboard holds now, read before the selection in Code.exe and after it.
CLIP_BEFORE=$(pasted_text)
settle chrome.exe
LOG_PROGRAM=Code.exe
n=$(browser_lines)
drag_line Code.exe
sleep 1.5
if logged "$n" "select $LINE_TEXT" && ! browser_after "$n" | grep -q '^copy'; then
  pass "Code.exe: a left selection is left alone (no copy)"
else
  fail "Code.exe: after a left selection the program logged:"
  browser_after "$n" | sed 's/^/    /'
fi
if bar_hidden; then pass "Code.exe: a left selection shows no bar"; else fail "Code.exe: the bar shows ($(bar_place))"; fi
CLIP_AFTER=$(pasted_text)
if [ -n "$CLIP_BEFORE" ] && [ "$CLIP_AFTER" = "$CLIP_BEFORE" ]; then
  pass "the clipboard still holds '$CLIP_BEFORE' after the selection in Code.exe"
else
  fail "the clipboard changed over the selection in Code.exe: '$CLIP_BEFORE' before, '$CLIP_AFTER' after"
fi
settle chrome.exe

# --- smart browsing's clicks ---------------------------------------------------------------
for program in Code.exe chrome.exe; do
  LOG_PROGRAM=$program
  blank_click "$program"
  read -r x y <<<"$(centre "$(layout "$program" page)")"
  xdotool mousemove "$x" "$y"
  sleep 0.3
  n=$(browser_lines)
  xdotool click 5  # the wheel enters smart browsing
  sleep 0.3
  xdotool click 3  # back
  sleep 0.8
  xdotool click 2  # forward
  sleep 0.8
  if [ "$program" = Code.exe ]; then
    check_absent "Code.exe: smart browsing's right and middle clicks send no key" "$n" '^key '
  elif logged "$n" "key 37"; then
    pass "chrome.exe: smart browsing's right click goes back (Alt+Left)"
  else
    fail "chrome.exe: smart browsing's right click sent no Alt+Left; the browser logged:"
    browser_after "$n" | sed 's/^/    /'
  fi
  xdotool mousemove $((x + 200)) "$y"  # out of smart browsing
  sleep 0.3
done
