// A simulated program's facts about its process: the path of its program file, fixed when it
// starts, the user's folder of the simulated desktop, and a local time that is always the
// same (no trace shows it).
#pragma once

#include <string>

#include "app/ui/ports.h"
#include "sim/host/user_files.h"

namespace pointseek::sim {

class FixedProcessInfo final : public ui::ProcessInfo {
 public:
  explicit FixedProcessInfo(std::string path) : path_(std::move(path)) {}
  std::string modulePath() override { return path_; }
  std::string localAppDataFolder() override { return UserFiles::LocalAppData; }
  ui::LocalTime localTime() override { return {2027, 1, 2, 2, 10, 33, 123}; }

 private:
  std::string path_;
};

}  // namespace pointseek::sim
