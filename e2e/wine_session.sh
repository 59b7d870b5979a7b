# Shared by the Wine checks (sourced, not run): a private Xvfb display, a fresh Wine prefix
# with the settings that make Wine dependable without a window manager, polling with
# deadlines, and PASS/FAIL reporting. Everything it starts ends in session_cleanup.
#
# The sourcing script opens its session with session_open, which checks its arguments
# (MINGW_BUILD_DIR OUTPUT_DIR, giving BUILD and OUT) and the build, starts the display and
# boots the prefix; DATA is the program's data folder.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317 shell=bash

SESSION_RUN=$(mktemp -d "${TMPDIR:-/tmp}/pointseek-wine.XXXXXX")
SESSION_XVFB_PID=""
SESSION_DISPLAY=""
SESSION_FAILS=0
DATA="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data"

is_root() { [ "$(id -u)" -eq 0 ]; }

session_cleanup() {
  if [ -n "$SESSION_DISPLAY" ]; then
    WINEPREFIX="$SESSION_RUN/prefix" wineserver -k 2>/dev/null
  fi
  if [ -n "$SESSION_XVFB_PID" ]; then
    kill "$SESSION_XVFB_PID" 2>/dev/null
    wait "$SESSION_XVFB_PID" 2>/dev/null
  fi
  rm -rf "$SESSION_RUN"
}

# session_args MINGW_BUILD_DIR OUTPUT_DIR: sets BUILD and OUT (created) to absolute paths.
session_args() {
  if [ $# -ne 2 ]; then
    echo "usage: $0 MINGW_BUILD_DIR OUTPUT_DIR" >&2
    exit 1
  fi
  BUILD=$(cd "$1" 2>/dev/null && pwd) || { echo "FAIL: no build dir '$1'"; exit 1; }
  OUT=$(mkdir -p "$2" && cd "$2" && pwd) || { echo "FAIL: cannot create '$2'"; exit 1; }
}

# session_require_build FILE...: every FILE is in BUILD.
session_require_build() {
  local f
  for f in "$@"; do
    [ -f "$BUILD/$f" ] || { echo "FAIL: $BUILD/$f is missing (build the mingw preset first)"; exit 1; }
  done
}

now_ms() { date +%s%3N; }
# sleep_until MS: sleeps until the clock of now_ms reaches MS.
sleep_until() {
  local left=$(($1 - $(now_ms)))
  [ "$left" -gt 0 ] && sleep "$((left / 1000)).$(printf '%03d' $((left % 1000)))"
  return 0
}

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

# logged_while_alive LOG PATTERN PID: LOG has a line matching PATTERN (grep -E); status 3
# once PID has ended without one, so that wait_for gives up at once.
logged_while_alive() {
  grep -qE -- "$2" "$1" 2>/dev/null && return 0
  kill -0 "$3" 2>/dev/null || return 3
  return 1
}

pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  SESSION_FAILS=$((SESSION_FAILS + 1))
}

# Wine is the one thing whose absence skips a check; install it when we may.
session_require_wine() {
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
  local tool
  for tool in Xvfb xdotool import convert; do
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
}

