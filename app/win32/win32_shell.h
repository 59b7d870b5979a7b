// Opening addresses and files through the Windows shell.
#pragma once

#include "app/ui/shell.h"

namespace pointseek::win32 {

class Win32Shell final : public ui::Shell {
 public:
  void open(WindowId owner, const std::string& address) override;
};

}  // namespace pointseek::win32
