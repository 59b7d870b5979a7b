// Each simulated program runs on a thread of its own, so that its message loop, modal boxes
// and menus keep their call stacks; but only one thread runs at any moment. The turn passes
// explicitly between the scenario and the programs, which keeps a replay deterministic.
#pragma once

#include <condition_variable>
#include <mutex>

namespace pointseek::sim {

class Baton {
 public:
  static constexpr int Scenario = 0;  // programs are 1, 2, ...

  void pass(int to) {
    {
      std::lock_guard<std::mutex> lock(m_);
      turn_ = to;
    }
    cv_.notify_all();
  }
  void await(int who) {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [&] { return turn_ == who; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  int turn_ = Scenario;
};

}  // namespace pointseek::sim
