// The simulated shell: it opens nothing, and remembers every launch in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ui/shell.h"

namespace pointseek::sim {

struct Launch {
  WindowId owner = 0;
  std::string address;
  friend bool operator==(const Launch&, const Launch&) = default;
};

class RecordingShell final : public ui::Shell {
 public:
  using Listener = std::function<void(const Launch&)>;

  void open(WindowId owner, const std::string& address) override;

  const std::vector<Launch>& launches() const { return launches_; }
  void clear() { launches_.clear(); }
  // Told of each launch as it happens (the trace prints it as: launch "ADDRESS").
  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  std::vector<Launch> launches_;
  Listener listener_;
};

}  // namespace pointseek::sim
