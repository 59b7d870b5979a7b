// The data files beside the program, through the Win32 file API.
#pragma once

#include "app/ui/files.h"

namespace pointseek::win32 {

class Win32Files final : public ui::Files {
 public:
  bool exists(const std::string& name) override;
  std::string readWhole(const std::string& name, std::size_t limit) override;
};

}  // namespace pointseek::win32