# A display number nobody uses, from BASE on. The lock file names the server that owns a
# number, so a race with another server is noticed.
xvfb_owns() {
  kill -0 "$SESSION_XVFB_PID" 2>/dev/null || return 3
  [ -S "/tmp/.X11-unix/X$1" ] && [ "$(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null)" = "$SESSION_XVFB_PID" ]
}
session_start_display() {
  local base=$1 n tries
  n=$((base + $$ % 300))
  for ((tries = 0; tries < 40; tries++, n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp 2>"$OUT/xvfb.log" &
    SESSION_XVFB_PID=$!
    if wait_for 10 "Xvfb on :$n" xvfb_owns "$n" >/dev/null; then
      SESSION_DISPLAY=":$n"
      break
    fi
    kill "$SESSION_XVFB_PID" 2>/dev/null
    wait "$SESSION_XVFB_PID" 2>/dev/null
    SESSION_XVFB_PID=""
  done
  [ -n "$SESSION_DISPLAY" ] || { echo "FAIL: could not start Xvfb on a free display"; exit 1; }
  export DISPLAY="$SESSION_DISPLAY"
}

# Boots the prefix with Mono and Gecko off, so that no offer to install them holds up
# wineboot; the programs themselves then run with the system's own DLL choice for the
# browser engine (WINEDLLOVERRIDES as given by the caller, default: Mono off only).
session_boot_prefix() {
  export WINEPREFIX="$SESSION_RUN/prefix" WINEDEBUG=-all LC_ALL=zh_CN.UTF-8
  echo "display $DISPLAY, prefix $WINEPREFIX"
  echo "booting the Wine prefix"
  WINEDLLOVERRIDES="mscoree,mshtml=" timeout 180 wineboot -i >"$OUT/wineboot.log" 2>&1 ||
    { echo "FAIL: wineboot -i failed"; exit 1; }
  # The boot goes on after wineboot returns, with the service database locked: Wine's RPC
  # service cannot start meanwhile, and whoever needs it waits (see session_start_rpc_service).
  [ "${WINE_RPC_SERVICE:-on}" = off ] || WINEDLLOVERRIDES="mscoree,mshtml=" timeout 60 wineserver -w
  export WINEDLLOVERRIDES="${1:-mscoree=}"
  session_start_rpc_service
  # Without a window manager, unmanaged windows keep Wine from stalling on hide and destroy.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$OUT/wineboot.log" 2>&1 ||
    { echo "FAIL: could not set the X11 driver option"; exit 1; }
  # WINE_TRACE=+timestamp,+clipboard (for example) traces the programs run after the boot.
  export WINEDEBUG="${WINE_TRACE:--all}"
}

# Each navigation of the browser control looks up the running-object table, which lives in
# Wine's RPC service. While the service is not running, the lookup starts it and the
# program's GUI thread, with the hooks on it, waits: 3 s while the service database is
# locked, 10 s when the start times out. So the prefix is booted to the end, the server
# kept running (the service lives as long as the server) and the service started before any
# program. WINE_RPC_SERVICE=off leaves the prefix as it was prepared before: the service
# starts on demand, during the boot's tail.
rpc_service_running() {
  wine net start rpcss >>"$OUT/wineboot.log" 2>&1 ||
    wine sc query rpcss 2>/dev/null | grep -q RUNNING
}
session_start_rpc_service() {
  [ "${WINE_RPC_SERVICE:-on}" = off ] && return 0
  wineserver -p
  wait_for 60 "RPC service in the prefix" rpc_service_running >/dev/null ||
    echo "warning: the prefix's RPC service did not start"
}

# session_open [--exit FUNC] [--dlls OVERRIDES] DISPLAY_BASE FILE... -- MINGW_BUILD_DIR OUTPUT_DIR
# The opening of every check: FUNC (default session_cleanup) as the EXIT trap, the arguments,
# the FILEs in the build, Wine, a display from DISPLAY_BASE on and the booted prefix, whose
# programs run with OVERRIDES (see session_boot_prefix).
session_open() {
  local on_exit=session_cleanup dlls="" base files=()
  while true; do
    case "$1" in
      --exit) on_exit=$2; shift 2 ;;
      --dlls) dlls=$2; shift 2 ;;
      *) break ;;
    esac
  done
  base=$1
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    files+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  # shellcheck disable=SC2064  # the trap's function is known now
  trap "$on_exit" EXIT
  trap 'exit 1' INT TERM
  session_args "$@"
  session_require_build "${files[@]}"
  session_require_wine
  session_start_display "$base"
  session_boot_prefix "$dlls"
}

winpath() { printf 'Z:%s' "${1//\//\\}"; }

# What the checks know of PointSeek: its settings key, the Run key its exit writes, and its
# frame's class. windowprobe.exe runs from PROBE_DIR (by default APP, where a check puts the
# program and its tools).
SETTINGS_KEY='HKCU\Software\Larkspur\PointSeekVer3.20'
RUN_KEY='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run'
FRAME=PointSeekMainFrame
probe() { (cd "${PROBE_DIR:-$APP}" && wine windowprobe.exe "$@" 2>/dev/null); }
frame_exists() { probe exists "$FRAME" - >/dev/null; }
alive() { kill -0 "$1" 2>/dev/null; }
ended() { ! alive "$1"; }

