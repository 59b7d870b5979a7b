// The tray menu's settings commands: a dialog shows the settings, and whatever way it is
// closed its lists are written back and the hook library gets its copies again at once.
// Nothing reaches the registry before the program ends.
#include "app/search/search_button_tip.h"
#include "app/shell/main_frame.h"

namespace pointseek {

template <class Dlg>
void CMainFrame::RunSettingsDialog() {
  // The tip's timer and the navigation browser's link clicks wait while it is up.
  state_.bSettingsDialogOpen = 1;
  Dlg dlg(windowSystem());
  dlg.FromSettings(state_.settings);
  dlg.doModal(handle());
  dlg.ToSettings(state_.settings);
}

void CMainFrame::PushSettings(std::span<const SettingsPush> pushes) {
  for (const SettingsPush& p : pushes) pushOption(p.optionId, state_.settings.*p.setting);
}

std::intptr_t CMainFrame::OnRButtonSettings(std::intptr_t, std::intptr_t) {
  RunSettingsDialog<CRButtonSettingsDlg>();
  // bAutoRunning only decides the start-with-Windows entry written at exit.
  PushSettings(CRButtonSettingsDlg::Pushes());
  state_.bSettingsDialogOpen = 0;
  return 0;
}

std::intptr_t CMainFrame::OnNavBrowserSettings(std::intptr_t, std::intptr_t) {
  RunSettingsDialog<CNavBrowserSettingsDlg>();
  // The corner delay is read when the corner next starts its timer; the tip changes now.
  state_.pSearchButtonTip->m_bShowCompany = state_.settings.Option_SearchButtonTip;
  state_.bSettingsDialogOpen = 0;
  ApplyTip();
  return 0;
}

std::intptr_t CMainFrame::OnSmartBrowserSettings(std::intptr_t, std::intptr_t) {
  RunSettingsDialog<CSmartBrowserSettingsDlg>();
  PushSettings(CSmartBrowserSettingsDlg::Pushes());
  state_.bSettingsDialogOpen = 0;
  return 0;
}

std::intptr_t CMainFrame::OnSearchBarSettings(std::intptr_t, std::intptr_t) {
  RunSettingsDialog<CSearchBarSettingsDlg>();
  // The browser switches are only stored: browser identification reads them.
  PushSettings(CSearchBarSettingsDlg::Pushes());
  state_.bSettingsDialogOpen = 0;
  return 0;
}

}  // namespace pointseek
