// The program's data files, named relative to the current directory.
#pragma once

#include <cstddef>
#include <string>

namespace pointseek::ui {

class Files {
 public:
  virtual ~Files() = default;
  // True for an existing file; a directory of that name is not a file.
  virtual bool exists(const std::string& name) = 0;
  // The file's bytes from its start, at most `limit` of them; empty when it cannot be read.
  virtual std::string readWhole(const std::string& name, std::size_t limit) = 0;
};

}  // namespace pointseek::ui
