#!/usr/bin/env bash
# End-to-end check of the release files under Wine. The zip holds exactly the delivered
# files. In a fresh prefix the installer runs silently for the current user with the
# start-with-Windows option: the files, the Start Menu shortcut (install folder as working
# folder), the uninstall entry, bAutoRunning 0 and the user's Run value exist. The installed
# program, started from the shortcut's target with the system folder as current directory,
# shows its engines, opens its read-me from its folder (in Notepad once no program is
# associated with text files), and at exit writes the Run value as its installed path. The silent uninstall ends a running copy with its exit command and
# removes the files, the shortcut, the Run values and the uninstall entry, and nothing else:
# the settings key stays. Last, an install for all users into Program Files, and its silent
# uninstall that also removes the settings.
#
#   release_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# The release files are built in MINGW_BUILD_DIR (target release_files) when they are not up
# to date; it also holds windowprobe.exe, shortcutprobe.exe and urlrecorder.exe. Logs and
# screenshots go to OUTPUT_DIR. Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 550 PointSeek.exe PointSeekHook.dll windowprobe.exe shortcutprobe.exe \
  urlrecorder.exe CMakeCache.txt -- "$@"

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$BUILD/CMakeCache.txt"; }
VERSION="$(cache_value CMAKE_PROJECT_VERSION_MAJOR).$(cache_value CMAKE_PROJECT_VERSION_MINOR)"
RELEASE_DIR=$(cache_value POINTSEEK_RELEASE_DIR)
ZIP="$RELEASE_DIR/PointSeek-$VERSION-win64.zip"
SETUP="$RELEASE_DIR/PointSeek-$VERSION-setup.exe"

if ! command -v makensis >/dev/null 2>&1 && is_root && command -v apt-get >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y nsis unzip >/dev/null 2>&1
fi
if ! cmake --build "$BUILD" --target release_files >"$OUT/release_files.log" 2>&1; then
  echo "FAIL: the release files could not be built:"
  sed 's/^/    /' "$OUT/release_files.log"
  exit 1
fi
for f in "$ZIP" "$SETUP"; do
  [ -f "$f" ] || { echo "FAIL: $f was not made"; exit 1; }
done

# The delivered files, sorted as LC_ALL=C sorts them.
DELIVERED=$(printf '%s\n' PointSeek.exe PointSeekHook.dll SearchButtonData_For360.txt \
  SearchButtonData_ForBaidu.txt SearchButtonData_ForDuba.txt SearchButtonData_ForMaxthon.txt \
  SearchButtonData_ForQQ.txt SearchButtonData_ForSogou.txt readme.txt | LC_ALL=C sort)

# same_files DIR WHAT: each delivered file in DIR is byte for byte the build's.
same_files() {
  local f bad=""
  for f in $DELIVERED; do
    if [ -f "$BUILD/$f" ]; then
      cmp -s "$1/$f" "$BUILD/$f" || bad="$bad $f"
    else
      cmp -s "$1/$f" "$DATA/$f" || bad="$bad $f"
    fi
  done
  if [ -z "$bad" ]; then pass "$2 are the build's own"; else fail "$2 differ from the build's:$bad"; fi
}

echo "--- the zip ---"
zip_list=$(unzip -Z1 "$ZIP" 2>/dev/null | LC_ALL=C sort)
if [ "$zip_list" = "$DELIVERED" ]; then
  pass "$(basename "$ZIP") holds exactly the program, the hook library, the six data files and readme.txt, at its top"
else
  fail "$(basename "$ZIP") holds other files (< expected, > found):"
  diff <(printf '%s\n' "$DELIVERED") <(printf '%s\n' "$zip_list") | grep '^[<>]' | sed 's/^/    /'
fi
UNZIPPED="$SESSION_RUN/unzipped"
mkdir -p "$UNZIPPED" && unzip -q "$ZIP" -d "$UNZIPPED" && same_files "$UNZIPPED" "the zip's files"

TOOLS="$SESSION_RUN/tools"
mkdir -p "$TOOLS"
cp "$BUILD/windowprobe.exe" "$BUILD/shortcutprobe.exe" "$BUILD/urlrecorder.exe" "$TOOLS/"
PROBE_DIR=$TOOLS

USER_RUN='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
MACHINE_RUN=$RUN_KEY
USER_UNINSTALL='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\PointSeek'
MACHINE_UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\PointSeek'
# expect_value KEY NAME WANT WHAT: WANT is "TYPE DATA", or empty for a missing value.
expect_value() {
  local got
  got=$(reg_value "$1" "$2")
  if [ "$got" = "$3" ]; then
    pass "$4"
  else
    fail "$4: $1 $2 is '${got:-missing}', not '${3:-missing}'"
  fi
}
unix_of() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_env() { wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }

