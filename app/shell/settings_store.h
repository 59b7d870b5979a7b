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

using PushOption = std::function<void(int optionId, int32_t value)>;

// Load up to the smart-browsing values. `copyToPopups` runs once Option_UrlSite has been
// read, so the tip and the bar receive their copies at that point.
void LoadSettingsFirstPart(Settings& s, CRegHelper& reg, ui::RegistryKey& settingsKey,
                           const PushOption& push, const std::function<void()>& copyToPopups);
// The rest of the load: the search-bar values (pushed) and the browser switches.
void LoadSettingsSecondPart(Settings& s, CRegHelper& reg, ui::RegistryKey settingsKey,
                            const PushOption& push);
// Writes the start-with-Windows entry, then the 22 values that are saved.
void SaveSettings(const Settings& s, CRegHelper& reg, ui::RegistryKey settingsKey,
                  ui::RegistryKey& runKey, ui::ProcessInfo& process);

}  // namespace pointseek
