#!/usr/bin/env bash
# End-to-end check of the tray program under Wine: PointSeek.exe starts beside
# PointSeekHook.dll and its data files, creates its settings key, shows its tray icon (whose
# menu opens on a right click), refuses a second copy with its message box, shows its About
# box, hosts the web-browser control, and on the exit command saves its settings and the
# start-with-Windows entry. A second run starts from provisioned settings. Three fixtures then
# drive the program's own Win32 adapters on their own.
#
#   pointseek_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds PointSeek.exe, PointSeekHook.dll, windowprobe.exe and the adapter
# fixtures htmlhostfixture.exe, windowsystemfixture.exe and portsfixture.exe. Logs and
# screenshots go to OUTPUT_DIR. Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 400 PointSeek.exe PointSeekHook.dll windowprobe.exe htmlhostfixture.exe \
  windowsystemfixture.exe portsfixture.exe -- "$@"

SHOT="$OUT/pointseek_e2e.png"
rm -f "$OUT"/pointseek_*.png "$OUT"/*.out "$OUT"/htmlhost.log "$OUT"/windowsystem.log \
  "$OUT"/ports.log

# The program as delivered: the exe, the DLL and the data files side by side; it is started
# from that folder, which it reads its data files from.
APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" \
  "$BUILD/htmlhostfixture.exe" "$BUILD/windowsystemfixture.exe" "$BUILD/portsfixture.exe" \
  "$APP/"
[ -d "$DATA" ] && cp -r "$DATA/." "$APP/"

frame_gone() { ! frame_exists; }

RUNS=0
start_program() {
  RUNS=$((RUNS + 1))
  (cd "$APP" && exec wine PointSeek.exe >"$OUT/pointseek$RUNS.out" 2>&1) &
  LAST_PID=$!
}

# stop_program PID WHAT: the tray menu's exit command, sent as the menu sends it.
stop_program() {
  if ! probe command "$FRAME" - 57665; then
    fail "$2: could not send the exit command to the frame"
    return 1
  fi
  local t0
  t0=$(now_ms)
  if wait_for 20 "end of the program after the exit command" ended "$1" >/dev/null; then
    pass "$2: the exit command ends the program (in $(($(now_ms) - t0)) ms)"
  else
    fail "$2: the program still runs 20 s after the exit command"
    return 1
  fi
}

# expect_values KEY WHAT EXPECTED: the key holds exactly the EXPECTED "NAME TYPE DATA" lines.
expect_values() {
  local got want
  got=$(reg_values "$1")
  want=$(printf '%s\n' "$3" | sed '/^$/d' | LC_ALL=C sort)
  if [ "$got" = "$want" ]; then
    pass "$2"
  else
    fail "$2; differences (< expected, > found):"
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") | grep '^[<>]' | sed 's/^/    /'
  fi
}

# The 24 values written at exit, with their defaults (first start, nothing provisioned).
DEFAULTS="
Option_StartButton_TopBottom REG_DWORD 0x0
Option_StartWinDelayTime REG_DWORD 0x64
Option_UrlSite REG_DWORD 0x0
Option_SearchButtonTip REG_DWORD 0x0
Option_SmartBrowser REG_DWORD 0x0
Option_ExitSmartBrowser REG_DWORD 0x1
Option_ClickLinkExitSmartBrowser REG_DWORD 0x1
Option_Short REG_DWORD 0x5
Option_Long REG_DWORD 0x64
Option_LeftClickSearchbox REG_DWORD 0x1
Option_LeftSelectMiddleClick REG_DWORD 0x1
Option_LeftSelectText REG_DWORD 0x1
Option_RightClick REG_DWORD 0x1
Option_RightSelectSearch REG_DWORD 0x1
Option_EnterSearch REG_DWORD 0x1
Option_SearchurlBar_360 REG_DWORD 0x1
Option_SearchurlBar_Chrome REG_DWORD 0x1
Option_SearchurlBar_IE REG_DWORD 0x1
Option_SearchurlBar_Liebao REG_DWORD 0x1
Option_SearchurlBar_Maxthon REG_DWORD 0x1
Option_SearchurlBar_Sogou REG_DWORD 0x1
Option_SearchurlBar_Firefox REG_DWORD 0x1
Option_KeepClipboard REG_DWORD 0x1
Option_DiagnosticLog REG_DWORD 0x0
Option_ExcludedPrograms REG_SZ WindowsTerminal.exe;OpenConsole.exe;conhost.exe;cmd.exe;powershell.exe;pwsh.exe;putty.exe;kitty.exe;mintty.exe;MobaXterm.exe;Xshell.exe;SecureCRT.exe
"

tray_icon_shown() { probe classes - 'Wine System Tray' | tr -d '\r' | grep -qx '__winex11_tray_icon'; }
tray_icon_gone() { ! tray_icon_shown; }

# ---------------------------------------------------------------------------------------
echo "--- first start: no settings yet ---"
if [ -n "$(reg_values "$RUN_KEY" | grep '^PointSeek ')" ] || key_exists "$SETTINGS_KEY"; then
  fail "the fresh prefix already holds PointSeek's registry entries"
fi

FIRST_START_MS=$(now_ms)
start_program
FIRST=$LAST_PID
if ! wait_for 30 "main frame window (class $FRAME)" frame_exists; then
  echo "FAIL: the program did not come up; its output:"
  sed 's/^/    /' "$OUT/pointseek1.out"
  exit 1
fi
pass "the program runs and its frame window (class $FRAME) exists"

# The frame window exists from its first message on; the view and the parking come before
# the tray icon, the settings key after it.
if wait_for 10 "tray icon" tray_icon_shown >/dev/null; then
  pass "the tray icon is in the system tray"
else
  fail "no tray icon in the system tray"
fi

if wait_for 10 "settings key" key_exists "$SETTINGS_KEY" >/dev/null; then
  pass "the settings key $SETTINGS_KEY exists while the program runs"
else
  fail "no settings key $SETTINGS_KEY while the program runs"
fi
if [ -z "$(reg_values "$SETTINGS_KEY")" ]; then
  pass "no value is written before the program ends"
else
  fail "values were written while the program runs:"
  reg_values "$SETTINGS_KEY" | sed 's/^/    /'
fi

classes=$(probe classes "$FRAME" - | tr -d '\r')
if printf '%s\n' "$classes" | grep -qx PointSeekView && printf '%s\n' "$classes" | grep -qx AtlAxWin &&
  printf '%s\n' "$classes" | grep -qx 'Shell Embedding'; then
  pass "the frame's view hosts the web-browser control"
else
  fail "the frame's view does not host the web-browser control; descendants of the frame:"
  printf '%s\n' "$classes" | sed 's/^/    /'
fi

# The view fills the frame's client area, and the browser control fills the view.
sizes=$(probe sizes "$FRAME" - | tr -d '\r')
client=$(printf '%s\n' "$sizes" | sed -n 's/^client //p')
view=$(printf '%s\n' "$sizes" | sed -n 's/^PointSeekView //p')
control=$(printf '%s\n' "$sizes" | sed -n 's/^AtlAxWin //p')
if [ -n "$client" ] && [ "$view" = "$client" ] && [ "$control" = "$client" ]; then
  pass "the view and the browser control fill the frame's client area ($client)"
else
  fail "the frame's client area is '$client', its view '$view', the browser control '$control'"
fi

# Start-up holds the pointer still for six seconds from half a second in, so the clicks on
# the tray icon wait for that to end.
sleep_until $((FIRST_START_MS + 7500))
# By now start-up is complete: the picture shows the program as the user first sees it.
import -window root "$SHOT" 2>/dev/null && echo "screenshot: $SHOT"
if wait_for 30 "tray menu" right_click_tray menu_open >/dev/null; then
  pass "a right click on the tray icon opens the tray menu"
  import -window root "$OUT/pointseek_menu.png" 2>/dev/null
  xdotool key Escape
  if wait_for 10 "closed menu" menu_closed >/dev/null; then
    pass "Esc closes the tray menu"
  else
    fail "the tray menu stays open after Esc"
  fi
else
  fail "a right click on the tray icon opens no menu"
fi

# --- About box: the dialog built from its description ---
ABOUT='关于 PointSeek'
probe command "$FRAME" - 57664 || fail "could not send the About command"
if wait_for 10 "About box" box_shown "$ABOUT" >/dev/null; then
  texts=$(box_texts "$ABOUT")
  missing=""
  for want in 'PointSeek  Ver 3.20 Beta For Maxthon' '确定' '1，搜索导航浏览器的键盘搜索' \
    '5，基于搜索导航栏的PointSeek' '本软件基于多个中国发明专利'; do
    printf '%s\n' "$texts" | grep -qxF "$want" || missing="$missing [$want]"
  done
  if [ -z "$missing" ]; then
    pass "the About box shows its texts"
  else
    fail "the About box lacks$missing; it shows:"
    printf '%s\n' "$texts" | sed 's/^/    /'
  fi
  import -window root "$OUT/pointseek_about.png" 2>/dev/null
  probe command '#32770' "$ABOUT" 1
  if wait_for 10 "closed About box" box_gone "$ABOUT" >/dev/null; then
    pass "OK closes the About box"
  else
    fail "the About box stays after OK"
  fi
else
  fail "command 57664 shows no About box titled '$ABOUT'"
fi

# --- a second copy is refused ---
NOTICE='注意'
start_program
SECOND=$LAST_PID
if wait_for 30 "message box titled '$NOTICE'" box_shown "$NOTICE" >/dev/null; then
  if box_texts "$NOTICE" | grep -qxF 'PointSeek已经运行'; then
    pass "a second start shows the message box '$NOTICE' with 'PointSeek已经运行'"
  else
    fail "the message box '$NOTICE' shows:"
    box_texts "$NOTICE" | sed 's/^/    /'
  fi
  import -window root "$OUT/pointseek_second.png" 2>/dev/null
  alive "$SECOND" && pass "the second copy waits while its message box is up" ||
    fail "the second copy ended before its message box was answered"
  probe command '#32770' "$NOTICE" 1
  if wait_for 15 "end of the second copy" ended "$SECOND" >/dev/null; then
    pass "the second copy ends after OK"
  else
    fail "the second copy still runs after OK"
  fi
else
  fail "a second start shows no message box titled '$NOTICE'"
fi
if alive "$FIRST" && frame_exists; then
  pass "the first copy still runs, its frame window still exists"
else
  fail "the first copy is gone after the second start"
fi

# --- exit: the settings and the start-with-Windows entry are written ---
stop_program "$FIRST" "first run"
wait_for 10 "removal of the frame window" frame_gone >/dev/null ||
  fail "the frame window outlives the program"
if wait_for 10 "removal of the tray icon" tray_icon_gone >/dev/null; then
  pass "the tray icon is gone after the exit"
else
  fail "the tray icon stays after the exit"
fi
expect_values "$SETTINGS_KEY" "exit writes exactly the 24 saved values, with their defaults" \
  "$DEFAULTS"
run_value=$(reg_values "$RUN_KEY" | grep '^PointSeek ')
if [ "$run_value" = "PointSeek REG_DWORD 0x1" ]; then
  pass "the Run value PointSeek is the number 1 (not started with Windows)"
else
  fail "the Run value PointSeek is '${run_value:-missing}', expected the number 1"
fi

# ---------------------------------------------------------------------------------------
echo "--- second run: settings provisioned, start with Windows ---"
for v in bAutoRunning=0 Option_StartWinDelayTime=300 Option_Short=7 Option_RButtonClick=0; do
  wine reg add "$SETTINGS_KEY" /v "${v%%=*}" /t REG_DWORD /d "${v#*=}" /f >/dev/null 2>&1 ||
    fail "could not provision ${v%%=*}"
done

start_program
THIRD=$LAST_PID
if wait_for 30 "main frame window of the second run" frame_exists; then
  pass "after the first copy has ended the program starts again normally"
  if box_shown "$NOTICE"; then
    fail "the second run was refused as a second copy"
    probe command '#32770' "$NOTICE" 1
  fi
  stop_program "$THIRD" "second run"
else
  fail "the program does not start again after the first copy ended"
  sed 's/^/    /' "$OUT/pointseek$RUNS.out"
fi

# The values read at start are written back unchanged; the four provisioned-only ones stay
# as provisioned (the program never writes them).
expect_values "$SETTINGS_KEY" "exit writes back the values read at start" "$(
  printf '%s\n' "$DEFAULTS" |
    sed -e 's/^Option_StartWinDelayTime .*/Option_StartWinDelayTime REG_DWORD 0x12c/' \
      -e 's/^Option_Short .*/Option_Short REG_DWORD 0x7/'
  echo "bAutoRunning REG_DWORD 0x0"
  echo "Option_RButtonClick REG_DWORD 0x0"
)"
run_value=$(reg_values "$RUN_KEY" | grep '^PointSeek ')
want_path="PointSeek REG_SZ $(winpath "$APP/PointSeek.exe")"
if [ "${run_value,,}" = "${want_path,,}" ]; then
  pass "with bAutoRunning 0 the Run value PointSeek is the program's full path"
