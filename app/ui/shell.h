// Handing an address or a file to the system shell, which picks the program that opens it.
#pragma once

#include <string>

#include "hooklib/types.h"

namespace pointseek::ui {

class Shell {
 public:
  virtual ~Shell() = default;
  // The "open" verb on `address` (ANSI bytes), with `owner` as the owning window. Whether
  // anything opened is not reported: the program never examines it.
  virtual void open(WindowId owner, const std::string& address) = 0;
};

}  // namespace pointseek::ui