# within SECONDS PASSED FAILED COMMAND...: PASSED once COMMAND succeeds, FAILED at the deadline.
within() {
  local secs=$1 passed=$2 failed=$3
  shift 3
  if wait_for "$secs" "$passed" "$@" >/dev/null; then pass "$passed"; else fail "$failed"; fi
}

frame_gone() { ! frame_exists; }
popups() { probe owned "$FRAME" - | tr -d '\r'; }
bar_visible() { popups | awk '$1 == "#32770" && ("," $8 ",") ~ /,1001,/ { found = $6 == 1 } END { exit !found }'; }

# The read-me is opened through the shell's .txt association, pointed at the recorder.
OPEN_LOG="$SESSION_RUN/open.log"
TXT_HANDLER="\"$(winpath "$TOOLS/urlrecorder.exe")\" --log \"$(winpath "$OPEN_LOG")\" \"%1\""
if ! wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1 ||
  ! wine reg add 'HKCR\txtfile\shell\open\command' /ve /d "$TXT_HANDLER" /f >/dev/null 2>&1; then
  echo "FAIL: could not register the .txt handler"
  exit 1
fi
# Decoys: values beside the program's in both Run keys, which the uninstaller must leave.
wine reg add "$USER_RUN" /v Other /d 'C:\other.exe' /f >/dev/null 2>&1
wine reg add "$MACHINE_RUN" /v Other /d 'C:\other.exe' /f >/dev/null 2>&1

# install WHAT SWITCH...: runs the installer silently; it must end with status 0.
install() {
  local what=$1 rc
  shift
  timeout 120 wine "$SETUP" /S "$@" >"$OUT/setup.out" 2>&1
  rc=$?
  if [ "$rc" -eq 0 ]; then
    pass "$what: the silent installer ends with status 0"
  else
    echo "FAIL: $what: the silent installer ends with status $rc"
    exit 1
  fi
}

