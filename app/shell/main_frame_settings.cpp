// The tray menu's settings commands: a dialog shows the settings, and whatever way it is
// closed its lists are written back and the hook library gets its copies again at once.
// Nothing reaches the registry before the program ends.
#include "app/search/search_button_tip.h"
#include "app/shell/main_frame.h"

namespace pointseek {

template <class Dlg>
bool CMainFrame::RunSettingsDialog() {
  // The tip's timer and the navigation browser's link clicks wait while it is up.
  state_.bSettingsDialogOpen = 1;
  Dlg dlg(windowSystem());
  dlg.FromSettings(state_.settings);
  dlg.doModal(handle());
  // The frame may have ended inside the dialog's loop: the settings are saved, the hooks and
  // the popups gone, and nothing is left to apply the dialog to.
  if (ended_) return false;
  dlg.ToSettings(state_.settings);
  return true;
}

template <class Dlg>
void CMainFrame::RunSettingsDialogAndPush() {
  if (!RunSettingsDialog<Dlg>()) return;
  for (const SettingsPush& p : Dlg::Pushes()) pushOption(p.optionId, state_.settings.*p.setting);
  state_.bSettingsDialogOpen = 0;
}

std::intptr_t CMainFrame::OnRButtonSettings(std::intptr_t, std::intptr_t) {
  // bAutoRunning only decides the start-with-Windows entry written at exit.
  RunSettingsDialogAndPush<CRButtonSettingsDlg>();
  return 0;
}

std::intptr_t CMainFrame::OnNavBrowserSettings(std::intptr_t, std::intptr_t) {
  if (!RunSettingsDialog<CNavBrowserSettingsDlg>()) return 0;
  // The corner delay is read when the corner next starts its timer; the tip changes now.
  state_.pSearchButtonTip->m_bShowCompany = state_.settings.Option_SearchButtonTip;
  state_.bSettingsDialogOpen = 0;
  ApplyTip();
  return 0;
}

std::intptr_t CMainFrame::OnSmartBrowserSettings(std::intptr_t, std::intptr_t) {
  RunSettingsDialogAndPush<CSmartBrowserSettingsDlg>();
  return 0;
}

std::intptr_t CMainFrame::OnSearchBarSettings(std::intptr_t, std::intptr_t) {
  // The browser switches are only stored: browser identification reads them.
  RunSettingsDialogAndPush<CSearchBarSettingsDlg>();
  return 0;
}

}  // namespace pointseek
