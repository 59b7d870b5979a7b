#include "sim/host/recording_shell.h"

namespace pointseek::sim {

void RecordingShell::open(WindowId owner, const std::string& address) {
  launches_.push_back(Launch{owner, address});
  if (listener_) listener_(launches_.back());
}

}  // namespace pointseek::sim
