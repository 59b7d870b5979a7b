// Opening addresses and files through the Windows shell.
#pragma once

#include "app/ui/shell.h"

namespace pointseek::win32 {

class Win32Shell final : public ui::Shell {
 public:
  using ui::Shell::open;
  long open(WindowId owner, const std::string& file, const std::string& parameters) override;
  int userNotificationState() override;
};

}  // namespace pointseek::win32