# expect_installed DIR WHAT: exactly the delivered files and the uninstaller are there.
expect_installed() {
  local got want
  got=$(cd "$1" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
  want=$(printf '%s\nUninstall.exe\n' "$DELIVERED" | LC_ALL=C sort)
  if [ "$got" = "$want" ]; then
    pass "$2: the install folder holds the delivered files and Uninstall.exe, nothing else"
  else
    fail "$2: the install folder holds other files (< expected, > found):"
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") | grep '^[<>]' | sed 's/^/    /'
  fi
  same_files "$1" "$2: the installed files"
}

# expect_shortcut LNK TARGET WORKDIR WHAT
expect_shortcut() {
  local got
  if [ ! -f "$1" ]; then
    fail "$4: no shortcut $1"
    return
  fi
  got=$(cd "$TOOLS" && wine shortcutprobe.exe "$(winpath "$1")" 2>/dev/null | tr -d '\r')
  if [ "$got" = "$(printf 'target %s\nworkdir %s' "$2" "$3")" ]; then
    pass "$4: the shortcut starts $2 in $3"
  else
    fail "$4: the shortcut reads '$got', not target $2, workdir $3"
  fi
}

# expect_uninstall_entry KEY DIR WHAT
expect_uninstall_entry() {
  local bad="" pair name want got values
  # One reading of the whole key: every Wine process started is one more chance of a stray failure.
  values=$(reg_values "$1")
  for pair in "DisplayName|REG_SZ PointSeek" "DisplayVersion|REG_SZ $VERSION" \
    "Publisher|REG_SZ Larkspur" "InstallLocation|REG_SZ $2" \
    "UninstallString|REG_SZ \"$2\\Uninstall.exe\"" \
    "QuietUninstallString|REG_SZ \"$2\\Uninstall.exe\" /S"; do
    name=${pair%%|*}
    want=${pair#*|}
    got=$(awk -v n="$name" '$1 == n { sub(/^[^ ]+ /, ""); print }' <<<"$values")
    [ "$got" = "$want" ] || bad="$bad $name is '${got:-missing}', not '$want';"
  done
  if [ -z "$bad" ]; then pass "$3: the uninstall entry $1 names PointSeek $VERSION in $2"; else fail "$3:$bad"; fi
}

RUNS=0
# start_installed EXE WHAT: the program as the Run value or a shortcut without a working
# folder starts it: with the system folder as current directory, which holds no data files.
start_installed() {
  RUNS=$((RUNS + 1))
  (cd "$SYSTEM_DIR" && exec wine "$1" >"$OUT/pointseek$RUNS.out" 2>&1) &
  LAST_PID=$!
  if ! wait_for 30 "main frame window (class $FRAME)" frame_exists >/dev/null; then
    echo "FAIL: $2: the installed program did not come up; its output:"
    sed 's/^/    /' "$OUT/pointseek$RUNS.out"
    exit 1
  fi
}

# Engines on the bar: the highlighted first button and the blue labels of the others (the
# bar of a program without its button data files shows only its search box).
SHOT="$OUT/release_e2e_bar.png"
ENGINE_PIXELS=0
bar_shows_engines() {
  import -window root "$SHOT" 2>/dev/null || return 1
  ENGINE_PIXELS=$(count_blue "$SHOT" 297 3 400 22)
  [ "${ENGINE_PIXELS:-0}" -ge 150 ] || return 1
  bar_visible || return 3
}

SYSTEM_DIR=$(unix_of 'C:\windows\system32')
[ -d "$SYSTEM_DIR" ] || { echo "FAIL: no system folder in the prefix"; exit 1; }
for f in $DELIVERED; do
  [ -e "$SYSTEM_DIR/$f" ] && { echo "FAIL: the system folder already holds $f"; exit 1; }
done

# =========================================================================================
echo "--- for the current user, starting with Windows ---"
install "current user" /AUTOSTART
LOCAL=$(windows_env LOCALAPPDATA)
APPDATA_DIR=$(windows_env APPDATA)
INSTALLED="$LOCAL\\Programs\\PointSeek"
INSTALLED_EXE="$INSTALLED\\PointSeek.exe"
INSTALLED_UNIX=$(unix_of "$INSTALLED")
LNK=$(unix_of "$APPDATA_DIR\\Microsoft\\Windows\\Start Menu\\Programs")/PointSeek.lnk
expect_installed "$INSTALLED_UNIX" "current user"
expect_shortcut "$LNK" "$INSTALLED_EXE" "$INSTALLED" "current user"
expect_uninstall_entry "$USER_UNINSTALL" "$INSTALLED" "current user"
key_exists "$MACHINE_UNINSTALL" && fail "current user: an uninstall entry under the machine's key as well"
expect_value "$SETTINGS_KEY" bAutoRunning "REG_DWORD 0x0" \
  "current user: the start-with-Windows option provisions bAutoRunning 0"
expect_value "$USER_RUN" PointSeek "REG_SZ \"$INSTALLED_EXE\"" \
  "current user: the user's Run value starts the installed program"

TARGET=$(cd "$TOOLS" && wine shortcutprobe.exe "$(winpath "$LNK")" 2>/dev/null | tr -d '\r' | sed -n 's/^target //p')
start_installed "${TARGET:-$INSTALLED_EXE}" "first run"
FIRST=$LAST_PID
if wait_for 30 "bar with the engines" bar_shows_engines >/dev/null; then
  pass "started in the system folder, the installed program shows its engines on the bar ($ENGINE_PIXELS blue pixels; $SHOT)"
else
  fail "started in the system folder, the installed program's bar shows no engines (${ENGINE_PIXELS:-no} blue pixels; $SHOT)"
fi
# "简介", as the tray menu sends it. Wine's shell finds a bare "readme.txt" in the program's
# folder as well, so this shows that the read-me opens, not which name the program gave the
# shell; the scenario data_beside_program pins that.
probe command "$FRAME" - 32782 || fail "could not send the read-me command"
readme_opened() { grep -qxF "open $INSTALLED\\readme.txt" "$OPEN_LOG" 2>/dev/null; }
if wait_for 15 "read-me launch" readme_opened >/dev/null; then
  pass "\"简介\" opens the read-me from the install folder ($INSTALLED\\readme.txt)"
else
  fail "\"简介\" opened '$(tr -d '\r' <"$OPEN_LOG" 2>/dev/null)', not $INSTALLED\\readme.txt"
fi
# Without a program for text files, as in a fresh prefix before the association above or
# on a stripped Windows, "简介" opens the read-me in Notepad.
wine reg delete 'HKCR\.txt' /f >/dev/null 2>&1 || fail "could not remove the .txt association"
: >"$OPEN_LOG"
probe command "$FRAME" - 32782 || fail "could not send the read-me command"
notepad_title() { probe texts Notepad - | head -n 1 | tr -d '\r'; }
notepad_shows_readme() { notepad_title | grep -qiF readme.txt; }
if wait_for 15 "Notepad with the read-me" notepad_shows_readme >/dev/null; then
  pass "without a .txt association \"简介\" opens the read-me in Notepad ('$(notepad_title)')"
else
  fail "without a .txt association \"简介\" opened no Notepad with the read-me (Notepad: '$(notepad_title)')"
fi
[ -s "$OPEN_LOG" ] && fail "the removed .txt handler still opened '$(tr -d '\r' <"$OPEN_LOG")'"
probe close Notepad - >/dev/null
notepad_gone() { ! probe exists Notepad - >/dev/null; }
wait_for 10 "Notepad's end" notepad_gone >/dev/null || echo "note: Notepad stays open"
probe command "$FRAME" - 57665 || fail "could not send the exit command"
within 30 "the exit command ends the installed program" \
  "the installed program still runs 30 s after the exit command" ended "$FIRST"
expect_value "$MACHINE_RUN" PointSeek "REG_SZ $INSTALLED_EXE" \
  "at exit the program writes its start-with-Windows entry as its installed path"

echo "--- its silent uninstall, with the program running ---"
# The exit writes the saved values again: one removed now shows the program ended by its
# exit command, not by force.
wine reg delete "$SETTINGS_KEY" /v Option_Short /f >/dev/null 2>&1
start_installed "$INSTALLED_EXE" "second run"
SECOND=$LAST_PID
wait_for 30 "bar" bar_visible >/dev/null || echo "note: the bar did not show in the second run"
wine "$INSTALLED_UNIX/Uninstall.exe" /S >"$OUT/uninstall.out" 2>&1 &
# The uninstaller runs on from a copy of itself, so its end is seen in what it removes.
within 40 "the uninstaller ends the running program" \
  "the program still runs 40 s after the uninstaller started" ended "$SECOND"
expect_value "$SETTINGS_KEY" Option_Short "REG_DWORD 0x5" \
  "the program saved its settings on the way out (its exit command, not a kill)"
uninstalled() { [ ! -e "$INSTALLED_UNIX" ] && ! key_exists "$USER_UNINSTALL"; }
if wait_for 40 "removal of the install folder and the uninstall entry" uninstalled >/dev/null; then
  pass "the uninstaller removes the install folder and the uninstall entry"
else
  fail "after 40 s the install folder or the uninstall entry is still there"
  find "$INSTALLED_UNIX" 2>/dev/null | sed 's/^/    /'
fi
if [ -e "$LNK" ]; then fail "the shortcut $LNK is still there"; else pass "the shortcut is gone"; fi
expect_value "$USER_RUN" PointSeek "" "the user's Run value is gone"
expect_value "$MACHINE_RUN" PointSeek "" "the machine's Run value is gone"
expect_value "$USER_RUN" Other 'REG_SZ C:\other.exe' "another program's value in the user's Run key stays"
expect_value "$MACHINE_RUN" Other 'REG_SZ C:\other.exe' "another program's value in the machine's Run key stays"
expect_value "$SETTINGS_KEY" bAutoRunning "REG_DWORD 0x0" "the settings key stays, bAutoRunning with it"
expect_value "$SETTINGS_KEY" Option_UrlSite "REG_DWORD 0x0" "the settings key keeps the saved values"

# =========================================================================================
echo "--- for all users, not starting with Windows ---"
install "all users" /ALLUSERS
PROGRAM_FILES=$(windows_env ProgramW6432)
[ -n "$PROGRAM_FILES" ] && [ "$PROGRAM_FILES" != "%ProgramW6432%" ] || PROGRAM_FILES='C:\Program Files'
COMMON_PROGRAMS=$(unix_of "$(windows_env ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
ALL_INSTALLED="$PROGRAM_FILES\\PointSeek"
ALL_UNIX=$(unix_of "$ALL_INSTALLED")
expect_installed "$ALL_UNIX" "all users"
expect_shortcut "$COMMON_PROGRAMS/PointSeek.lnk" "$ALL_INSTALLED\\PointSeek.exe" "$ALL_INSTALLED" "all users"
expect_uninstall_entry "$MACHINE_UNINSTALL" "$ALL_INSTALLED" "all users"
key_exists "$USER_UNINSTALL" && fail "all users: an uninstall entry under the user's key as well"
expect_value "$SETTINGS_KEY" bAutoRunning "REG_DWORD 0x1" "all users: without the option bAutoRunning is 1"
expect_value "$MACHINE_RUN" PointSeek "" "all users: without the option no Run value"

timeout 60 wine "$ALL_UNIX/Uninstall.exe" /S /REMOVESETTINGS >"$OUT/uninstall2.out" 2>&1
all_uninstalled() { [ ! -e "$ALL_UNIX" ] && ! key_exists "$MACHINE_UNINSTALL"; }
within 40 "all users: the uninstaller removes the folder in Program Files and the machine's uninstall entry" \
  "all users: after 40 s the folder or the uninstall entry is still there" all_uninstalled
if [ -e "$COMMON_PROGRAMS/PointSeek.lnk" ]; then
  fail "all users: the shortcut is still there"
else
  pass "all users: the shortcut is gone"
fi
if key_exists "$SETTINGS_KEY" || key_exists 'HKCU\Software\Larkspur'; then
  fail "/REMOVESETTINGS: the settings key is still there"
else
  pass "/REMOVESETTINGS: the settings key (and the empty Larkspur key) are gone"
fi
expect_value "$USER_RUN" Other 'REG_SZ C:\other.exe' "another program's Run value still stays"

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs and screenshots in $OUT"
  exit 1
fi
echo "PASS: release files, install, start, uninstall"
exit 0
