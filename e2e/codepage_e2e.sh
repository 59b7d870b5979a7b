#!/usr/bin/env bash
# End-to-end check of the program under an English locale: Wine started with LC_ALL=C.UTF-8
# gives the ANSI code page 1252, where text converted with the ANSI code page shows as boxes.
# The program names GBK in its own conversions and calls the wide forms of the system, so:
#   - the bar shows its engines (blue labels from the GBK button data file), pixel for pixel as
#     the program started before under the Chinese locale showed them;
#   - the About box's texts, read back through WM_GETTEXT in UTF-16, are the Chinese ones;
#   - a right drag over Korean text (with an emoji and Chinese) in the fixture browser, which
#     copies it as CF_UNICODETEXT, opens the UTF-8 engine's address of every character, and
#     the bar's search box holds the whole text.
# A picture of the screen with the bar and the tip goes to OUTPUT_DIR/english_locale.png
# (with CODEPAGE_E2E_IMAGES=DIR copied there too, as docs/images keeps it).
#
#   codepage_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 1700 PointSeek.exe PointSeekHook.dll windowprobe.exe browserfixture.exe \
  urlrecorder.exe -- "$@"
# The prefix is booted; every program from here on runs under the English locale.
export LC_ALL=C.UTF-8

BROWSER_LOG="$OUT/browser.log"
URL_LOG="$OUT/urls.log"
SHOT="$OUT/english_locale.png"
rm -f "$OUT"/*.out "$BROWSER_LOG" "$URL_LOG" "$SHOT"

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" \
  "$BUILD/browserfixture.exe" "$BUILD/urlrecorder.exe" "$APP/"
cp -r "$DATA/." "$APP/"

acp=$(probe acp - - | tr -d '\r')
if [ "$acp" = 1252 ]; then
  pass "under LC_ALL=C.UTF-8 the system's ANSI code page is 1252"
else
  echo "FAIL: under LC_ALL=C.UTF-8 the ANSI code page is '$acp', not 1252: this check shows nothing"
  exit 1
fi

HANDLER="\"$(winpath "$APP/urlrecorder.exe")\" --log \"$(winpath "$URL_LOG")\" \"%1\""
for scheme in http https; do
  wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve /d "$HANDLER" /f >/dev/null 2>&1 ||
    { echo "FAIL: could not register the recorder for $scheme"; exit 1; }
done
url_lines() { [ -f "$URL_LOG" ] && wc -l <"$URL_LOG" || echo 0; }
url_arrived() { [ "$(url_lines)" -gt "$1" ]; }

# --- the fixture browser with the Korean line ---------------------------------------------
(cd "$APP" && exec wine browserfixture.exe --unicode --log "$(winpath "$BROWSER_LOG")" \
  --rect "100,120,800,400" >"$OUT/browserfixture.out" 2>&1) &
BROWSER_PID=$!
wait_for 30 "ready line from browserfixture" logged_while_alive "$BROWSER_LOG" '^ready$' "$BROWSER_PID" || exit 1
read -r TEXT_L TEXT_T TEXT_R TEXT_B < <(tr -d '\r' <"$BROWSER_LOG" | awk '$1 == "text" { print $2, $3, $4, $5; exit }')
KOREAN="한국어 검색 😀 日本"
line=$(tr -d '\r' <"$BROWSER_LOG" | awk '$1 == "word" { t = t (t == "" ? "" : " ") $5 } END { print t }')
[ "$line" = "$KOREAN" ] || { echo "FAIL: the fixture's page reads '$line', not '$KOREAN'"; exit 1; }

# --- PointSeek ----------------------------------------------------------------------------
popups() { probe owned "$FRAME" - | tr -d '\r'; }
bar_line() { popups | awk '$1 == "#32770" && ("," $8 ",") ~ /,1001,/'; }
bar_visible() { [ "$(bar_line | awk '{ print $6 }')" = 1 ]; }
bar_hidden() { [ "$(bar_line | awk '{ print $6 }')" = 0 ]; }
ENGINE_PIXELS=0
frame_gone() { ! frame_exists; }
bar_shows_engines() {
  import -window root "$SHOT" 2>/dev/null || return 1
  ENGINE_PIXELS=$(count_blue "$SHOT" 297 3 400 22)
  [ "${ENGINE_PIXELS:-0}" -ge 150 ]
}

# start_pointseek LOCALE: the program under LC_ALL=LOCALE, up to its bar with the engines;
# BAND_PIXELS counts the blue ones of the button band.
start_pointseek() {
  (cd "$APP" && LC_ALL=$1 exec wine PointSeek.exe >"$OUT/pointseek-$1.out" 2>&1) &
  POINTSEEK_PID=$!
  if ! wait_for 30 "main frame window (class $FRAME)" frame_exists; then
    echo "FAIL: the program did not come up under $1; its output:"
    sed 's/^/    /' "$OUT/pointseek-$1.out"
    exit 1
  fi
  wait_for 20 "search bar at start-up" bar_visible || exit 1
  wait_for 10 "bar with the engines" bar_shows_engines >/dev/null
}
# The button band: the labels of the engines, highlighted the current one.
band() { convert "$SHOT" -crop "400x22+297+3" +repage "$OUT/$1"; }

# First under the Chinese locale, for the picture of the engines as they should look.
move_away() { xdotool mousemove 900 700; }
move_away
start_pointseek zh_CN.UTF-8
band band_936.png
probe command "$FRAME" - 57665 || fail "could not send the exit command"
wait_for 30 "the program's end under zh_CN.UTF-8" ended "$POINTSEEK_PID" >/dev/null || exit 1
wait_for 10 "the frame's end" frame_gone >/dev/null

start_pointseek C.UTF-8
band band_1252.png
differing=$(compare -metric AE "$OUT/band_936.png" "$OUT/band_1252.png" null: 2>&1)
if [ "${ENGINE_PIXELS:-0}" -ge 150 ] && [ "$differing" = 0 ]; then
  pass "the bar shows its engines from the GBK button data file as under the Chinese locale ($ENGINE_PIXELS blue pixels, no pixel of the band differs; $SHOT)"
else
  fail "the bar's engines differ from the Chinese locale's (${ENGINE_PIXELS:-no} blue pixels, ${differing:-?} pixels differ; $OUT/band_936.png, $OUT/band_1252.png)"
fi
if [ -n "${CODEPAGE_E2E_IMAGES:-}" ] && [ -f "$SHOT" ]; then
  mkdir -p "$CODEPAGE_E2E_IMAGES" && cp "$SHOT" "$CODEPAGE_E2E_IMAGES/"
fi
wait_for 25 "end of the start-up freeze (hidden bar)" bar_hidden || exit 1
sleep 0.5

# --- the About box, read back as UTF-16 ---------------------------------------------------
ABOUT="关于 PointSeek"
probe command "$FRAME" - 57664 || fail "could not send the About command"
about_open() { probe exists "#32770" "$ABOUT" >/dev/null; }
if wait_for 10 "About box" about_open >/dev/null; then
  texts=$(probe wmtexts "#32770" "$ABOUT" | tr -d '\r')
  missing=""
  for want in "$ABOUT" "确定" "PointSeek  Ver 3.20 Beta For Maxthon" "1，搜索导航浏览器的键盘搜索" \
    "5，基于搜索导航栏的PointSeek" "本软件基于多个中国发明专利"; do
    grep -qxF -- "$want" <<<"$texts" || missing="$missing '$want'"
  done
  import -window root "$OUT/english_locale_about.png" 2>/dev/null
  if [ -z "$missing" ]; then
    pass "the About box's title and texts, asked for with WM_GETTEXT, are the Chinese ones ($OUT/english_locale_about.png)"
  else
    fail "the About box lacks$missing; it answered:"
    printf '%s\n' "$texts" | sed 's/^/    /'
  fi
  probe command "#32770" "$ABOUT" 1 || fail "could not close the About box"
  about_closed() { ! about_open; }
  wait_for 10 "the About box's end" about_closed >/dev/null || fail "the About box stays open"
else
  fail "the About command opened no window titled '$ABOUT'"
fi

# --- a right drag over the Korean line ------------------------------------------------------
move() { xdotool mousemove "$1" "$2"; }
TY=$(((TEXT_T + TEXT_B) / 2))
move $((TEXT_R + 200)) $((TEXT_B + 100))  # the first move arrives twice: away from the text
sleep 0.3
u=$(url_lines)
x=$((TEXT_L - 20))
move "$x" "$TY"
sleep 0.2
xdotool mousedown 3
sleep 0.1
while [ "$x" -lt $((TEXT_R + 30)) ]; do
  x=$((x + 20))
  move "$x" "$TY"
  sleep 0.04
done
sleep 0.2
xdotool mouseup 3
WANT="https://www.baidu.com/s?ie=utf-8&wd=%ED%95%9C%EA%B5%AD%EC%96%B4%20%EA%B2%80%EC%83%89%20%F0%9F%98%80%20%E6%97%A5%E6%9C%AC"
if wait_for 10 "launch through the shell" url_arrived "$u" >/dev/null; then
  sleep 1
  got=$(tail -n +"$((u + 1))" "$URL_LOG" | tr -d '\r')
  if [ "$got" = "open $WANT" ]; then
    pass "a right drag over '$KOREAN' opens the UTF-8 engine's address of every character"
  else
    fail "the right drag opened, not 'open $WANT':"
    printf '%s\n' "$got" | sed 's/^/    /'
  fi
else
  fail "the right drag opened nothing within 10 s; the browser logged:"
  tail -n 5 "$BROWSER_LOG" | sed 's/^/    /'
fi
box=$(probe ownedtext "$FRAME" - 1001 | tr -d '\r' | head -n 1)
if [ "$box" = "$KOREAN" ]; then
  pass "the bar's search box holds the whole text, '$box'"
else
  fail "the bar's search box holds '$box', not '$KOREAN'"
fi

probe command "$FRAME" - 57665 || fail "could not send the exit command"
wait_for 30 "the program's end" ended "$POINTSEEK_PID" >/dev/null || fail "the program still runs after its exit command"

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs and the picture in $OUT"
  exit 1
fi
echo "PASS: the program under the English locale (ANSI code page 1252)"
exit 0
