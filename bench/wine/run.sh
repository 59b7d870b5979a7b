#!/usr/bin/env bash
# Benchmark under Wine: PointSeek against a bare window program built with the same tool
# chain (bench/wine/barewindow.cpp), interleaved run by run, in one private Xvfb display and
# one Wine prefix prepared as the Wine checks prepare theirs. It measures
#   - the time from launch until the program waits in its message loop and its frame
#     answers a sent message (an answer alone can come from inside the frame's creation,
#     while it waits for another program's answer);
#   - resident and private memory 10 s after start;
#   - over an idle stretch: wake-ups (the times the process began to run after 10 ms or
#     more asleep), the waits that ended and all context switches of its threads, and its
#     CPU time in microseconds (bench/wine/procwatch.cpp);
#   - the longest block of PointSeek's GUI thread around a navigation of its browser
#     control: the one at start-up, a provider switch (which waits 100 ms of its own before
#     it navigates) and a refresh of the page;
#   - the delay of pointer moves and clicks that reach a window, with and without PointSeek
#     running, over a plain window and over one of a browser's page class (where the
#     message hook looks at every click), and the moves lost or merged on the way;
#   - the time from the release of a right drag over a page to the launch of the search.
# It prints a table (min / median / max and the ratio of the medians) and draws the delay
# distribution into a PNG. It asserts nothing: it is a benchmark, not a test.
# Wine's desktop process (explorer.exe /desktop) ends about 2 s after the last program of
# the prefix and starts again with the next one, at a cost of ~300 ms: a helper window
# (benchprobe hold) keeps it running through the whole run, so that every launch is timed
# with the desktop there. Each program's output (Wine's errors included) is kept in the raw
# folder; a run whose program is gone before its figures are taken is reported as failed,
# with that output, and gives no figures.
#
#   bench/wine/run.sh [--runs N] [--idle SECONDS] [--out DIR] [--program DIR]
#                     [--only launch|startup]
#
# Defaults: 10 runs, 30 s idle, output in build/bench-wine (table.md, input_delay.png, and
# the raw logs). --runs 3 --idle 10 gives a rough picture in a few minutes. --program takes
# PointSeek.exe and PointSeekHook.dll from DIR (another build, to compare) instead of the
# mingw build of this tree. --only launch measures the right drag to launch alone (a minute
# or two; the other rows of the table stay empty); --only startup the launch until the frame
# answers alone (about 12 s a run of both programs).
# WINE_RPC_SERVICE=off leaves the prefix's RPC service to be started on demand, as it was
# before the Wine checks started it with the prefix.
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"
RUNS=10 IDLE=30 OUT_DIR="$ROOT/build/bench-wine" PROGRAM_DIR="" ONLY=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --idle) IDLE=$2; shift 2 ;;
    --out) OUT_DIR=$2; shift 2 ;;
    --program) PROGRAM_DIR=$(cd "$2" && pwd) || exit 2; shift 2 ;;
    --only) ONLY=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--idle SECONDS] [--out DIR] [--program DIR] [--only launch|startup]" >&2; exit 2 ;;
  esac
done
case "$ONLY" in "" | launch | startup) ;; *) echo "$0: --only takes 'launch' or 'startup'" >&2; exit 2 ;; esac

. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" || exit 1
cmake --preset mingw >/dev/null && cmake --build --preset mingw -j 8 >/dev/null || exit 1
mkdir -p "$OUT_DIR"
g++ -O2 -std=c++20 -o "$OUT_DIR/xsend" bench/wine/xsend.cpp -l:libXtst.so.6 -l:libX11.so.6 || exit 1
g++ -O2 -std=c++20 -o "$OUT_DIR/procwatch" bench/wine/procwatch.cpp || exit 1
XSEND="$OUT_DIR/xsend" PROCWATCH="$OUT_DIR/procwatch"

# shellcheck source=e2e/wine_session.sh
. "$ROOT/e2e/wine_session.sh"
session_open 1300 PointSeek.exe PointSeekHook.dll bench/barewindow.exe bench/benchprobe.exe \
  browserfixture.exe -- build/mingw "$OUT_DIR"

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/bench/barewindow.exe" \
  "$BUILD/bench/benchprobe.exe" "$BUILD/browserfixture.exe" "$APP/"
