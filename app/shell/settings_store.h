// Loading the settings from the registry (pushing the hook options as it goes) and saving
// them at exit together with the start-with-Windows entry.
#pragma once

#include <cstdint>
#include <functional>

#include "app/shell/reg_helper.h"
#include "app/shell/settings.h"
#include "app/ui/ports.h"

namespace pointseek {

inline constexpr const char* SettingsKeyPath = "Software\\Larkspur\\PointSeekVer3.20";
inline constexpr const char* RunKeyPath = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr const char* RunValueName = "PointSeek";
inline constexpr const char* ExcludedProgramsValue = "Option_ExcludedPrograms";
// Terminals and consoles: a right drag's Ctrl+C there interrupts the running program.
inline constexpr const char* ExcludedProgramsDefault =
    "WindowsTerminal.exe;OpenConsole.exe;conhost.exe;cmd.exe;powershell.exe;pwsh.exe;putty.exe;kitty.exe;"
    "mintty.exe;MobaXterm.exe;Xshell.exe;SecureCRT.exe";
// A longer stored list is not read: the default stays.
inline constexpr size_t ExcludedProgramsMaxBytes = 4096;

using PushOption = std::function<void(int optionId, int32_t value)>;

// Load up to the smart-browsing values. `copyToPopups` runs once Option_UrlSite has been
// read, so the tip and the bar receive their copies at that point.
void LoadSettingsFirstPart(Settings& s, CRegHelper& reg, ui::RegistryKey& settingsKey,
                           const PushOption& push, const std::function<void()>& copyToPopups);
// The rest of the load: the search-bar values (pushed) and the browser switches.
void LoadSettingsSecondPart(Settings& s, CRegHelper& reg, ui::RegistryKey settingsKey,
                            const PushOption& push);
// Pushes the hook options of the record again, in the order the load pushed them.
void PushSettings(const Settings& s, const PushOption& push);
// Writes the start-with-Windows entry, then the number values that are saved, then the
// excluded programs.
void SaveSettings(const Settings& s, CRegHelper& reg, ui::RegistryKey settingsKey,
                  ui::RegistryKey& runKey, ui::ProcessInfo& process);

}  // namespace pointseek
