# The fixture browser (browserfixture.exe, run under a browser's or another program's file
# name) as the checks that drive it with real input read it, sourced after tray_session.sh:
# its log (BROWSER_LOG, which a check with two fixtures points at the one it drives), its
# layout lines, and the pointer moves and drags. APP and OUT are the caller's.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317 shell=bash

# start_fixture_browser PROGRAM LOG X,Y,W,H: runs APP/PROGRAM (a copy of the fixture) with
# its page at that rectangle, logging to LOG, and waits for its ready line; FIXTURE_PID.
start_fixture_browser() {
  (cd "$APP" && exec wine "$1" --log "$(winpath "$2")" --rect "$3" >"$OUT/${1%.exe}.out" 2>&1) &
  FIXTURE_PID=$!
  wait_for 30 "ready line from $1" logged_while_alive "$2" '^ready$' "$FIXTURE_PID" || exit 1
}

browser_lines() { wc -l <"$BROWSER_LOG"; }
browser_after() { tail -n +"$(($1 + 1))" "$BROWSER_LOG" | tr -d '\r'; }
# logged START LINE: LINE (exactly) was logged after line START.
logged() { browser_after "$1" | grep -qxF -- "$2"; }
count_after() { browser_after "$1" | grep -cxF -- "$2"; }

# check_logged WHAT START SECONDS LINE: waits for LINE, reports PASS or FAIL.
check_logged() {
  local what=$1 start=$2 secs=$3 line=$4
  if wait_for "$secs" "'$line' from the browser" logged "$start" "$line" >/dev/null; then
    pass "$what"
  else
    fail "$what: the browser did not log '$line' within ${secs}s; after the step it logged:"
    browser_after "$start" | sed 's/^/    /'
  fi
}
# check_absent WHAT START REGEX: nothing after line START matches REGEX.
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

# layout KEY: the numbers of the fixture's layout line KEY (page, omnibox, text).
layout() { tr -d '\r' <"$BROWSER_LOG" | awk -v k="$1" '$1 == k { $1 = ""; print substr($0, 2); exit }'; }
# word N: "LEFT RIGHT TEXT" of the page's word N.
word() { tr -d '\r' <"$BROWSER_LOG" | awk -v n="$1" '$1 == "word" && $2 == n { print $3, $4, $5; exit }'; }
# The page's whole line of text, its words joined.
line_text() { tr -d '\r' <"$BROWSER_LOG" | awk '$1 == "word" { t = t (t == "" ? "" : " ") $5 } END { print t }'; }

move() { xdotool mousemove "$1" "$2"; }
# drag BUTTON X1 X2 Y: press at X1, move right in steps to X2, release.
drag() {
  local button=$1 x=$2 to=$3 y=$4
  move "$x" "$y"
  sleep 0.2
  xdotool mousedown "$button"
  sleep 0.1
  while [ "$x" -lt "$to" ]; do
    x=$((x + 20 < to ? x + 20 : to))
    move "$x" "$y"
    sleep 0.04
  done
  sleep 0.2
  xdotool mouseup "$button"
}
