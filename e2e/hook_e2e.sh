#!/usr/bin/env bash
# End-to-end check of PointSeekHook.dll: real X input from xdotool on a private Xvfb display
# goes through the real low-level hooks under Wine, and we look at what the tray-program
# stand-in (hookfixture.exe) is told and what the window under the pointer (targetfixture.exe)
# receives.
#
#   hook_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds PointSeekHook.dll, hookfixture.exe and targetfixture.exe. Logs and a
# screenshot go to OUTPUT_DIR. Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"

SHOT=""
# A check that stops early still leaves a picture of the screen.
cleanup() {
  if [ -n "$SESSION_DISPLAY" ] && [ -n "$SHOT" ]; then
    [ -f "$SHOT" ] || import -display "$SESSION_DISPLAY" -window root "$SHOT" 2>/dev/null
  fi
  session_cleanup
}
# mscoree and mshtml stay off for the fixtures too: neither needs Mono or Gecko.
session_open --exit cleanup --dlls "mscoree,mshtml=" 100 PointSeekHook.dll hookfixture.exe \
  targetfixture.exe -- "$@"
SHOT="$OUT/hook_e2e.png"
HOOK_LOG="$OUT/hook.log"
TARGET_LOG="$OUT/target.log"
rm -f "$HOOK_LOG" "$TARGET_LOG" "$SHOT"

# The target window, and its client origin in screen pixels.
wine "$BUILD/targetfixture.exe" --log "$(winpath "$TARGET_LOG")" --rect 100,100,600,400 \
  >"$OUT/targetfixture.out" 2>&1 &
TARGET_PID=$!
target_ready() { grep -q '^ready ' "$TARGET_LOG" 2>/dev/null; }
wait_for 30 "ready line from targetfixture" target_ready || exit 1
read -r _ ORIGIN_X ORIGIN_Y < <(grep -m1 '^ready ' "$TARGET_LOG")

# 304 = right click prompt, 305 = right drag selects and searches.
wine "$BUILD/hookfixture.exe" --log "$(winpath "$HOOK_LOG")" 304=1 305=1 \
  >"$OUT/hookfixture.out" 2>&1 &
HOOK_PID=$!
hook_ready() {
  grep -q '^ready$' "$HOOK_LOG" 2>/dev/null && return 0
  if grep -q '^error' "$HOOK_LOG" 2>/dev/null || ! kill -0 "$HOOK_PID" 2>/dev/null; then
    echo "hookfixture failed: $(cat "$HOOK_LOG" 2>/dev/null)"
    return 3
  fi
  return 1
}
wait_for 30 "ready line from hookfixture" hook_ready || exit 1
kill -0 "$TARGET_PID" 2>/dev/null || { echo "FAIL: targetfixture exited"; exit 1; }
echo "fixtures ready; target client origin ($ORIGIN_X,$ORIGIN_Y)"

lines() { wc -l <"$1"; }
after() { tail -n +"$(($2 + 1))" "$1"; }

# has_in_order FILE START REGEX...: the lines after line START hold lines matching the
# REGEXes in this order (other lines may come between).
has_in_order() {
  local file=$1 start=$2
  shift 2
  after "$file" "$start" | awk -v pats="$(printf '%s\n' "$@")" '
    BEGIN { n = split(pats, p, "\n"); if (p[n] == "") n--; i = 1 }
    i <= n && $0 ~ p[i] { i++ }
    END { exit (i <= n) }'
}

# check WHAT SECONDS FILE START REGEX...: waits for the lines, reports PASS or FAIL.
check() {
  local what=$1 secs=$2 file=$3 start=$4
  shift 4
  if wait_for "$secs" "$what" has_in_order "$file" "$start" "$@" >/dev/null; then
    pass "$what"
  else
    fail "$what; got:"
    after "$file" "$start" | sed 's/^/    /'
  fi
}

move() { xdotool mousemove "$1" "$2"; }

# The first pointer move after start arrives twice; get it over with away from the gestures.
move 150 150
sleep 0.3
move 160 160
sleep 0.3

# --- Right click: prompt mode, and the click is replayed to the window. ---
CX=250 CY=250
h0=$(lines "$HOOK_LOG") t0=$(lines "$TARGET_LOG")
move $CX $CY
sleep 0.2
xdotool mousedown 3
sleep 0.1
xdotool mouseup 3
check "right click: hook events 2001, 5300 0, 100 0" 10 "$HOOK_LOG" "$h0" \
  '^event 2001 -?[0-9]+$' '^event 5300 0$' '^event 100 0$'
check "right click: target gets the replayed right press and release" 10 "$TARGET_LOG" "$t0" \
  "^rbuttondown $((CX - ORIGIN_X)) $((CY - ORIGIN_Y))\$" \
  "^rbuttonup $((CX - ORIGIN_X)) $((CY - ORIGIN_Y))\$"
sleep 0.5

# --- Right drag to the right: becomes a left-button selection from the press point. ---
DX=300 DY=350 STEP=5 DIST=40
h0=$(lines "$HOOK_LOG") t0=$(lines "$TARGET_LOG")
move $DX $DY
sleep 0.2
xdotool mousedown 3
sleep 0.1
for ((x = DX + STEP; x <= DX + DIST; x += STEP)); do
  move $x $DY
  sleep 0.05
done
sleep 0.2
xdotool mouseup 3
END_X=$((DX + DIST))
check "right drag: hook events 2001, 2401 0, 23 0, 1008 0, 100 0, 2300 $END_X" 10 \
  "$HOOK_LOG" "$h0" '^event 2001 -?[0-9]+$' '^event 2401 0$' '^event 23 0$' \
  '^event 1008 0$' '^event 100 0$' "^event 2300 $END_X\$"
check "right drag: target gets a left press at the right-press point and a left release" 10 \
  "$TARGET_LOG" "$t0" "^lbuttondown $((DX - ORIGIN_X)) $((DY - ORIGIN_Y))\$" \
  '^lbuttonup -?[0-9]+ -?[0-9]+$'
sleep 0.5  # a wrongly replayed right press would arrive by now
if after "$TARGET_LOG" "$t0" | grep -q '^rbuttondown'; then
  fail "right drag: target got a right press"
  after "$TARGET_LOG" "$t0" | sed 's/^/    /'
else
  pass "right drag: target got no right press"
fi

import -window root "$SHOT" 2>/dev/null && echo "screenshot: $SHOT"

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs in $OUT"
  exit 1
fi
echo "PASS: hook end-to-end"
exit 0
