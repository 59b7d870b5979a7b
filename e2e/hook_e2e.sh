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

if [ $# -ne 2 ]; then
  echo "usage: $0 MINGW_BUILD_DIR OUTPUT_DIR" >&2
  exit 1
fi
BUILD=$(cd "$1" 2>/dev/null && pwd) || { echo "FAIL: no build dir '$1'"; exit 1; }
OUT=$(mkdir -p "$2" && cd "$2" && pwd) || { echo "FAIL: cannot create '$2'"; exit 1; }

for f in PointSeekHook.dll hookfixture.exe targetfixture.exe; do
  [ -f "$BUILD/$f" ] || { echo "FAIL: $BUILD/$f is missing (build the mingw preset first)"; exit 1; }
done

is_root() { [ "$(id -u)" -eq 0 ]; }

# Wine is the one thing whose absence skips the test; install it when we may.
if ! command -v wine >/dev/null 2>&1 && is_root && command -v apt-get >/dev/null 2>&1; then
  echo "wine not found, installing it"
  DEBIAN_FRONTEND=noninteractive apt-get install -y wine64 wine >/dev/null 2>&1 ||
    { apt-get update >/dev/null 2>&1 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y wine64 wine >/dev/null 2>&1; }
fi
if ! command -v wine >/dev/null 2>&1 || ! command -v wineserver >/dev/null 2>&1; then
  echo "SKIP: wine is not installed and could not be installed"
  exit 77
fi
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

# Without the Chinese UTF-8 locale, Wine gets no ANSI code page 936.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  if is_root && [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null 2>&1; then
    sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
  else
    echo "warning: locale zh_CN.UTF-8 is missing; Wine runs with another code page"
  fi
fi

RUN=$(mktemp -d "${TMPDIR:-/tmp}/pointseek-hook-e2e.XXXXXX")
XVFB_PID=""
SHOT="$OUT/hook_e2e.png"
HOOK_LOG="$OUT/hook.log"
TARGET_LOG="$OUT/target.log"
rm -f "$HOOK_LOG" "$TARGET_LOG" "$SHOT"

OUR_DISPLAY=""

cleanup() {
  if [ -n "$OUR_DISPLAY" ]; then
    [ -f "$SHOT" ] || import -display "$OUR_DISPLAY" -window root "$SHOT" 2>/dev/null
    WINEPREFIX="$RUN/prefix" wineserver -k 2>/dev/null
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$RUN"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

now_ms() { date +%s%3N; }

# wait_for SECONDS WHAT COMMAND...: polls COMMAND until it succeeds or the deadline passes;
# a COMMAND status of 3 means it will never succeed.
wait_for() {
  local secs=$1 what=$2 rc
  shift 2
  local end=$(($(now_ms) + secs * 1000))
  while true; do
    "$@"
    rc=$?
    [ "$rc" -eq 0 ] && return 0
    if [ "$rc" -eq 3 ]; then
      echo "FAIL: no $what: gave up"
      return 1
    fi
    if [ "$(now_ms)" -ge "$end" ]; then
      echo "FAIL: no $what within ${secs}s"
      return 1
    fi
    sleep 0.1
  done
}

# A display number nobody uses, away from the low numbers people pick by hand. The lock file
# names the server that owns a number, so a race with another server is noticed.
xvfb_owns() {
  kill -0 "$XVFB_PID" 2>/dev/null || return 3
  [ -S "/tmp/.X11-unix/X$1" ] && [ "$(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null)" = "$XVFB_PID" ]
}
n=$((100 + $$ % 300))
for ((tries = 0; tries < 40; tries++, n++)); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp 2>"$OUT/xvfb.log" &
  XVFB_PID=$!
  if wait_for 10 "Xvfb on :$n" xvfb_owns "$n" >/dev/null; then
    OUR_DISPLAY=":$n"
    break
  fi
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
done
[ -n "$OUR_DISPLAY" ] || { echo "FAIL: could not start Xvfb on a free display"; exit 1; }
export DISPLAY="$OUR_DISPLAY"
# mscoree and mshtml off: no offer to install Mono or Gecko can hold up wineboot.
export WINEPREFIX="$RUN/prefix" WINEDEBUG=-all LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
echo "display $DISPLAY, prefix $WINEPREFIX"

winpath() { printf 'Z:%s' "${1//\//\\}"; }

echo "booting the Wine prefix"
timeout 180 wineboot -i >"$OUT/wineboot.log" 2>&1 || { echo "FAIL: wineboot -i failed"; exit 1; }
# Without a window manager, unmanaged windows keep Wine from stalling on hide and destroy.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$OUT/wineboot.log" 2>&1 ||
  { echo "FAIL: could not set the X11 driver option"; exit 1; }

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

FAILS=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }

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

if [ "$FAILS" -ne 0 ]; then
  echo "FAIL: $FAILS check(s) failed; logs in $OUT"
  exit 1
fi
echo "PASS: hook end-to-end"
exit 0
