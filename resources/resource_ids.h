// Resource ids of the tray program.
#pragma once

namespace pointseek::res {

inline constexpr int AboutDialog = 100;
inline constexpr int MainTemplate = 128;  // menu, accelerators, icon and template string
inline constexpr int AppIcon = 128;
inline constexpr int TrayMenu = 151;
// The settings dialogs (resource type dialog; the numbers of the cursors below are another type's).
inline constexpr int RButtonSettingsDialog = 152;
inline constexpr int NavBrowserSettingsDialog = 160;
inline constexpr int SmartBrowserSettingsDialog = 161;
inline constexpr int SearchBarSettingsDialog = 163;
inline constexpr int ExcludedProgramsDialog = 164;
// Prompt cursors, 32 x 32 with the hot spot at the top-left pixel.
inline constexpr int CursorSiteGuide = 145;   // arrow, "网址导航" in green
inline constexpr int CursorWordSearch = 146;  // arrow, "选词搜索" in blue
inline constexpr int CursorPleaseWait = 147;  // arrow, "请稍等！" in red
inline constexpr int CursorDownClose = 148;   // down arrow; left arrow with a cross
inline constexpr int CursorUpReload = 149;    // up arrow; reload mark
inline constexpr int CursorDownReload = 150;  // down arrow; reload mark
inline constexpr int CursorUpClose = 151;     // up arrow; left arrow with a cross
inline constexpr int CursorUp = 152;          // up arrow alone
inline constexpr int CursorDown = 153;        // down arrow alone
inline constexpr int FirstPromptCursor = CursorSiteGuide;
inline constexpr int LastPromptCursor = CursorDown;
inline constexpr int TipDialog = 154;
inline constexpr int BarDialog = 155;
inline constexpr int QqLogo = 158;
inline constexpr int DubaLogo = 159;
inline constexpr int AppNameString = 57344;

inline constexpr int SearchBox = 1001;
// The right-button settings' check box of Option_KeepClipboard.
inline constexpr int KeepClipboardBox = 1008;
// The exclusions dialog: the programs, the name to add, and the two buttons.
inline constexpr int ExcludedList = 1030;
inline constexpr int ExcludedName = 1031;
inline constexpr int ExcludedAdd = 1032;
inline constexpr int ExcludedDelete = 1033;
// Its check box of Option_DiagnosticLog.
inline constexpr int DiagnosticLogBox = 1009;

}  // namespace pointseek::res
