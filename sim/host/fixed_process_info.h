// A simulated program's facts about its process: the path of its program file, fixed when it
// starts.
#pragma once

#include <string>

#include "app/ui/ports.h"

namespace pointseek::sim {

class FixedProcessInfo final : public ui::ProcessInfo {
 public:
  explicit FixedProcessInfo(std::string path) : path_(std::move(path)) {}
  std::string modulePath() override { return path_; }

 private:
  std::string path_;
};

}  // namespace pointseek::sim
