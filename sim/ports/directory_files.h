// The simulated program's files: the real file system, relative to a chosen directory that
// stands for the program's current directory.
#pragma once

#include <filesystem>

#include "app/ui/files.h"

namespace pointseek::sim {

class DirectoryFiles final : public ui::Files {
 public:
  explicit DirectoryFiles(std::filesystem::path directory = ".")
      : directory_(std::move(directory)) {}

  void setDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }
  const std::filesystem::path& directory() const { return directory_; }

  bool exists(const std::string& name) override;
  std::string readWhole(const std::string& name, std::size_t limit) override;

 private:
  std::filesystem::path directory_;
};

}  // namespace pointseek::sim