cp -r data/. "$APP/"
# As Chrome: a Chromium window counts as a browser only when its program is a known one.
cp "$APP/browserfixture.exe" "$APP/chrome.exe"
[ -n "$PROGRAM_DIR" ] && cp "$PROGRAM_DIR/PointSeek.exe" "$PROGRAM_DIR/PointSeekHook.dll" "$APP/"
RAW="$OUT/raw"
rm -rf "$RAW"
mkdir -p "$RAW"
FRAME=PointSeekMainFrame BARE=PointSeekBenchBareWindow

# Through a file, not a pipe: a program the probe launches keeps the probe's output open.
# Wine's error messages are on, and a program the probe launches writes them (and anything
# else) where the probe's errors go: PROBE_ERR, by default a file that is thrown away.
export WINEDEBUG=-all,err+all
probe() {
  (cd "$APP" && wine benchprobe.exe "$@" >"$RAW/probe.out" 2>>"${PROBE_ERR:-$RAW/probe.err}")
  tr -d '\r' <"$RAW/probe.out"
}
# The desktop process of this prefix runs.
desktop_runs() { linux_pid 'explorer.exe /desktop' >/dev/null; }
# fail_run NAME RUN WHY: a run without figures, with where its program's output is.
fail_run() {
  echo "  run $2: $1 $3; its output: $RAW/$1_$2.err"
  echo "$1 run $2: $3" >>"$RAW/failed"
}
# The Linux process of the Windows program NAME in this prefix.
linux_pid() {
  local p
  for p in $(pgrep -f "(^|\\\\)$1"); do
    grep -qz "^WINEPREFIX=$WINEPREFIX\$" "/proc/$p/environ" 2>/dev/null && { echo "$p"; return 0; }
  done
  return 1
}
# Starts PointSeek and waits until its frame answers.
start_pointseek() {
  PROBE_ERR="$RAW/pointseek_input.err" probe launch "$FRAME" PointSeek.exe | grep -q '^answered' ||
    { echo "  PointSeek did not come up"; return 1; }
}
# stop_pid PID CLASS: closes the program's window of CLASS, as the user ends it, and waits
# for the end; a program killed instead holds the next ones up for seconds under Wine.
stop_pid() {
  [ -n "$1" ] || return 0
  probe close "$2" >/dev/null
  local end=$(($(now_ms) + 10000))
  while kill -0 "$1" 2>/dev/null; do
    [ "$(now_ms)" -ge "$end" ] && { kill "$1" 2>/dev/null; echo "  killed $1"; }
    sleep 0.05
  done
}
kb() { awk -v k="$2:" '$1 == k { print $2 }' "$1"; }
record() { echo "$2" >>"$RAW/$1"; }   # record FIGURE VALUE

# --- start-up, memory, idle; navigation stalls of PointSeek ---------------------------------
one_program() {
  local name=$1 class=$2 exe=$3 run=$4 answered pid t0 rss private idle
  local err="$RAW/${name}_$run.err"
  desktop_runs || echo "$name run $run" >>"$RAW/desktop_missing"
  t0=$(now_ms)
  answered=$(PROBE_ERR="$err" probe launch "$class" "$exe" | awk '$1 == "answered" { print $2 }')
  if [ -z "$answered" ]; then
    fail_run "$name" "$run" "did not answer"
    pid=$(linux_pid "$exe") && stop_pid "$pid" "$class"
    return 1
  fi
  record "startup_$name" "$answered"
  # The machine's load beside each launch: other builds move the figure.
  record load "$(cut -d' ' -f1 /proc/loadavg)"
  if [ "$ONLY" = startup ]; then
    # Its start-up work done (the start-up navigation comes 600 ms after the frame), the
    # program ends as the user ends it.
    sleep 2
    pid=$(linux_pid "$exe") && stop_pid "$pid" "$class"
    sleep 3
    return 0
  fi
  if [ "$name" = pointseek ]; then
    # The start-up navigation comes 600 ms after the frame: its block, less the 100 ms wait
    # that precedes it in the same handling.
    probe watch "$class" 2000 >"$RAW/startwatch$run.txt"
    awk '$1 == "longest" { print $2 - 100 }' "$RAW/startwatch$run.txt" | while read -r v; do record nav_startup "$v"; done
  fi
  pid=$(linux_pid "$exe") || { fail_run "$name" "$run" "had no process after its start"; return 1; }
  sleep "$(awk -v t="$(($(now_ms) - t0))" 'BEGIN { s = (10000 - t) / 1000; print (s > 0 ? s : 0) }')"
  rss=$(kb /proc/"$pid"/status VmRSS)
  private=$(awk '/^Private_(Clean|Dirty):/ { n += $2 } END { print n }' /proc/"$pid"/smaps_rollup 2>/dev/null)
  [ -n "$rss" ] || { fail_run "$name" "$run" "was gone 10 s after its start"; return 1; }
  "$PROCWATCH" "$pid" "$IDLE" >"$RAW/idle_${name}_$run.txt"
  idle="$RAW/idle_${name}_$run.txt"
  if grep -q '^gone' "$idle"; then
    fail_run "$name" "$run" "was gone $(awk '{ print $2 }' "$idle") ms into the idle stretch"
    return 1
  fi
  record "rss_$name" "$rss"
  record "private_$name" "$private"
  awk -v n="$name" -v raw="$RAW" '
    $1 == "cpu_us" { print $2 / 1000 >>(raw "/cpu_" n) }
    $1 == "wakeups" { print $2 >>(raw "/wakeups_" n) }
    $1 == "voluntary" { print $2 >>(raw "/waits_" n); v = $2 }
    $1 == "involuntary" { print v + $2 >>(raw "/switches_" n) }' "$idle"
  if [ "$name" = pointseek ]; then
    probe watch "$class" 2500 32786 200 >"$RAW/switch$run.txt"
    awk '$1 == "longest" { print $2 - 100 }' "$RAW/switch$run.txt" | while read -r v; do record nav_switch "$v"; done
    sleep 6.5  # the switch's pointer freeze
    probe watch "$class" 2500 32773 200 >"$RAW/refresh$run.txt"
    awk '$1 == "longest" { print $2 }' "$RAW/refresh$run.txt" | while read -r v; do record nav_refresh "$v"; done
  fi
  stop_pid "$pid" "$class"
  # The desktop settles after a program's end (its tray icon goes, its windows): the next
  # start would pay for it.
  sleep 3
}

