#include "app/shell/tray_icon.h"

namespace pointseek {

bool CTrayIcon::Notify(int id, const char* tip, int iconResource, ui::TrayAction action) {
  return ws_.notifyIcon(action, m_hOwner, id, m_nCallbackMessage, iconResource, tip);
}

bool CTrayIcon::Remove(int id) {
  return ws_.notifyIcon(ui::TrayAction::Delete, m_hOwner, id, m_nCallbackMessage, 0, nullptr);
}

}  // namespace pointseek