else
  fail "the Run value is '${run_value:-missing}', expected '$want_path'"
fi

# ---------------------------------------------------------------------------------------
echo "--- the browser control through the program's host, without a browser engine ---"
printf '<html><body><a href="http://example.com/">link</a></body></html>\n' >"$APP/page.html"
HTML_LOG="$OUT/htmlhost.log"
page_url="file:///$(winpath "$APP/page.html" | tr '\\' '/')"
(cd "$APP" && timeout 60 wine htmlhostfixture.exe --log "$(winpath "$HTML_LOG")" --url "$page_url" \
  >"$OUT/htmlhostfixture.out" 2>&1)
rc=$?
if [ "$rc" -eq 124 ]; then
  fail "the hosted browser control hangs (no end within 60 s)"
elif [ "$rc" -ne 0 ]; then
  fail "the browser host fixture failed with $rc: $(cat "$HTML_LOG" 2>/dev/null)"
else
  log=$( (iconv -f GBK -t UTF-8 "$HTML_LOG" 2>/dev/null || cat "$HTML_LOG") | tr -d '\r')
  missing=""
  for want in '^created$' '^navigated$' '^container 300 200$' '^operations$' '^done$' \
    '^status .*file://'; do
    printf '%s\n' "$log" | grep -q "$want" || missing="$missing [$want]"
  done
  if [ -z "$missing" ]; then
    pass "the control is hosted, navigates, reports status texts, resizes and goes away"
  else
    fail "the browser host log lacks$missing; it holds:"
    printf '%s\n' "$log" | sed 's/^/    /'
  fi