# --- input delay --------------------------------------------------------------------------
# Over a plain window (tag without/with) and over one of the page class of a browser
# (browser_without/browser_with): there the message hook reads the class of every click's
# window and reports the clicks to PointSeek.
IX=200 IY=150 IW=600 IH=450 PAGE_CLASS="Internet Explorer_Server"
input_round() {
  local tag=$1 run=$2 log="$RAW/input_${1}_$2.log" sent="$RAW/sent_${1}_$2.log" pid
  local class=PointSeekBenchInput
  [ "${tag#browser_}" != "$tag" ] && class=$PAGE_CLASS
  rm -f "$log" "$sent"
  (cd "$APP" && exec wine benchprobe.exe input "$(winpath "$log")" $IX $IY $IW $IH "$class" \
    >/dev/null 2>>"$RAW/input.err") &
  wait_for 20 "input window" grep -q '^ready' "$log" >/dev/null 2>&1 || { echo "  no input window"; return 1; }
  sleep 0.5
  "$XSEND" moves "$sent" $((IX + 20)) $((IY + 20)) 200 10000    # paced: 100 moves a second
  "$XSEND" moves "$sent.burst" $((IX + 20)) $((IY + 200)) 100 0   # a burst, back to back
  sleep 1
  pid=$(linux_pid 'benchprobe.exe input') && stop_pid "$pid" "$class"
}
# Delay of every sent event that arrived (ms), by position (with a third argument, of the
# button presses and releases only); and the moves that never came.
delays() {
  awk -v ox=$IX -v oy=$IY -v clicks="${3:-}" 'FNR == NR { if ($1 != "ready" && !(($1, $2 + ox, $3 + oy) in got)) got[$1, $2 + ox, $3 + oy] = $4; next }
       clicks != "" && $1 == "move" { next }
       ($1, $2, $3) in got { printf "%.3f\n", (got[$1, $2, $3] - $4) / 1000 }' "$1" "$2"
}
lost() {
  awk -v ox=$IX -v oy=$IY 'FNR == NR { if ($1 == "move") got[$2 + ox, $3 + oy] = 1; next }
       $1 == "move" { n++; if (!(($2, $3) in got)) l++ } END { printf "%.1f\n", 100 * l / n }' "$1" "$2"
}

# --- right drag to launch -----------------------------------------------------------------
STAMPS="$RAW/launches.log"
HANDLER="\"$(winpath "$APP/benchprobe.exe")\" stamp \"$(winpath "$STAMPS")\" \"%1\""
for scheme in http https; do
  wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve /d "$HANDLER" /f >/dev/null 2>&1
