#include "app/shell/settings_dialogs.h"

#include <algorithm>

#include "hooklib/protocol.h"
#include "resources/resource_ids.h"

namespace pointseek {
namespace {

using S = Settings;
namespace opt = protocol::opt;

// Data exchange order of each dialog.
constexpr SettingsList RButtonLists[] = {
    {1003, &S::bAutoRunning},
    {1006, &S::Option_RButtonDrag},
    {1001, &S::Option_RButtonDblClick},
    {1000, &S::Option_RButtonClick},
    {1007, &S::Option_RButtonPress},
};
constexpr SettingsCheck RButtonChecks[] = {
    {res::KeepClipboardBox, &S::Option_KeepClipboard},
    {res::DiagnosticLogBox, &S::Option_DiagnosticLog},
};
constexpr SettingsPush RButtonPushes[] = {
    {opt::RButtonClick, &S::Option_RButtonClick},
    {opt::RButtonDblClick, &S::Option_RButtonDblClick},
    {opt::RButtonDrag, &S::Option_RButtonDrag},
    {opt::RButtonPress, &S::Option_RButtonPress},
};

// The first item shows the window "at once", which is 10 ms.
constexpr int32_t CornerDelays[] = {10, 100, 200, 300, 500};
constexpr SettingsList NavBrowserLists[] = {
    {1003, &S::Option_StartWinDelayTime, CornerDelays},
    {1004, &S::Option_SearchButtonTip},
};

// Pixels; list 1008 has an empty fourth item that maps to none of them.
constexpr int32_t ShortMoves[] = {5, 10, 20};
constexpr int32_t LongMoves[] = {50, 100, 150, 200};
constexpr SettingsList SmartBrowserLists[] = {
    {1006, &S::Option_SmartBrowser},
    {1005, &S::Option_ExitSmartBrowser},
    {1010, &S::Option_Long, LongMoves},
    {1007, &S::Option_ClickLinkExitSmartBrowser},
    {1008, &S::Option_Short, ShortMoves},
};
constexpr SettingsPush SmartBrowserPushes[] = {
    {opt::SmartBrowser, &S::Option_SmartBrowser},
    {opt::ExitSmartBrowser, &S::Option_ExitSmartBrowser},
    {opt::ClickLinkExitSmartBrowser, &S::Option_ClickLinkExitSmartBrowser},
    {opt::Short, &S::Option_Short},
    {opt::Long, &S::Option_Long},
};

constexpr SettingsList SearchBarLists[] = {
    {1009, &S::Option_LeftClickSearchbox},
    {1013, &S::Option_LeftSelectMiddleClick},
    {1012, &S::Option_LeftSelectText},
    {1014, &S::Option_RightClick},
    {1011, &S::Option_RightSelectSearch},
    {1015, &S::Option_EnterSearch},
    {1022, &S::Option_SearchurlBar_360},
    {1021, &S::Option_SearchurlBar_Chrome},
    {1017, &S::Option_SearchurlBar_IE},
    {1026, &S::Option_SearchurlBar_Liebao},
    {1025, &S::Option_SearchurlBar_Maxthon},
    {1024, &S::Option_SearchurlBar_Sogou},
    {1027, &S::Option_SearchurlBar_Firefox},
};
constexpr SettingsPush SearchBarPushes[] = {
    {opt::LeftClickSearchbox, &S::Option_LeftClickSearchbox},
    {opt::LeftSelectMiddleClick, &S::Option_LeftSelectMiddleClick},
    {opt::LeftSelectText, &S::Option_LeftSelectText},
    {opt::RightClick, &S::Option_RightClick},
    {opt::RightSelectSearch, &S::Option_RightSelectSearch},
    {opt::EnterSearch, &S::Option_EnterSearch},
};

}  // namespace

int32_t ListIndexOf(const SettingsList& list, int32_t value) {
  if (list.values.empty()) return value;
  const auto it = std::find(list.values.begin(), list.values.end(), value);
  return it == list.values.end() ? -1 : static_cast<int32_t>(it - list.values.begin());
}

int32_t ListValueOf(const SettingsList& list, int32_t index, int32_t current) {
  // A list left without a selection keeps the setting, whatever its mapping: the user chose
  // nothing, and -1 is no value any item offers.
  if (index < 0) return current;
  if (list.values.empty()) return index;
  if (static_cast<size_t>(index) >= list.values.size()) return current;
  return list.values[static_cast<size_t>(index)];
}

CSettingsDialog::CSettingsDialog(ui::WindowSystem& ws, int templateId, std::string_view role,
                                 std::span<const SettingsList> lists, std::span<const SettingsCheck> checks)
    : Dialog(ws, templateId, role), lists_(lists), m_nIndex(lists.size(), -1), checks_(checks),
      m_bChecked(checks.size(), 0) {}

void CSettingsDialog::FromSettings(const Settings& s) {
  for (size_t i = 0; i < lists_.size(); ++i) m_nIndex[i] = ListIndexOf(lists_[i], s.*lists_[i].setting);
  for (size_t i = 0; i < checks_.size(); ++i) m_bChecked[i] = s.*checks_[i].setting != 0 ? 1 : 0;
}

void CSettingsDialog::ToSettings(Settings& s) const {
  for (size_t i = 0; i < lists_.size(); ++i) {
    int32_t& setting = s.*lists_[i].setting;
    setting = ListValueOf(lists_[i], m_nIndex[i], setting);
  }
  for (size_t i = 0; i < checks_.size(); ++i) s.*checks_[i].setting = m_bChecked[i];
}

void CSettingsDialog::doDataExchange(ui::DataExchange& dx) {
  for (size_t i = 0; i < lists_.size(); ++i) {
    int index = m_nIndex[i];
    dx.comboIndex(lists_[i].listId, index);
    m_nIndex[i] = index;
  }
  for (size_t i = 0; i < checks_.size(); ++i) {
    int checked = m_bChecked[i];
    dx.check(checks_[i].boxId, checked);
    m_bChecked[i] = checked;
  }
}

CRButtonSettingsDlg::CRButtonSettingsDlg(ui::WindowSystem& ws)
    : CSettingsDialog(ws, res::RButtonSettingsDialog, "rbuttonsettings", RButtonLists, RButtonChecks) {}
std::span<const SettingsPush> CRButtonSettingsDlg::Pushes() { return RButtonPushes; }

CNavBrowserSettingsDlg::CNavBrowserSettingsDlg(ui::WindowSystem& ws)
    : CSettingsDialog(ws, res::NavBrowserSettingsDialog, "navbrowsersettings", NavBrowserLists) {}

CSmartBrowserSettingsDlg::CSmartBrowserSettingsDlg(ui::WindowSystem& ws)
    : CSettingsDialog(ws, res::SmartBrowserSettingsDialog, "smartbrowsersettings", SmartBrowserLists) {}
std::span<const SettingsPush> CSmartBrowserSettingsDlg::Pushes() { return SmartBrowserPushes; }

CSearchBarSettingsDlg::CSearchBarSettingsDlg(ui::WindowSystem& ws)
    : CSettingsDialog(ws, res::SearchBarSettingsDialog, "searchbarsettings", SearchBarLists) {}
std::span<const SettingsPush> CSearchBarSettingsDlg::Pushes() { return SearchBarPushes; }

}  // namespace pointseek
