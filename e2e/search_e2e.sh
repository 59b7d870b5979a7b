#!/usr/bin/env bash
# End-to-end check of the search navigation bar, the search-button tip and provider switching
# under Wine. Half a second after start the program applies its search provider: it places the
# tip in the bottom-left corner at the provider's size, shows the bar across the top of the
# screen and holds the pointer still for six seconds; pointer moves then reach no application
# (a target window that logs its WM_MOUSEMOVE messages tells). When the freeze ends the bar
# goes and moves arrive again. A second run shows the providers in the tip: the provider
# commands of the tray menu resize and move it, show the bar again and freeze the pointer again.
#
#   search_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds PointSeek.exe, PointSeekHook.dll, windowprobe.exe and
# targetfixture.exe. Logs and the screenshots (search_e2e.png: bar and tip during the freeze)
# go to OUTPUT_DIR. Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 700 PointSeek.exe PointSeekHook.dll windowprobe.exe targetfixture.exe -- "$@"

SHOT="$OUT/search_e2e.png"
SHOT_360="$OUT/search_e2e_360.png"
TARGET_LOG="$OUT/target.log"
rm -f "$OUT"/search_e2e*.png "$OUT"/*.out "$TARGET_LOG"

# The program as delivered: exe, DLL and data files side by side, started from that folder.
APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" \
  "$BUILD/targetfixture.exe" "$APP/"
[ -d "$DATA" ] && cp -r "$DATA/." "$APP/"

SCREEN_W=1024 SCREEN_H=768
BAR_H=28
FREEZE_MS=6000

sleep_ms() { sleep "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000)))"; }

# The frame's popups, one line each: "CLASS LEFT TOP WIDTH HEIGHT VISIBLE TOPMOST IDS". The bar
# is the dialog holding the search box (control 1001); the tip is the other dialog.
popups() { probe owned "$FRAME" - | tr -d '\r'; }
bar_line() { popups | awk '$1 == "#32770" && ("," $8 ",") ~ /,1001,/'; }
tip_line() { popups | awk '$1 == "#32770" && ("," $8 ",") !~ /,1001,/'; }
# "LEFT TOP WIDTH HEIGHT VISIBLE TOPMOST" of the bar or the tip.
bar_place() { bar_line | awk '{ print $2, $3, $4, $5, $6, $7 }'; }
tip_place() { tip_line | awk '{ print $2, $3, $4, $5, $6, $7 }'; }
bar_visible() { [ "$(bar_line | awk '{ print $6 }')" = 1 ]; }
bar_hidden() { [ "$(bar_line | awk '{ print $6 }')" = 0 ]; }
tip_is() { [ "$(tip_place)" = "$1" ]; }

# expect_place WHAT WANT GOT: WANT and GOT are "LEFT TOP WIDTH HEIGHT VISIBLE TOPMOST".
expect_place() {
  if [ "$2" = "$3" ]; then
    pass "$1 (left top width height visible topmost: $3)"
  else
    fail "$1: expected '$2', found '${3:-no such window}'; the frame's popups:"
    popups | sed 's/^/    /'
  fi
}

RUNS=0
start_program() {
  RUNS=$((RUNS + 1))
  (cd "$APP" && exec wine PointSeek.exe >"$OUT/pointseek$RUNS.out" 2>&1) &
  LAST_PID=$!
  START_MS=$(now_ms)
}

stop_program() {
  if ! probe command "$FRAME" - 57665; then
    fail "$2: could not send the exit command to the frame"
    return 1
  fi
  if wait_for 20 "end of the program after the exit command" ended "$1" >/dev/null; then
    pass "$2: the program ends on the exit command"
  else
    fail "$2: the program still runs 20 s after the exit command"
  fi
}

# Waits for the frame and then for the bar to appear; SHOWN_MS is when it was first seen.
wait_for_bar() {
  if ! wait_for 30 "main frame window (class $FRAME)" frame_exists; then
    echo "FAIL: the program did not come up; its output:"
    sed 's/^/    /' "$OUT/pointseek$RUNS.out"
    exit 1
  fi
  if ! wait_for 15 "shown search navigation bar" bar_visible; then
    fail "$1: the bar is never shown; the frame's popups:"
    popups | sed 's/^/    /'
    return 1
  fi
  SHOWN_MS=$(now_ms)
  echo "$1: the bar is shown $((SHOWN_MS - START_MS)) ms after start"
}

# --- pointer moves over the target window ------------------------------------------------
# The target's client origin in screen pixels comes from its ready line; moves are logged in
# client pixels. The window stays clear of the bar (top 50 pixels) and the tip (bottom 40).
TX=200 TY=200 TW=500 TH=300
(cd "$APP" && exec wine targetfixture.exe --log "$(winpath "$TARGET_LOG")" --moves \
  --rect "$TX,$TY,$TW,$TH" >"$OUT/targetfixture.out" 2>&1) &
TARGET_PID=$!
wait_for 30 "ready line from targetfixture" logged_while_alive "$TARGET_LOG" '^ready ' "$TARGET_PID" || exit 1
read -r _ ORIGIN_X ORIGIN_Y < <(grep -m1 '^ready ' "$TARGET_LOG")

lines() { wc -l <"$TARGET_LOG"; }
moves_after() { tail -n +"$(($1 + 1))" "$TARGET_LOG" | tr -d '\r' | grep '^mousemove ' || true; }

# sweep [PAUSE]: five moves over the target. Each sweep goes to its own points, so a move
# logged later is known by its position.
SWEEP=0
sweep() {
  local i x y pause=${1:-0.1}
  SWEEP=$((SWEEP + 1))
  SWEEP_POINTS=()
  for i in 1 2 3 4 5; do
    x=$((TX + 40 + 60 * i + SWEEP)) y=$((TY + 60 + 30 * i + 2 * SWEEP))
    xdotool mousemove "$x" "$y"
    SWEEP_POINTS+=("mousemove $((x - ORIGIN_X)) $((y - ORIGIN_Y))")
    sleep "$pause"
  done
}
# Every point of the last sweep was logged after line START.
sweep_arrived() {
  local got p
  got=$(moves_after "$1")
  for p in "${SWEEP_POINTS[@]}"; do
    printf '%s\n' "$got" | grep -qxF "$p" || return 1
  done
}

# frozen_sweep, then frozen_verdict WHAT: a sweep while the pointer is meant to be held; no
# move may reach the target. The hook that holds it runs on the program's thread, and that
# thread stalls for seconds after a provider is applied if Wine's RPC service is not running
# (see session_start_rpc_service); a move meanwhile waits for Wine's hook timeout and then
# reaches the window regardless. So the sweep starts once the thread answers again, and the verdict is given
# late in the freeze, one second before six seconds from SHOWN_MS (which is at or after the
# provider was applied), so that a move the hook let through has arrived by then. After the
# freeze, its end puts the pointer back where it was, which is a move.
frame_answers() { probe responds "$FRAME" - 500; }
frozen_sweep() {
  wait_for 8 "answer from the program's thread" frame_answers >/dev/null ||
    fail "the program's thread does not answer within 8 s of the freeze's start"
  FROZEN_START=$(lines)
  sweep 0.05
  FROZEN_SWEPT=$(now_ms)
  echo "swept over the target $((FROZEN_SWEPT - SHOWN_MS)) ms into the freeze"
}
frozen_verdict() {
  local verdict=$((SHOWN_MS + FREEZE_MS - 1000)) got left
  if [ "$FROZEN_SWEPT" -ge "$verdict" ]; then
    fail "$1: the sweep over the target ended too late in the freeze; nothing learnt"
    return
  fi
  left=$((verdict - $(now_ms)))
  [ "$left" -gt 0 ] && sleep_ms "$left"
  got=$(moves_after "$FROZEN_START")
  if [ -z "$got" ]; then
    pass "$1: xdotool's moves over the target reach it not at all"
  else
    fail "$1: the target got pointer moves:"
    printf '%s\n' "$got" | sed 's/^/    /'
  fi
}

# free_sweep WHAT: moves reach the target again.
free_sweep() {
  local t0
  t0=$(lines)
  sweep
  if wait_for 5 "moves at the target" sweep_arrived "$t0" >/dev/null; then
    pass "$1: xdotool's moves over the target reach it"
  else
    fail "$1: the target did not get all moves of the sweep (${SWEEP_POINTS[*]}); it got:"
    moves_after "$t0" | sed 's/^/    /'
  fi
}

# The first pointer move after start arrives twice; and without a working target nothing
# below would mean anything.
xdotool mousemove $((TX + 20)) $((TY + 20))
sleep 0.3
free_sweep "before the program starts"

# --- pixels of a screenshot ----------------------------------------------------------------

# Without Wine's RPC service, a navigation of the browser control stalls the program's thread
# for seconds (see session_start_rpc_service), right after every provider command, and the
# tip is repainted a while after it was moved; so these wait for the new content.
TIP_SHOT="$SESSION_RUN/tip.png"
# The downward "360" in its frame: black frame edges (the unpainted dialog is light grey),
# white inside, blue digits.
tip_shows_360() {
  import -window root "$TIP_SHOT" 2>/dev/null || return 1
  local top=$((SCREEN_H - 40)) digits
  [ "$(pixel "$TIP_SHOT" 0 $((top + 20)))" = "srgb(0,0,0)" ] &&
    [ "$(pixel "$TIP_SHOT" 11 $((top + 20)))" = "srgb(0,0,0)" ] &&
    [ "$(pixel "$TIP_SHOT" 1 $((top + 2)))" = "srgb(255,255,255)" ] || return 1
  digits=$(count_blue "$TIP_SHOT" 1 $((top + 1)) 10 38)
  [ "${digits:-0}" -ge 15 ]
}
# The chat logo, clipped to the tip's 18 x 18, pixel for pixel.
LOGO="$HERE/../resources/logo_chat.bmp"
tip_shows_logo() {
  import -window root "$TIP_SHOT" 2>/dev/null || return 1
  local differing
  differing=$(convert "$TIP_SHOT" -crop "18x18+0+$((SCREEN_H - 18))" +repage \
    \( "$LOGO" -crop 18x18+0+0 +repage \) -metric AE -compare -format '%[distortion]' info: 2>/dev/null)
  [ "$differing" = 0 ]
}

# =========================================================================================
echo "--- first run: default settings, the tip shows 搜索导航 ---"
start_program
FIRST=$LAST_PID
wait_for_bar "first run"

# The checks up to the verdict on the sweep have to happen within the six seconds of the freeze.
expect_place "during the start-up freeze the bar stands at (0, 0), screen wide, $BAR_H high, topmost" \
  "0 0 $SCREEN_W $BAR_H 1 1" "$(bar_place)"
expect_place "the tip stands in the bottom-left corner at 52 x 12, topmost" \
  "0 $((SCREEN_H - 12)) 52 12 1 1" "$(tip_place)"
frozen_sweep

# What the bar and the tip paint: the bar's grey frame with a white inside, the highlighted
# first button (blue, 297 to 331 for the four-byte label of the first button) and the blue
# labels of the others; the tip's blue text. Only a picture taken while the bar is up counts.
SHOT_BAD=""
shot_shows_bar_and_tip() {
  local point px py want got labels tip_text
  import -window root "$SHOT" 2>/dev/null || return 1
  SHOT_BAD=""
  for point in "0 0 srgb(204,204,204)" "1023 27 srgb(204,204,204)" "150 1 srgb(255,255,255)" \
    "298 6 srgb(0,0,255)" "330 23 srgb(0,0,255)"; do
    read -r px py want <<<"$point"
    got=$(pixel "$SHOT" "$px" "$py")
    [ "$got" = "$want" ] || SHOT_BAD="$SHOT_BAD ($px,$py) is $got, not $want;"
  done
  labels=$(count_blue "$SHOT" 332 5 300 20)
  [ "${labels:-0}" -ge 100 ] ||
    SHOT_BAD="$SHOT_BAD only ${labels:-no} blue label pixels right of the first button;"
  tip_text=$(count_blue "$SHOT" 0 $((SCREEN_H - 12)) 52 12)
  [ "${tip_text:-0}" -ge 30 ] || SHOT_BAD="$SHOT_BAD only ${tip_text:-no} blue pixels in the tip;"
  [ -z "$SHOT_BAD" ] || return 1
  bar_visible || { SHOT_BAD=" the bar was hidden by the time the picture was taken;"; return 3; }
}
if wait_for 5 "picture of the bar and the tip" shot_shows_bar_and_tip >/dev/null; then
  echo "screenshot: $SHOT"
  pass "the screenshot shows the bar with its buttons and the tip with its text"
else
  fail "the screenshot is wrong:$SHOT_BAD see $SHOT"
fi
frozen_verdict "during the start-up freeze"

# Timer 1019 ends the freeze six seconds after the provider was applied and hides the bar.
if wait_for 15 "hidden bar after the freeze" bar_hidden >/dev/null; then
  pass "the bar is hidden when the freeze ends ($(($(now_ms) - START_MS)) ms after start)"
else
  fail "the bar is still shown 15 s after it appeared: $(bar_place)"
fi
free_sweep "after the start-up freeze"
expect_place "the tip stays in its corner after the freeze" \
  "0 $((SCREEN_H - 12)) 52 12 1 1" "$(tip_place)"
stop_program "$FIRST" "first run"

# =========================================================================================
echo "--- second run: Option_SearchButtonTip 1, the tip shows the provider ---"
wine reg add "$SETTINGS_KEY" /v Option_SearchButtonTip /t REG_DWORD /d 1 /f >/dev/null 2>&1 ||
  fail "could not provision Option_SearchButtonTip"
start_program
SECOND=$LAST_PID
wait_for_bar "second run"
expect_place "provider 0 at start: the tip is 40 x 12 in the bottom-left corner" \
  "0 $((SCREEN_H - 12)) 40 12 1 1" "$(tip_place)"
# provider COMMAND WHAT W H: the tray menu's command resizes the tip, shows the bar again
# and holds the pointer again. Each starts once the previous freeze is over and the bar gone.
provider() {
  local command=$1 what=$2 w=$3 h=$4
  if ! wait_for 15 "hidden bar before command $command" bar_hidden >/dev/null; then
    fail "the bar is still shown 15 s after the last freeze began: $(bar_place)"
    return
  fi
  if ! probe command "$FRAME" - "$command"; then
    fail "could not send the provider command $command"
    return
  fi
  local want="0 $((SCREEN_H - h)) $w $h 1 1"
  if wait_for 10 "tip of $what" tip_is "$want" >/dev/null; then
    pass "command $command ($what): the tip becomes $w x $h at (0, $((SCREEN_H - h)))"
  else
    fail "command $command ($what): the tip is '$(tip_place)', expected '$want'"
    return
  fi
  if ! wait_for 10 "bar shown again after command $command" bar_visible >/dev/null; then
    fail "command $command: the bar is not shown again: $(bar_place)"
    return
  fi
  SHOWN_MS=$(now_ms)
  expect_place "command $command: the bar is shown again at (0, 0), screen wide, $BAR_H high" \
    "0 0 $SCREEN_W $BAR_H 1 1" "$(bar_place)"
  frozen_sweep
  frozen_verdict "after command $command"
}

provider 32788 360 12 40
if wait_for 10 "360 in the tip" tip_shows_360 >/dev/null; then
  cp "$TIP_SHOT" "$SHOT_360" && echo "screenshot: $SHOT_360"
  pass "the 360 tip shows the downward 360 in its frame"
else
  cp "$TIP_SHOT" "$SHOT_360"
  fail "the 360 tip does not show its frame and digits within 10 s; see $SHOT_360"
fi

provider 32787 QQ 18 18
if wait_for 10 "chat logo in the tip" tip_shows_logo >/dev/null; then
  pass "the QQ tip shows the chat logo, clipped to 18 x 18"
else
  cp "$TIP_SHOT" "$OUT/search_e2e_qq.png"
  fail "the QQ tip does not show the chat logo within 10 s; see $OUT/search_e2e_qq.png"
fi
if wait_for 15 "hidden bar after the provider's freeze" bar_hidden >/dev/null; then
  pass "the bar is hidden again when the provider's freeze ends"
else
  fail "the bar is still shown 15 s after the QQ command"
fi
free_sweep "after the provider's freeze"
stop_program "$SECOND" "second run"

# The end of each freeze clicks at the screen's corner, on the bar; the target, under the
# resting pointer all along, got no button at all.
buttons=$(tr -d '\r' <"$TARGET_LOG" | grep -v -e '^ready ' -e '^mousemove ')
if [ -z "$buttons" ]; then
  pass "no button message reached the target in the whole run"
else
  fail "the target got button messages:"
  printf '%s\n' "$buttons" | sed 's/^/    /'
fi

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs and screenshots in $OUT"
  exit 1
fi
echo "PASS: search bar, tip and provider switching end-to-end"
exit 0
