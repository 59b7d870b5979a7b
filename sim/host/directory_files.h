// The simulated program's files: the real file system, relative to a chosen directory that
// stands for the program's current directory. A full Windows path inside the folder of the
// program file (for example "C:\Program Files\PointSeek\readme.txt") is read from a second
// chosen directory that stands for that folder; a full path inside the user's folder
// (C:\Users\user\AppData\Local) names a file of the desktop's UserFiles, the one place
// programs write to; any other full path names no file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/ui/files.h"
#include "sim/host/user_files.h"

namespace pointseek::sim {

class DirectoryFiles final : public ui::Files {
 public:
  explicit DirectoryFiles(std::filesystem::path directory = ".", UserFiles* user = nullptr)
      : directory_(std::move(directory)), user_(user) {}

  void setDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }
  const std::filesystem::path& directory() const { return directory_; }
  // `windowsFolder` is a full path without its last backslash, `directory` what it holds.
  void setProgramFolder(std::string windowsFolder, std::filesystem::path directory) {
    programFolder_ = std::move(windowsFolder);
    programDirectory_ = std::move(directory);
  }

  bool exists(const std::string& name) override;
  std::string readWhole(const std::string& name, std::size_t limit) override;
  std::optional<std::uint64_t> size(const std::string& name) override;
  // Only the user's folder can be written: the program's folder and the current directory
  // are the delivered files, and a scenario's own.
  bool append(const std::string& name, std::string_view bytes) override;
  bool rewrite(const std::string& name, std::string_view bytes) override;
  bool createFolder(const std::string& name) override;

 private:
  std::optional<std::filesystem::path> resolve(const std::string& name) const;
  // The desktop's user files when `name` lies in the user's folder.
  UserFiles* userFilesFor(const std::string& name) const;

  std::filesystem::path directory_;
  std::string programFolder_;
  std::filesystem::path programDirectory_;
  UserFiles* user_;
};

}  // namespace pointseek::sim
