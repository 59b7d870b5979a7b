// The notification-area icon of the program.
#pragma once

#include <cstdint>

#include "app/ui/window_system.h"

namespace pointseek {

class CTrayIcon {
 public:
  CTrayIcon(ui::WindowSystem& ws, uint32_t callbackMessage, ui::WindowId owner)
      : ws_(ws), m_nCallbackMessage(callbackMessage), m_hOwner(owner) {}
  virtual ~CTrayIcon() = default;

  bool Notify(int id, const char* tip, int iconResource, ui::TrayAction action);
  bool Add(int id, const char* tip) { return Notify(id, tip, id, ui::TrayAction::Add); }
  bool Remove(int id);

 private:
  ui::WindowSystem& ws_;

 public:
  uint32_t m_nCallbackMessage;
  ui::WindowId m_hOwner;
};

}  // namespace pointseek