fi

# ---------------------------------------------------------------------------------------
echo "--- the window system adapter through the ui framework ---"
WS_LOG="$OUT/windowsystem.log"
rm -f "$WS_LOG"
(cd "$APP" && exec timeout 60 wine windowsystemfixture.exe --log "$(winpath "$WS_LOG")" \
  >"$OUT/windowsystemfixture.out" 2>&1) &
WS_PID=$!
painted() { grep -q '^painted' "$WS_LOG" 2>/dev/null; }
if wait_for 30 "painting of the fixture window" painted >/dev/null; then
  sleep 0.3  # the frame of the screenshot must hold the finished painting
  CANVAS="$OUT/pointseek_canvas.png"
  import -window root "$CANVAS" 2>/dev/null
  pixel() { convert "$CANVAS" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null; }
  # The fixture window is at (500,400)-(700,500): a rectangle with a grey pen and a green
  # brush over the whole client area, and white text at the top left.
  bad=""
  for probe_point in "500 400 srgb(204,204,204)" "699 499 srgb(204,204,204)" \
    "600 480 srgb(20,160,60)" "499 399 srgb(0,0,0)"; do
    read -r px py want <<<"$probe_point"
    got=$(pixel "$px" "$py")
    [ "$got" = "$want" ] || bad="$bad ($px,$py) is $got, not $want;"
  done
  text_light=$(convert "$CANVAS" -crop 80x24+505+405 -format '%[fx:maxima.g]' info: 2>/dev/null)
  [ "$text_light" = "1" ] || bad="$bad no white text at the top left of the window;"
  if [ -z "$bad" ]; then
    pass "the canvas paints the rectangle with its pen and brush, and the texts"
  else
    fail "the painting is wrong:$bad see $CANVAS"
  fi
  (cd "$APP" && wine windowprobe.exe command PointSeekE2EWindow - 77 >/dev/null 2>&1) ||
    fail "could not tell the window system fixture to go on"
