#!/usr/bin/env bash
# The settings dialogs under Wine, driven as a user drives them: a right click on the tray
# icon, a click on the dialog's menu item, keys in a drop-down list (Space on a check box),
# Enter for OK or Esc for Cancel, and at the end a click on "退出". Each dialog shows its
# title, labels and selections; each change reaches the registry at exit, the tip takes its
# new size at once, and a cancelled change is lost. Values provisioned as a string or as binary data are
# taken as missing. A picture of each dialog is taken.
#
#   settings_e2e.sh MINGW_BUILD_DIR OUTPUT_DIR
#
# MINGW_BUILD_DIR holds PointSeek.exe, PointSeekHook.dll and windowprobe.exe. Logs and the
# pictures (settings_152.png, ...) go to OUTPUT_DIR; with SETTINGS_E2E_IMAGES=DIR they are
# copied to DIR as well (docs/images). Exit 0 pass, 1 fail, 77 when Wine is not available.
# Functions below are called through wait_for, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e/wine_session.sh
. "$HERE/wine_session.sh"
session_open 700 PointSeek.exe PointSeekHook.dll windowprobe.exe -- "$@"

rm -f "$OUT"/settings_*.png "$OUT"/*.out

APP="$SESSION_RUN/app"
mkdir -p "$APP"
cp "$BUILD/PointSeek.exe" "$BUILD/PointSeekHook.dll" "$BUILD/windowprobe.exe" "$APP/"
[ -d "$DATA" ] && cp -r "$DATA/." "$APP/"

SCREEN_H=768

# "ID INDEX TEXT" of each list of a dialog.
lists_of() { probe lists '#32770' "$1" | tr -d '\r'; }
# shows TITLE LIST "INDEX TEXT": the list shows item INDEX, whose text is TEXT.
shows() { lists_of "$1" | grep -qxF -- "$2 $3"; }

# The labels of a dialog, in the order of its rows.
expect_labels() {
  local title=$1 missing="" label
  shift
  for label in "$@"; do
    box_texts "$title" | grep -qxF -- "$label" || missing="$missing [$label]"
  done
  if [ -z "$missing" ]; then
    pass "'$title' has its labels, OK and Cancel"
  else
    fail "'$title' lacks$missing; its texts:"
    box_texts "$title" | sed 's/^/    /'
  fi
}

# settings_dialog COMMAND ID TITLE LIST KEYS ANSWER BEFORE AFTER [LABEL...]: opens the
# dialog, checks its labels, that list LIST shows BEFORE ("INDEX TEXT"), presses KEYS
# (xdotool key names) and checks that it shows AFTER, then answers with ANSWER (Return or
# Escape). Takes its picture.
settings_dialog() {
  local command=$1 id=$2 title=$3 list=$4 keys=$5 answer=$6 before=$7 after=$8
  choose_from_tray "$command" || return 1
  if ! wait_for 10 "dialog '$title'" box_shown "$title" >/dev/null; then
    fail "the menu item of command $command opens no dialog titled '$title'"
    return 1
  fi
  pass "the tray menu's item opens '$title'"
  local left top width height
  read -r left top width height _ <<<"$(place_of '#32770' "$title")"
  # The keys go to the window under the pointer's X focus: the dialog.
  xdotool mousemove $((left + width / 2)) $((top + 8))
  sleep 0.5
  if shows "$title" "$list" "$before"; then
    pass "'$title': list $list shows item $before for the stored value"
  else
    fail "'$title': list $list does not show item $before; its lists:"
    lists_of "$title" | sed 's/^/    /'
  fi
  [ $# -gt 8 ] && expect_labels "$title" "${@:9}" OK Cancel
  if [ "$answer" = Return ]; then
    import -window root "$SESSION_RUN/root.png" 2>/dev/null &&
      convert "$SESSION_RUN/root.png" -crop "${width}x${height}+${left}+${top}" +repage \
        "$OUT/settings_$id.png" 2>/dev/null && echo "screenshot: $OUT/settings_$id.png"
  fi
  local key
  for key in $keys; do
    xdotool key "$key"
    sleep 0.15
  done
  if wait_for 5 "'$after' in '$title'" shows "$title" "$list" "$after" >/dev/null; then
    pass "the keys '$keys' in '$title' choose item $after of list $list"
  else
    fail "after the keys '$keys' list $list of '$title' does not show item $after; its lists:"
    lists_of "$title" | sed 's/^/    /'
  fi
  xdotool key "$answer"
  if wait_for 10 "closed '$title'" box_gone "$title" >/dev/null; then
    pass "$answer closes '$title'"
  else
    fail "'$title' stays open after $answer"
    return 1
  fi
}

# Two values that are not numbers, in settings no dialog shows: each is read as missing, so
# its default holds (the top-left corner off, the Baidu provider) and is saved as a number.
wine reg add "$SETTINGS_KEY" /v Option_StartButton_TopBottom /t REG_SZ /d 1 /f >/dev/null 2>&1 &&
  wine reg add "$SETTINGS_KEY" /v Option_UrlSite /t REG_BINARY /d 01000000 /f >/dev/null 2>&1 ||
  fail "could not provision the values of other types"

# ---------------------------------------------------------------------------------------
START_MS=$(now_ms)
(cd "$APP" && exec wine PointSeek.exe >"$OUT/pointseek.out" 2>&1) &
PID=$!
if ! wait_for 30 "main frame window (class $FRAME)" frame_exists; then
  echo "FAIL: the program did not come up; its output:"
  sed 's/^/    /' "$OUT/pointseek.out"
  exit 1
fi
# Start-up holds the pointer still for six seconds from half a second in.
sleep_until $((START_MS + 7500))

# Defaults at first start: the right click prompts (index 2 of 右键单击), start with Windows
# off (index 1 of 自动运行, four lists below), and so on. After the lists come the two check
# boxes: Space ticks the second, 记录诊断日志.
settings_dialog 32780 152 '右键搜索导航设置' 1003 'Tab Tab Tab Tab Up Tab Tab space' Return \
  '1 系统启动时不自动运行' '0 系统启动时自动运行' 右键单击 右键双击 右键拖放 右键长按 自动运行 \
  搜索后恢复原来的剪贴板内容 记录诊断日志
settings_dialog 32791 160 '搜索导航浏览器设置' 1004 'Down' Return \
  '0 提示“搜索导航”四个汉字' '1 提示公司名称或图标' 搜索按钮提示 移到屏幕角落
# The tip shows the provider (Baidu: 40 x 12) as soon as the dialog has closed.
if wait_for 5 "tip of 40 x 12" tip_is "0 $((SCREEN_H - 12)) 40 12 1 1" >/dev/null; then
  pass "after OK the tip shows the provider at 40 x 12 in the bottom-left corner"
else
  fail "after OK the tip is '$(tip_place)', expected '0 $((SCREEN_H - 12)) 40 12 1 1'"
fi
settings_dialog 32793 161 '智能浏览操作设置' 1010 'Tab Tab Tab Tab Down' Return \
  '1 移动100个像素，退出智能浏览状态' '2 移动150个像素，退出智能浏览状态' \
  只适用于浏览器窗口 退出智能浏览状态 单击链接后退出方式 向左或向右移动退出 向上或向下移动退出
settings_dialog 32794 163 '搜索导航栏设置' 1009 'Up' Return \
  '1 激活显示搜索导航栏' '0 不激活显示搜索导航栏' 搜索导航栏 浏览器支持 左键单击地址搜索框 \
  左键选词搜索 左键选词中键单击搜索 右键单击 右键选词搜索 单击回车键 IE Chrome 360 Sogou Maxthon liebao
# A change that is cancelled: the first list of the smart-browsing dialog.
settings_dialog 32793 161-cancel '智能浏览操作设置' 1006 'Down' Escape \
  '0 适用于任意程序窗口' '1 只适用于浏览器窗口'

if alive "$PID"; then
  pass "the program still runs after the dialogs"
else
  fail "the program ended while the dialogs were used"
fi
if [ -z "$(reg_value "$SETTINGS_KEY" Option_Long)" ]; then
  pass "nothing is written to the registry before the program ends"
else
  fail "Option_Long was written while the program runs: $(reg_value "$SETTINGS_KEY" Option_Long)"
fi

choose_from_tray 57665
if wait_for 20 "end of the program after 退出" ended "$PID" >/dev/null; then
  pass "退出 from the tray menu ends the program"
else
  fail "the program still runs 20 s after 退出"
fi

# expect_value KEY NAME WANT WHAT
expect_value() {
  local got
  got=$(reg_value "$1" "$2")
  if [ "${got,,}" = "${3,,}" ]; then
    pass "$4 ($2 = $got)"
  else
    fail "$4: $2 is '${got:-missing}', expected '$3'"
  fi
}
expect_value "$RUN_KEY" PointSeek "REG_SZ $(winpath "$APP/PointSeek.exe")" \
  "the right-button dialog's start with Windows is written at exit as the program's path"
expect_value "$SETTINGS_KEY" Option_DiagnosticLog "REG_DWORD 0x1" \
  "the diagnostic log's box ticked in the right-button dialog is saved"
expect_value "$SETTINGS_KEY" Option_SearchButtonTip "REG_DWORD 0x1" \
  "the tip's content chosen in the navigation browser dialog is saved"
expect_value "$SETTINGS_KEY" Option_Long "REG_DWORD 0x96" \
  "150 pixels chosen in the smart-browsing dialog are saved"
expect_value "$SETTINGS_KEY" Option_LeftClickSearchbox "REG_DWORD 0x0" \
  "the address-box click turned off in the search bar dialog is saved"
expect_value "$SETTINGS_KEY" Option_SmartBrowser "REG_DWORD 0x0" \
  "the cancelled change of the smart-browsing dialog is not saved"
expect_value "$SETTINGS_KEY" Option_Short "REG_DWORD 0x5" \
  "a list left alone keeps its value"
expect_value "$SETTINGS_KEY" Option_StartButton_TopBottom "REG_DWORD 0x0" \
  "a string \"1\" is no number: the default is saved in its place"
expect_value "$SETTINGS_KEY" Option_UrlSite "REG_DWORD 0x0" \
  "binary data of a number's size is no number: the default is saved in its place"

if [ -n "${SETTINGS_E2E_IMAGES:-}" ]; then
  mkdir -p "$SETTINGS_E2E_IMAGES"
  for f in settings_152.png settings_160.png settings_161.png settings_163.png; do
    [ -f "$OUT/$f" ] && cp "$OUT/$f" "$SETTINGS_E2E_IMAGES/" && echo "copied $f to $SETTINGS_E2E_IMAGES"
  done
fi

if [ "$SESSION_FAILS" -ne 0 ]; then
  echo "FAIL: $SESSION_FAILS check(s) failed; logs and screenshots in $OUT"
  exit 1
fi
echo "PASS: settings dialogs under Wine"
exit 0
