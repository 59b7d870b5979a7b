#include "sim/replay.h"

namespace pointseek::sim {
namespace {

struct Player {
  SimDesktop& d;

  void operator()(const step::Screen& s) { d.setScreen(s.width, s.height); }
  void operator()(const step::Window& s) {
    WindowSpec spec;
    spec.label = s.label;
    spec.className = s.className;
    spec.title = s.title;
    spec.parent = s.parent.empty() ? 0 : d.window(s.parent);
    spec.rect = s.rect;
    if (d.addWindow(spec) == 0) d.note("window " + s.label + " not added");
  }
  void operator()(const step::Foreground& s) { d.setForeground(d.window(s.label)); }
  void operator()(const step::Command& s) { d.command(s.type, s.a, s.b); }
  void operator()(const step::Move& s) { d.move(s.x, s.y); }
  void operator()(const step::Button& s) { s.up ? d.release(s.button) : d.press(s.button); }
  void operator()(const step::Wheel& s) { d.wheel(s.delta); }
  void operator()(const step::Key& s) { d.key(s.vk, s.up, s.sys); }
  void operator()(const step::Retrieve& s) { d.retrieve(d.window(s.label), s.message, s.x, s.y); }
  void operator()(const step::Wait& s) { d.wait(s.ms); }
};

}  // namespace

void replay(SimDesktop& desk, const Step& s) { std::visit(Player{desk}, s.action); }

void replay(SimDesktop& desk, const std::vector<Step>& steps) {
  for (const Step& s : steps) replay(desk, s);
}

}  // namespace pointseek::sim
