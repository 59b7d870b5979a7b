// Resource ids of the tray program.
#pragma once

namespace pointseek::res {

inline constexpr int AboutDialog = 100;
inline constexpr int MainTemplate = 128;  // menu, accelerators, icon and template string
inline constexpr int AppIcon = 128;
inline constexpr int TrayMenu = 151;
inline constexpr int TipDialog = 154;
inline constexpr int BarDialog = 155;
inline constexpr int QqLogo = 158;
inline constexpr int DubaLogo = 159;
inline constexpr int AppNameString = 57344;

inline constexpr int SearchBox = 1001;

}  // namespace pointseek::res