done
gesture_round() {
  local blog="$RAW/browser.log" before rel opened
  [ -f "$blog" ] || return 1
  read -r L _ R _ < <(tr -d '\r' <"$blog" | awk '$1 == "text" { print $2, $3, $4, $5; exit }')
  read -r _ T _ B < <(tr -d '\r' <"$blog" | awk '$1 == "text" { print $2, $3, $4, $5; exit }')
  before=$(cat "$STAMPS" 2>/dev/null | wc -l)
  "$XSEND" drag "$RAW/drag.log" $((L + 2)) $((R + 20)) $(((T + B) / 2))
  rel=$(tail -n 1 "$RAW/drag.log" | awk '{ print $2 }')
  wait_for 10 "launch" eval '[ "$(cat "$STAMPS" 2>/dev/null | wc -l)" -gt "$before" ]' >/dev/null || { echo "  no launch"; return 1; }
  opened=$(tail -n 1 "$STAMPS" | awk '{ print $2 }')
  record gesture_launch "$(awk -v a="$rel" -v b="$opened" 'BEGIN { printf "%.1f\n", (b - a) / 1000 }')"
  sleep 1
  # A click on the page's empty part, for the next drag to select afresh.
  xdotool mousemove $((R + 60)) $((B + 60)) click 1
  sleep 0.5
}

# ============================================================================================
(cd "$APP" && exec wine benchprobe.exe hold >/dev/null 2>>"$RAW/hold.err") &
wait_for 30 "Wine's desktop process" desktop_runs || exit 1
echo "=== $RUNS runs, idle stretch ${IDLE}s; raw figures in $RAW"
[ "$ONLY" != launch ] && for ((run = 1; run <= RUNS; run++)); do
  echo "--- run $run/$RUNS: start-up$([ -z "$ONLY" ] && echo ", memory, idle")"
  one_program bare "$BARE" barewindow.exe "$run"
  one_program pointseek "$FRAME" PointSeek.exe "$run"
done

[ -z "$ONLY" ] && echo "--- input delay over a plain window and a browser's page, without and with PointSeek"
[ -z "$ONLY" ] && for ((run = 1; run <= RUNS; run++)); do
  input_round without "$run"
  input_round browser_without "$run"
  start_pointseek || break
  sleep 8  # the start-up freeze holds the pointer still for 6 s
  input_round with "$run"
  input_round browser_with "$run"
  pid=$(linux_pid PointSeek.exe) && stop_pid "$pid" "$FRAME"
done
[ -z "$ONLY" ] && for tag in without with browser_without browser_with; do
  for ((run = 1; run <= RUNS; run++)); do
    delays "$RAW/input_${tag}_$run.log" "$RAW/sent_${tag}_$run.log" >>"$RAW/delay_$tag"
    delays "$RAW/input_${tag}_$run.log" "$RAW/sent_${tag}_$run.log" clicks >>"$RAW/clickdelay_$tag"
    lost "$RAW/input_${tag}_$run.log" "$RAW/sent_${tag}_$run.log.burst" >>"$RAW/burstlost_$tag"
    lost "$RAW/input_${tag}_$run.log" "$RAW/sent_${tag}_$run.log" >>"$RAW/pacedlost_$tag"
  done
done

if [ "$ONLY" != startup ]; then
  echo "--- right drag to launch"
  (cd "$APP" && exec wine chrome.exe --log "$(winpath "$RAW/browser.log")" \
    --rect "100,120,800,400" >/dev/null 2>&1) &
  wait_for 30 "browser fixture" grep -q '^ready' "$RAW/browser.log" >/dev/null 2>&1
  start_pointseek && sleep 8 &&
    for ((run = 1; run <= RUNS; run++)); do gesture_round || break; done
fi

