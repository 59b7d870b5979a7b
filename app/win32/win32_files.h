// The program's files, through the Win32 file API.
#pragma once

#include "app/ui/files.h"

namespace pointseek::win32 {

class Win32Files final : public ui::Files {
 public:
  bool exists(const std::string& name) override;
  std::string readWhole(const std::string& name, std::size_t limit) override;
  std::optional<std::uint64_t> size(const std::string& name) override;
  bool append(const std::string& name, std::string_view bytes) override;
  bool rewrite(const std::string& name, std::string_view bytes) override;
  bool createFolder(const std::string& name) override;
};

}  // namespace pointseek::win32
