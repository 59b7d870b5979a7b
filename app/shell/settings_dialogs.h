// The four settings dialogs: one drop-down list per setting, each showing the setting's
// current value as the index of an item, and writing the chosen item back on close.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/shell/settings.h"
#include "app/ui/dialog.h"

namespace pointseek {

// A list and the setting it shows. `values` gives the setting's value for each item by
// index; where it is empty, the value is the index itself.
struct SettingsList {
  int listId;
  int32_t Settings::*setting;
  std::span<const int32_t> values = {};
};

// A check box and the on/off setting (1/0) it shows.
struct SettingsCheck {
  int boxId;
  int32_t Settings::*setting;
};

// A setting the hook library keeps a copy of, under its option id.
struct SettingsPush {
  int optionId;
  int32_t Settings::*setting;
};

// The item index a list shows for `value`: the value itself where value = index (a number
// outside the list then selects nothing), else the item mapped to it, or -1.
int32_t ListIndexOf(const SettingsList& list, int32_t value);
// The setting after the dialog: the value of the item at `index`; `current` where the
// index has no value (no selection, or an item outside the mapping). An item the user
// picked is stored even when it is empty, where value = index.
int32_t ListValueOf(const SettingsList& list, int32_t index, int32_t current);

// A modal dialog of lists, exchanged by item index in the order of `lists`, then of check
// boxes.
class CSettingsDialog : public ui::Dialog {
 public:
  CSettingsDialog(ui::WindowSystem& ws, int templateId, std::string_view role,
                  std::span<const SettingsList> lists, std::span<const SettingsCheck> checks = {});

  // Each list's member from its setting, and back.
  void FromSettings(const Settings& s);
  void ToSettings(Settings& s) const;

 protected:
  void doDataExchange(ui::DataExchange& dx) override;

 private:
  std::span<const SettingsList> lists_;
  std::vector<int32_t> m_nIndex;
  std::span<const SettingsCheck> checks_;
  std::vector<int32_t> m_bChecked;
};

// Right-button gestures, start with Windows, and keeping the user's clipboard.
class CRButtonSettingsDlg : public CSettingsDialog {
 public:
  explicit CRButtonSettingsDlg(ui::WindowSystem& ws);
  static std::span<const SettingsPush> Pushes();
};

// The search-button tip and the corner delay of the search navigation browser.
class CNavBrowserSettingsDlg : public CSettingsDialog {
 public:
  explicit CNavBrowserSettingsDlg(ui::WindowSystem& ws);
};

// Smart browsing.
class CSmartBrowserSettingsDlg : public CSettingsDialog {
 public:
  explicit CSmartBrowserSettingsDlg(ui::WindowSystem& ws);
  static std::span<const SettingsPush> Pushes();
};

// The search navigation bar and the browsers it serves.
class CSearchBarSettingsDlg : public CSettingsDialog {
 public:
  explicit CSearchBarSettingsDlg(ui::WindowSystem& ws);
  static std::span<const SettingsPush> Pushes();
};

}  // namespace pointseek
