#!/usr/bin/env bash
# Benchmark under Wine: the longest block of PointSeek's GUI thread when a search is made of
# a huge copied text. A Chrome-like page (e2e/browserfixture.cpp with --copy-bytes) puts
# BYTES of text on the clipboard at the copy; a right drag over its line makes PointSeek copy
# it, read it (timer 301) and launch the search, while the probe sends the frame a message
# every 2 ms and notes the longest wait for the answer. It asserts nothing.
#
#   bench/wine/clipboard_block.sh [--runs N] [--bytes BYTES] [--out DIR] [--program DIR]
#
# Defaults: 3 runs, 10 MB (10485760 bytes), output in build/bench-wine-clipboard. --program
# takes PointSeek.exe and PointSeekHook.dll from DIR (another build, to compare).
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"
RUNS=3 BYTES=10485760 OUT_DIR="$ROOT/build/bench-wine-clipboard" PROGRAM_DIR=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --bytes) BYTES=$2; shift 2 ;;
    --out) OUT_DIR=$2; shift 2 ;;
    --program) PROGRAM_DIR=$(cd "$2" && pwd) || exit 2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--bytes BYTES] [--out DIR] [--program DIR]" >&2; exit 2 ;;
  esac
done

. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" || exit 1
cmake --preset mingw >/dev/null && cmake --build --preset mingw -j 8 >/dev/null || exit 1
mkdir -p "$OUT_DIR"
g++ -O2 -std=c++20 -o "$OUT_DIR/xsend" bench/wine/xsend.cpp -l:libXtst.so.6 -l:libX11.so.6 || exit 1
XSEND="$OUT_DIR/xsend"

# shellcheck source=e2e/wine_session.sh
. "$ROOT/e2e/wine_session.sh"
session_open 1300 PointSeek.exe PointSeekHook.dll bench/benchprobe.exe browserfixture.exe \
  -- build/mingw "$OUT_DIR"

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/bench/benchprobe.exe" \
  "$BUILD/browserfixture.exe" "$APP/"
cp -r data/. "$APP/"
# As Chrome: a Chromium window counts as a browser only when its program is a known one.
cp "$APP/browserfixture.exe" "$APP/chrome.exe"
[ -n "$PROGRAM_DIR" ] && cp "$PROGRAM_DIR/PointSeek.exe" "$PROGRAM_DIR/PointSeekHook.dll" "$APP/"
RAW="$OUT/raw"
rm -rf "$RAW"
mkdir -p "$RAW"
FRAME=PointSeekMainFrame
# Whether PointSeek's process in this prefix still runs.
pointseek_runs() {
  local p
  for p in $(pgrep -f PointSeek.exe); do
    grep -qz "^WINEPREFIX=$WINEPREFIX\$" "/proc/$p/environ" 2>/dev/null && return 0
  done
  return 1
}

STAMPS="$RAW/launches.log"
HANDLER="\"$(winpath "$APP/benchprobe.exe")\" stamp \"$(winpath "$STAMPS")\" \"%1\""
for scheme in http https; do
  wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve /d "$HANDLER" /f >/dev/null 2>&1
done

BLOG="$RAW/browser.log"
(cd "$APP" && exec wine chrome.exe --log "$(winpath "$BLOG")" \
  --rect "100,120,800,400" --copy-bytes "$BYTES" >/dev/null 2>&1) &
wait_for 30 "browser fixture" grep -q '^ready' "$BLOG" >/dev/null 2>&1 || { echo "no browser fixture"; exit 1; }
(cd "$APP" && wine benchprobe.exe launch "$FRAME" PointSeek.exe >"$RAW/launch.out" 2>/dev/null)
grep -q '^answered' "$RAW/launch.out" || { echo "PointSeek did not come up"; exit 1; }
sleep 8  # the start-up freeze holds the pointer still for 6 s
read -r L _ R _ < <(tr -d '\r' <"$BLOG" | awk '$1 == "text" { print $2, $3, $4, $5; exit }')
read -r _ T _ B < <(tr -d '\r' <"$BLOG" | awk '$1 == "text" { print $2, $3, $4, $5; exit }')

echo "=== $RUNS right drags, a copy of $BYTES bytes each"
for ((run = 1; run <= RUNS; run++)); do
  watch="$RAW/watch$run.txt"
  before=$(cat "$STAMPS" 2>/dev/null | wc -l)
  (cd "$APP" && exec wine benchprobe.exe watch "$FRAME" 12000 >"$watch" 2>/dev/null) &
  watcher=$!
  wait_for 30 "watch" grep -q '^ready' "$watch" >/dev/null 2>&1
  sleep 0.5
  "$XSEND" drag "$RAW/drag$run.log" $((L + 2)) $((R + 20)) $(((T + B) / 2))
  wait "$watcher"
  longest=$(tr -d '\r' <"$watch" | awk '$1 == "longest" { print $2 }')
  if [ "$(cat "$STAMPS" 2>/dev/null | wc -l)" -gt "$before" ]; then
    launched="launched an address of $(tail -n 1 "$STAMPS" | tr -d '\r' | awk '{ print $4 }') bytes"
  else
    launched="no launch"
  fi
  pointseek_runs || launched="$launched; PointSeek has ended"
  echo "run $run: longest block ${longest:-?} ms; $launched"
  echo "${longest:-}" >>"$RAW/longest"
  sleep 1
  xdotool mousemove $((R + 60)) $((B + 60)) click 1  # the next drag selects afresh
  sleep 1
done
sort -g "$RAW/longest" | awk 'NF { v[++n] = $1 } END { if (n) printf "longest block: min %.1f / median %.1f / max %.1f ms over %d runs\n", v[1], v[int((n + 1) / 2)], v[n], n }' |
  tee "$OUT/summary.txt"
