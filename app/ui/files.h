// The program's files: its data files, named relative to the current directory, and the
// files it writes itself, named by full paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pointseek::ui {

class Files {
 public:
  virtual ~Files() = default;
  // True for an existing file; a directory of that name is not a file.
  virtual bool exists(const std::string& name) = 0;
  // The file's bytes from its start, at most `limit` of them; empty when it cannot be read.
  virtual std::string readWhole(const std::string& name, std::size_t limit) = 0;
  // The file's size in bytes; nothing when there is no such file.
  virtual std::optional<std::uint64_t> size(const std::string& name) = 0;
  // Adds the bytes at the file's end, creating it when it is missing; false when it cannot
  // be opened for writing or not all was written. Opened and closed again at each call.
  virtual bool append(const std::string& name, std::string_view bytes) = 0;
  // The file holds exactly these bytes from now on, created when missing.
  virtual bool rewrite(const std::string& name, std::string_view bytes) = 0;
  // The folder exists afterwards (it may have before); its parent must exist.
  virtual bool createFolder(const std::string& name) = 0;
};

}  // namespace pointseek::ui