else
  fail "the window system fixture painted nothing; its log:"
  sed 's/^/    /' "$WS_LOG" 2>/dev/null
fi
wait "$WS_PID"
rc=$?
# What the framework promises, in the order the fixture's steps run (see the fixture).
WS_EXPECTED="create attached=1
window 1 object 1
rect 500 400 700 500
style added 1 1
style removed 0 0
initdialog attached=1
dialog 1
bar owner 1
bar visible 0
posted 3 -4
painted
continue
control 1
text same
saved same
combo -1
bar visible 1
bar rect 0 0 300 28
cancel
bar visible 0
final bar handle=0
final window handle=0 bar-final-before=1
loop 7
handles 0 0
done"
ws_got=$(tr -d '\r' <"$WS_LOG" 2>/dev/null)
if [ "$rc" -eq 0 ] && [ "$ws_got" = "$WS_EXPECTED" ]; then
  pass "windows, placement, styles, timers, posted messages, the dialog, its keys and data exchange, destruction and the loop's end"
else
  fail "the window system fixture (exit $rc) logged other than expected (< expected, > logged):"
  diff <(printf '%s\n' "$WS_EXPECTED") <(printf '%s\n' "$ws_got") | grep '^[<>]' | sed 's/^/    /'
fi

# ---------------------------------------------------------------------------------------
echo "--- the smaller port adapters ---"
PORTS_LOG="$OUT/ports.log"
rm -f "$PORTS_LOG"
# Values of other types than a number, as a user or another program may leave them.
TYPED='HKCU\Software\PointSeekE2E\Typed'
wine reg add "$TYPED" /v Text /t REG_SZ /d 1 /f >/dev/null 2>&1 &&
  wine reg add "$TYPED" /v Binary /t REG_BINARY /d 07000000 /f >/dev/null 2>&1 &&
  wine reg add "$TYPED" /v Number /t REG_DWORD /d 7 /f >/dev/null 2>&1 &&
  wine reg add "$TYPED" /v Long /t REG_BINARY /d 0700000000 /f >/dev/null 2>&1 ||
  fail "could not write the typed values for the ports fixture"
