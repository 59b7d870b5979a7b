// Pause and resume from the tray menu, and the dialog of the programs PointSeek leaves alone.
// The foreground window's part, standing aside, is app/desktop/stand_aside.
#include "app/search/search_button_tip.h"
#include "app/shell/excluded_programs_dialog.h"
#include "app/shell/main_frame.h"
#include "app/shell/settings_store.h"
#include "hooklib/protocol.h"

namespace pointseek {

namespace opt = protocol::opt;
namespace ev = protocol::ev;

namespace {
// "（已暂停）" in GBK, the code page of the tip's bytes.
constexpr const char* PausedTipSuffixGbk = "\xA3\xA8\xD2\xD1\xD4\xDD\xCD\xA3\xA3\xA9";
}  // namespace

bool CMainFrame::actsOnEvent(std::intptr_t code) const {
  // Standing aside the hooks post nothing of their own; what comes is the end of a gesture
  // begun before, whose cursor is put back and whose action (a copy in a terminal) is not done.
  if (!paused_ && !standAside_.aside()) return true;
  // The pointer's window only tells which browser threads get the message hook: a browser
  // coming in front next must have it before its first click.
  return code == ev::RestoreCursor || code == ev::SmartExit || code == ev::PointerWindow;
}

void CMainFrame::ShowTrayTip() {
  if (!m_pTrayIcon) return;
  const std::string tip = std::string(TrayTip) + (paused_ ? PausedTipSuffixGbk : "");
  m_pTrayIcon->Notify(TrayIconId, tip.c_str(), 0, ui::TrayAction::Modify);
}

std::intptr_t CMainFrame::OnPause(std::intptr_t, std::intptr_t) {
  if (ended_) return 0;
  paused_ = !paused_;
  if (paused_) {
    // As the frame's end does: no hook of ours, the desktop's own cursors.
    hook(protocol::cmd::Unhook);
    OnHookEvent(ev::RestoreCursor, 0);
    state_.pSearchButtonTip->hide();
    log_.note("pause");
  } else {
    // The hooks' part of a start: installed, then told everything again.
    hook(protocol::cmd::Hook);
    pushScreenMeasures();
    PushSettings(state_.settings, [this](int id, int32_t v) { pushOption(id, v); });
    pushOption(opt::StandAside, standAside_.aside() ? 1 : 0);
    // The tip comes back sized and placed as a provider's start places it.
    ApplyTip();
    log_.note("resume");
  }
  ShowTrayTip();
  return 0;
}

std::intptr_t CMainFrame::OnExcludedPrograms(std::intptr_t, std::intptr_t) {
  state_.bSettingsDialogOpen = 1;
  CExcludedProgramsDlg dlg(windowSystem(), desktop::programNames(state_.settings.Option_ExcludedPrograms));
  const int result = dlg.doModal(handle());
  if (ended_) return 0;  // saved and unhooked already
  state_.bSettingsDialogOpen = 0;
  if (result != ui::cmd::Ok) return 0;
  state_.settings.Option_ExcludedPrograms = JoinProgramNames(dlg.names());
  // The window in front may be one the new list names, or no longer names.
  standAside_.onForeground(platform_.desktop.foreground());
  return 0;
}

}  // namespace pointseek
