// The diagnostic log's part of the frame: the tray item that opens it, and the hooks that
// came back.
#include "app/shell/main_frame.h"

namespace pointseek {

std::intptr_t CMainFrame::OnDiagnosticLog(std::intptr_t, std::intptr_t) {
  // Created empty when missing, so that the editor opens a file, not an error.
  const std::string file = log_.prepareFile();
  if (!file.empty()) openInEditor(file);
  return 0;
}

void CMainFrame::checkHooks() {
  // Paused, the hooks stay out.
  if (paused_) return;
  if (watchdog_.check(handle())) log_.note("hooks dropped, installed again");
}

}  // namespace pointseek
