// The simulated shell: it opens nothing, and remembers every launch in order. Like Windows,
// it finds no program for a file whose type nothing is associated with.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ui/shell.h"

namespace pointseek::sim {

struct Launch {
  WindowId owner = 0;
  std::string address;
  std::string parameters;
  long result = 42;  // what the shell reported: above 32 when it started something
  friend bool operator==(const Launch&, const Launch&) = default;
};

class RecordingShell final : public ui::Shell {
 public:
  using Listener = std::function<void(const Launch&)>;

  using ui::Shell::open;
  long open(WindowId owner, const std::string& file, const std::string& parameters) override;

  // From now on no program opens files of `type` (".txt"; compared without regard to ASCII
  // case): the shell reports SE_ERR_NOASSOC (31) for them. Addresses with a scheme
  // ("http:") are not files and keep their program.
  void unassociate(const std::string& type);
  // What the system reports of the user's state (`fullscreen on|off`).
  int userNotificationState() override { return notificationState_; }
  void setUserNotificationState(int state) { notificationState_ = state; }

  const std::vector<Launch>& launches() const { return launches_; }
  void clear() { launches_.clear(); }
  // Told of each launch as it happens (the trace prints it as: launch "ADDRESS").
  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  std::vector<Launch> launches_;
  std::set<std::string> unassociated_;
  Listener listener_;
  int notificationState_ = ui::quns::AcceptsNotifications;
};

}  // namespace pointseek::sim