# --- the table ---------------------------------------------------------------------------
# stats FILE: "min median max" (blank when FILE is missing).
stats() {
  [ -s "$1" ] || { echo "- - -"; return; }
  sort -g "$1" | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
    printf "%.1f %.1f %.1f\n", v[1], m, v[NR] }'
}
median() { stats "$1" | awk '{ print $2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f×\n", a / b }'; }
TABLE="$OUT/table.md"
{
  echo "| figure (min / median / max) | bare window program | PointSeek | ratio of medians |"
  echo "|---|---|---|---|"
  row() {  # row LABEL BARE_FILE POINTSEEK_FILE [SCALE]
    local s=${4:-1} b p
    b=$(stats "$RAW/$2" | awk -v s="$s" '$1 == "-" { print; next } { printf "%.1f / %.1f / %.1f", $1 / s, $2 / s, $3 / s }')
    p=$(stats "$RAW/$3" | awk -v s="$s" '$1 == "-" { print; next } { printf "%.1f / %.1f / %.1f", $1 / s, $2 / s, $3 / s }')
    echo "| $1 | $b | $p | $(ratio "$(median "$RAW/$3")" "$(median "$RAW/$2")") |"
  }
  row "launch until in its message loop, frame answering (ms)" startup_bare startup_pointseek
  row "resident memory 10 s after start (MB)" rss_bare rss_pointseek 1024
  row "private memory 10 s after start (MB)" private_bare private_pointseek 1024
  row "wake-ups in ${IDLE} s idle (ran after ≥ 10 ms asleep)" wakeups_bare wakeups_pointseek
  row "waits that ended in ${IDLE} s idle (voluntary switches)" waits_bare waits_pointseek
  row "context switches in ${IDLE} s idle (all)" switches_bare switches_pointseek
  row "CPU time in ${IDLE} s idle (ms)" cpu_bare cpu_pointseek
  echo
  echo "| input delay (min / median / max, ms) | without PointSeek | with PointSeek | ratio of medians |"
  echo "|---|---|---|---|"
  row "a move or click at 100/s, plain window" delay_without delay_with
  row "a click (press, release), plain window" clickdelay_without clickdelay_with
  row "a move or click at 100/s, browser page window" delay_browser_without delay_browser_with
  row "a click (press, release), browser page window" clickdelay_browser_without clickdelay_browser_with
  row "moves lost or merged at 100/s (%)" pacedlost_without pacedlost_with
  row "moves lost or merged in a burst (%)" burstlost_without burstlost_with
  echo
  echo "| PointSeek's GUI thread (min / median / max, ms) | |"
  echo "|---|---|"
  echo "| longest block at the start-up navigation, less its 100 ms wait | $(stats "$RAW/nav_startup" | tr ' ' '/' | sed 's|/| / |g') |"
  echo "| longest block at a provider switch, less its 100 ms wait | $(stats "$RAW/nav_switch" | tr ' ' '/' | sed 's|/| / |g') |"
  echo "| longest block at a refresh of the page | $(stats "$RAW/nav_refresh" | tr ' ' '/' | sed 's|/| / |g') |"
  echo "| right drag's release to the launch (its waits: 100 + 300) | $(stats "$RAW/gesture_launch" | tr ' ' '/' | sed 's|/| / |g') |"
  echo
  echo "$RUNS runs of each, interleaved; Wine $(wine --version 2>/dev/null), $(nproc) cores;" \
    "load average $(stats "$RAW/load" | awk '{ printf "%s / %s / %s", $1, $2, $3 }') at the launches."
  if [ -s "$RAW/desktop_missing" ]; then
    echo "Wine's desktop process was not running before $(wc -l <"$RAW/desktop_missing") launches."
  else
    echo "Wine's desktop process ran through every launch."
  fi
  [ -s "$RAW/failed" ] && { echo; echo "Failed runs (no figures taken):"; sed 's/^/- /' "$RAW/failed"; }
} >"$TABLE"
cat "$TABLE"
pid=$(linux_pid 'benchprobe.exe hold') && stop_pid "$pid" PointSeekBenchHold

# --- the chart ----------------------------------------------------------------------------
[ -n "$ONLY" ] && exit 0  # no input delays to draw
CHART="$OUT/input_delay.png"
for tag in without with browser_without browser_with; do
  sort -g "$RAW/delay_$tag" 2>/dev/null | awk '{ v[NR] = $1 } END { for (i = 1; i <= NR; i++) print v[i], 100 * i / NR }' >"$RAW/cdf_$tag"
done
gnuplot <<EOF
set terminal pngcairo size 800,450 font "sans,10"
set output "$CHART"
set title "Delay of pointer moves and clicks from the X server to the window, under Wine"
set xlabel "delay (ms)"
set ylabel "events that arrived within it (%)"
set key bottom right
set grid
set xrange [0:*]
plot "$RAW/cdf_without" with lines lw 2 title "plain window, without PointSeek", \
     "$RAW/cdf_with" with lines lw 2 title "plain window, with PointSeek's hooks", \
     "$RAW/cdf_browser_without" with lines lw 2 dt 2 title "browser page, without PointSeek", \
     "$RAW/cdf_browser_with" with lines lw 2 dt 2 title "browser page, with PointSeek's hooks"
EOF
echo "chart: $CHART"