# reg_value KEY NAME: "TYPE DATA" of the value, empty when it is missing.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name && $2 ~ /^REG_/ { type = $2; sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, "");
                                                    print type, $0 }'
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }

# "NAME TYPE DATA" for every value of a key (DATA may hold spaces), sorted by name.
reg_values() {
  wine reg query "$1" 2>/dev/null | tr -d '\r' |
    awk '$2 ~ /^REG_/ { name = $1; type = $2; sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, "");
                        print name, type, $0 }' | LC_ALL=C sort
}

# pixel PNG X Y: the colour at (X, Y), as srgb(R,G,B).
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
# The number of blue pixels in the rectangle W x H at (X, Y); the text is smoothed, so its
# blue runs through paler shades to white.
count_blue() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -fx '(b > 0.6 && r < 0.6 && g < 0.6) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

# right_click_tray CHECK...: a right click on PointSeek's icon in Wine's own tray window,
# which sits at about (3,22)-(23,42), then up to 2 s for CHECK (the menu's window) to
# succeed. Each call clicks another point of the icon, since a right click near the last one
# would be a double click; for wait_for.
SESSION_TRAY_POINTS=("13 32" "7 26" "19 38" "7 38" "19 26" "13 26" "13 38")
SESSION_TRAY_TRY=0
right_click_tray() {
  local x y
  read -r x y <<<"${SESSION_TRAY_POINTS[$((SESSION_TRAY_TRY % ${#SESSION_TRAY_POINTS[@]}))]}"
  SESSION_TRAY_TRY=$((SESSION_TRAY_TRY + 1))
  xdotool mousemove "$x" "$y"
  sleep 0.3
  xdotool click 3
  local end=$(($(now_ms) + 2000))
  while [ "$(now_ms)" -lt "$end" ]; do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The tip ("LEFT TOP WIDTH HEIGHT VISIBLE TOPMOST"): the frame's popup without the bar's search box (control 1001).
tip_place() {
  probe owned "$FRAME" - | tr -d '\r' |
    awk '$1 == "#32770" && ("," $8 ",") !~ /,1001,/ { print $2, $3, $4, $5, $6, $7 }'
}
tip_is() { [ "$(tip_place)" = "$1" ]; }

# --- the tray menu and the dialogs ----------------------------------------------------------
menu_open() { probe exists '#32768' - >/dev/null; }
menu_closed() { ! menu_open; }
box_shown() { probe exists '#32770' "$1" >/dev/null; }
box_gone() { ! box_shown "$1"; }
box_texts() { probe texts '#32770' "$1" | tr -d '\r'; }
# "LEFT TOP WIDTH HEIGHT VISIBLE TOPMOST" of a top-level window.
place_of() { probe place "$1" "$2" | tr -d '\r'; }

# The tray menu's items, top to bottom, 18 pixels each, and its separators, 9 pixels each
# (Wine's default menu font); the first item's middle is 11 pixels below the menu's top.
TRAY_ITEMS=(32780 32791 32794 32793 32801 32802 - 32786 32787 32788 32789 32790 32792 - 32781 32782 57664 - 32800 - 57665)
item_offset() {
  local y=11 entry
  for entry in "${TRAY_ITEMS[@]}"; do
    [ "$entry" = "$1" ] && { echo "$y"; return 0; }
    if [ "$entry" = - ]; then y=$((y + 9)); else y=$((y + 18)); fi
  done
  return 1
}

# open_tray_menu: the tray menu opened with a right click on the icon.
open_tray_menu() {
  wait_for 20 "tray menu" right_click_tray menu_open >/dev/null && return 0
  fail "a right click on the tray icon opens no menu"
  return 1
}
# click_menu_item COMMAND: a click on the open menu's item of COMMAND, and the menu's close.
click_menu_item() {
  local left top offset
  read -r left top _ <<<"$(place_of '#32768' -)"
  offset=$(item_offset "$1")
  xdotool mousemove $((left + 40)) $((top + offset))
  sleep 0.3
  xdotool click 1
  wait_for 10 "closed menu" menu_closed >/dev/null
}
# choose_from_tray COMMAND: opens the tray menu and clicks the item of COMMAND.
choose_from_tray() { open_tray_menu && click_menu_item "$1"; }
