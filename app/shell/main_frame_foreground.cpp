// The foreground window decides what the hooks may do there: the system's foreground event,
// watched out of context, reaches this thread between its messages.
#include "app/shell/main_frame.h"

namespace pointseek {

void CMainFrame::watchForeground() {
  platform_.accessibility.watchForeground([this](ui::WindowId w) { onForegroundChanged(w); });
}

// The rooms that care about the foreground window are told here, in this order.
void CMainFrame::onForegroundChanged(ui::WindowId w) {
  standAside_.onForeground(w);
  hookThreads_.seen(w);
}

}  // namespace pointseek
