// The simulated program's files: the real file system, relative to a chosen directory that
// stands for the program's current directory. A full Windows path inside the folder of the
// program file (for example "C:\Program Files\PointSeek\readme.txt") is read from a second
// chosen directory that stands for that folder; any other full path names no file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/ui/files.h"

namespace pointseek::sim {

class DirectoryFiles final : public ui::Files {
 public:
  explicit DirectoryFiles(std::filesystem::path directory = ".")
      : directory_(std::move(directory)) {}

  void setDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }
  const std::filesystem::path& directory() const { return directory_; }
  // `windowsFolder` is a full path without its last backslash, `directory` what it holds.
  void setProgramFolder(std::string windowsFolder, std::filesystem::path directory) {
    programFolder_ = std::move(windowsFolder);
    programDirectory_ = std::move(directory);
  }

  bool exists(const std::string& name) override;
  std::string readWhole(const std::string& name, std::size_t limit) override;

 private:
  std::optional<std::filesystem::path> resolve(const std::string& name) const;

  std::filesystem::path directory_;
  std::string programFolder_;
  std::filesystem::path programDirectory_;
};

}  // namespace pointseek::sim
