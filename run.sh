#!/usr/bin/env bash
# Builds PointSeek for Windows and starts it under Wine, with its data files beside it: on
# your X display when there is one, else on a virtual display (Xvfb), where a screenshot is
# taken after start-up. Ends when PointSeek ends (tray menu "退出") or on Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
# Chinese text on the command line and in the ANSI code page needs the Chinese UTF-8 locale.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j "$jobs"

export WINEPREFIX="${POINTSEEK_WINEPREFIX:-$HOME/.local/share/pointseek/wine}"
export WINEDEBUG=-all LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$WINEPREFIX")"

xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && { wineserver -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true; }
}
trap cleanup EXIT
trap "exit 130" INT TERM
if [ -z "${DISPLAY:-}" ]; then
  display=$((200 + $$ % 300))
  while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  echo "No display: PointSeek runs on the virtual display $DISPLAY."
fi
if [ ! -d "$WINEPREFIX" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX (once) ..."
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
# Without a window manager Wine draws its own window frames, and hiding a window is instant.
[ -n "$xvfb_pid" ] && wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

# The browser control's first navigation needs Wine's RPC service; started on demand, it
# takes seconds, and PointSeek's GUI thread would wait for it with the hooks on it.
wine net start rpcss >/dev/null 2>&1 || true

cd build/mingw
echo "Starting PointSeek (its tray icon is in the Wine system tray) ..."
wine PointSeek.exe &
app=$!
if [ -n "$xvfb_pid" ]; then
  sleep 4
  mkdir -p ../run
  import -window root ../run/pointseek.png 2>/dev/null &&
    echo "Screenshot of the virtual display: build/run/pointseek.png"
fi
wait "$app"