(cd "$APP" && timeout 60 wine portsfixture.exe --log "$(winpath "$PORTS_LOG")" \
  >"$OUT/portsfixture.out" 2>&1)
rc=$?
# Registry codes: 0 success, 2 not found, 234 more data, 1630 a value that is not a number
# (types: 1 string, 3 binary, 4 number; a string's size is what the registry holds, UTF-16
# with its zero, as the wide read reports it). The clipboard text "导航 ab", put there once
# as ANSI text (GBK) and once as Unicode text, is read as Unicode text both times; then a
# megabyte, read 2,049 units far and whole. A dialog face the prefix has stays (the Mono face of fonts-wqy-microhei); Wine has
# no 宋体, whose dialogs take that package's face.
PORTS_EXPECTED="open missing 2
create 0 key 1
query missing 2 value 42
set 0
query 0 type 4 size 4 value -7
set string 0
string type 1 size 11 text Z:\\a\\b.exe
open existing 0
typed open 0
typed Text 0 type 1 size 4
setting Text 1630 value 42
typed Binary 0 type 3 size 4
setting Binary 1630 value 42
typed Number 0 type 4 size 4
setting Number 0 value 7
typed Long 234 type 3 size 5
setting Long 234 value 42
clip open 1
clip empty 1
clip has text 0
clip ansi same
clip has text 1
clip converted same
clip bounded 2049 whole 1048576
clip none 1
cursor standard 1
cursor copy 1
cursor resource missing 1
cursor set 1
module path ends with the program's name
find window 1
find missing 1
rect 600 300 720 380
rect missing 1
class PointSeekE2EPorts
screen 1024 768
cursor at 321 234
shift down 1
shift up 1
dialog face of WenQuanYi Micro Hei Mono: WenQuanYi Micro Hei Mono
dialog face of 宋体: WenQuanYi Micro Hei
done"
ports_got=$(tr -d '\r' <"$PORTS_LOG" 2>/dev/null)
if [ "$rc" -eq 0 ] && [ "$ports_got" = "$PORTS_EXPECTED" ]; then
  pass "registry, clipboard, cursors, process, desktop and input adapters"
else
  fail "the ports fixture (exit $rc) logged other than expected (< expected, > logged):"
  diff <(printf '%s\n' "$PORTS_EXPECTED") <(printf '%s\n' "$ports_got") | grep '^[<>]' | sed 's/^/    /'
fi

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs and screenshots in $OUT"
  exit 1
fi
echo "PASS: tray program end-to-end"
exit 0
