#!/usr/bin/env bash
# End-to-end check of the browser ports under Wine: the modern browser fixture (no address
# box window; the box an accessible object of the main window) runs as chrome.exe,
# msedge.exe and Code.exe, three copies of one program, and accessprobe.exe, through the
# tray program's own Win32 adapters and readers:
#   - gives each window's program file (chrome.exe, msedge.exe, Code.exe);
#   - reads each browser's address through accessibility (and never the page's field that
#     the fixture lists first), and measures a reading, cold and with the box kept;
#   - hears the focus event when the address box is clicked with real X input (xdotool),
#     told as the address box, and a click in the page told as the page.
# Then with PointSeek.exe running (the recorder as the http and https handler, a taskbar):
#   - in chrome.exe and msedge.exe a click in the address box shows the bar, and typing and
#     Enter there open the current engine's search for the typed word, not the browser's
#     own navigation;
#   - a click in chrome.exe's page has the page-click watch read the address through
#     accessibility, at the click and again when its timer fires; in Code.exe it reads
#     nothing;
#   - in Code.exe a left selection copies nothing and shows no bar, so the clipboard keeps
#     the text copied before (pasted into chrome.exe's box to see it); smart browsing's right
#     and middle clicks send it no key, where in chrome.exe the right click goes back.
# The measured figures go to OUTPUT_DIR/figures.txt and the test's output.
#
#   browsers_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 1400 browserfixture.exe accessprobe.exe PointSeek.exe PointSeekHook.dll windowprobe.exe \
  urlrecorder.exe taskbarfixture.exe -- "$@"
# shellcheck source=e2e/tray_session.sh
. "$HERE/tray_session.sh"

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/accessprobe.exe" "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" \
  "$BUILD/urlrecorder.exe" "$BUILD/taskbarfixture.exe" "$APP/"
[ -d "$DATA" ] && cp -r "$DATA/." "$APP/"
for program in chrome.exe msedge.exe Code.exe; do cp "$BUILD/browserfixture.exe" "$APP/$program"; done
rm -f "$OUT"/*.log "$OUT"/*.out "$OUT/figures.txt"

CLASS=Chrome_WidgetWin_1
READINGS=20
declare -A RECTS=([chrome.exe]="20,40,480,300" [msedge.exe]="520,40,480,300" [Code.exe]="20,400,480,300")
address_of() { printf 'https://www.example.cn/%s' "${1%.exe}"; }
title_of() { printf '%s - Google Chrome' "$(address_of "$1")"; }
accessprobe() { (cd "$APP" && wine accessprobe.exe "$@" 2>/dev/null | tr -d '\r'); }

declare -A PIDS
for program in chrome.exe msedge.exe Code.exe; do
  (cd "$APP" && exec wine "$program" --modern --address "$(address_of "$program")" \
    --log "$(winpath "$OUT/${program%.exe}.log")" --rect "${RECTS[$program]}" \
    >"$OUT/${program%.exe}.out" 2>&1) &
  PIDS[$program]=$!
done
for program in chrome.exe msedge.exe Code.exe; do
  wait_for 30 "ready line from $program" logged_while_alive "$OUT/${program%.exe}.log" '^ready$' \
    "${PIDS[$program]}" || exit 1
done
if grep -q '^omnibox ' "$OUT/chrome.log" || ! grep -q '^addressbox ' "$OUT/chrome.log"; then
  fail "the modern fixture has an address box window"
fi

# --- program files ---------------------------------------------------------------------
for program in chrome.exe msedge.exe Code.exe; do
  out=$(accessprobe program "$CLASS" "$(title_of "$program")" "$READINGS")
  echo "$out" >"$OUT/program_${program%.exe}.out"
  if [ "$(sed -n 1p <<<"$out")" = "program $program" ]; then
    pass "the window of the copy named $program runs $program"
  else
    fail "the window of $program: expected 'program $program', the probe said:"
    sed 's/^/    /' <<<"$out"
  fi
  [ "$program" = chrome.exe ] && PROGRAM_FIGURES=$(sed -n '2,3p' <<<"$out")
done

# --- the address through accessibility -------------------------------------------------
for program in chrome.exe msedge.exe; do
  out=$(accessprobe read "$CLASS" "$(title_of "$program")" "$READINGS")
  echo "$out" >"$OUT/read_${program%.exe}.out"
  if [ "$(sed -n 1p <<<"$out")" = "address $(address_of "$program")" ]; then
    pass "$program: the address box reads '$(address_of "$program")' through accessibility"
  else
    fail "$program: expected 'address $(address_of "$program")', the probe said:"
    sed 's/^/    /' <<<"$out"
  fi
  [ "$program" = chrome.exe ] && READ_FIGURES=$(sed -n '2,5p' <<<"$out")
done

# --- focus events from real clicks -----------------------------------------------------
WATCH_LOG="$OUT/watch.log"
(cd "$APP" && exec wine accessprobe.exe watch "$CLASS" "$(title_of chrome.exe)" 25 \
  "$(winpath "$WATCH_LOG")" >"$OUT/watch.out" 2>&1) &
WATCH_PID=$!
wait_for 20 "ready line from the watching probe" logged_while_alive "$WATCH_LOG" '^(ready|hook failed)$' \
  "$WATCH_PID" || exit 1
grep -qx ready "$WATCH_LOG" || { fail "the focus hook could not be installed"; exit 1; }

read -r _ bl bt br bb <<<"$(grep '^addressbox ' "$OUT/chrome.log" | tr -d '\r')"
read -r _ pl pt pr pb <<<"$(grep '^page ' "$OUT/chrome.log" | tr -d '\r')"
watch_has() { grep -qx "$1" "$WATCH_LOG"; }
xdotool mousemove $(((bl + br) / 2)) $(((bt + bb) / 2)) click 1
if wait_for 10 "'focus address' from the fixture" logged_while_alive "$OUT/chrome.log" '^focus address$' \
  "${PIDS[chrome.exe]}" >/dev/null &&
  wait_for 10 "the address box's focus event" watch_has "focus address"; then
  pass "a click in the address box is heard as focus in the address box"
else
  fail "the click in the address box was not heard as such; the watcher logged:"
  sed 's/^/    /' "$WATCH_LOG"
fi
sleep 0.6  # not a double click
xdotool mousemove $(((pl + pr) / 2)) $(((pt + pb) / 2)) click 1
if wait_for 10 "the page's focus event" watch_has "focus page"; then
  pass "a click in the page is heard as focus in the page"
else
  fail "the click in the page was not heard as such; the watcher logged:"
  sed 's/^/    /' "$WATCH_LOG"
fi
if grep -qx "focus elsewhere" "$WATCH_LOG"; then
  fail "a focus event was told as elsewhere:"
  sed 's/^/    /' "$WATCH_LOG"
fi

wait "$WATCH_PID" 2>/dev/null
# shellcheck source=e2e/browsers_tray_e2e.sh
. "$HERE/browsers_tray_e2e.sh"

{
  echo "address reading over $READINGS readings, median and max in ms (cold: then how many ran out of the budget):"
  sed 's/^/  /' <<<"${READ_FIGURES:-}"
  echo "program file lookup over $READINGS lookups, median and max in ms:"
  sed 's/^/  /' <<<"${PROGRAM_FIGURES:-}"
} | tee "$OUT/figures.txt"

[ "$SESSION_FAILS" -eq 0 ] || { echo "$SESSION_FAILS check(s) failed"; exit 1; }
echo "all browser port checks passed"
