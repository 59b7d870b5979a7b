// Whatever the user does, once every button is released again no application may be left
// holding a button it saw pressed: random input, options and commands on the desktop.
#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::IsEmpty;

class HeldButtons : public GestureTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // With `hooksGo`, the hooks also go at random points: the program removes them (Unhook)
  // or the system drops the mouse hook, and a later Hook, as the watchdog's, brings them back.
  void tellStory(bool hooksGo);
};

TEST_P(HeldButtons, NoApplicationIsLeftHoldingAButton) { tellStory(false); }

TEST_P(HeldButtons, NoApplicationIsLeftHoldingAButtonWhenTheHooksGoMidStory) { tellStory(true); }

void HeldButtons::tellStory(bool hooksGo) {
  std::mt19937 rng(GetParam());
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int optionIds[] = {11, 100, 101, 102, 110, 111, 201, 202, 203, 204, 209,
                           301, 302, 303, 304, 305, 306};
  const MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
  const WindowId ie = d.addWindow({"ie", "IEFrame", "", 0, Rect{0, 0, 512, 768}});
  const WindowId view = d.addWindow({"view", "Internet Explorer_Server", "", ie, Rect{0, 60, 512, 768}});
  for (const int id : {304, 305, 302, 303, 301, 306}) d.option(id, 1);
  d.option(201, 52);
  d.option(202, 12);
  d.option(110, 20);
  d.option(111, 100);

  std::ostringstream story;  // what happened, for the failure message
  bool dropped = false;  // the system dropped the mouse hook and no Hook came since
  // Right after the hooks go or come back, an application holds only what the user holds:
  // nothing the library pressed for it is left to the releases of a gesture now over.
  auto expectOnlyTheUsersButtonsHeld = [&] {
    for (const HeldButton& h : d.heldButtons())
      EXPECT_TRUE(d.physicallyDown(h.button))
          << d.label(h.window) << " holds " << buttonName(h.button) << " after\n" << story.str();
  };
  for (int step = 0; step < 400; ++step) {
    const int what = pick(hooksGo ? 22 : 20);
    if (what < 8) {
      // Mostly small moves, so drags, clicks and tolerances all happen.
      const Point p = d.pointer();
      const bool jump = pick(8) == 0;
      const int32_t x = jump ? pick(1024) : p.x + pick(41) - 20;
      const int32_t y = jump ? pick(768) : p.y + pick(41) - 20;
      d.move(x, y);
      story << "move " << x << ' ' << y << '\n';
    } else if (what < 14) {
      const MouseButton b = buttons[pick(3)];
      if (d.physicallyDown(b)) d.release(b);
      else d.press(b);
      story << (d.physicallyDown(b) ? "press " : "release ") << buttonName(b) << '\n';
    } else if (what == 14) {
      const int32_t delta = pick(2) ? 120 : -120;
      d.wheel(delta);
      story << "wheel " << delta << '\n';
    } else if (what == 15) {
      const uint32_t vks[] = {13, 27, 16, 'A', 'K', '5', 32, 8};
      const uint32_t vk = vks[pick(8)];
      d.key(vk, false);
      d.key(vk, true);
      story << "key " << vk << '\n';
    } else if (what == 16) {
      const int id = optionIds[pick(17)];
      const int value = id == 209 ? 0 : pick(3) == 0 ? 0 : 1;  // a frozen pointer would stall the story
      d.option(id, value);
      story << "option " << id << ' ' << value << '\n';
    } else if (what == 17) {
      const int subs[][2] = {{1000, 0}, {1000, 1}, {1000, 103}, {1000, 5202}, {1000, 5300},
                             {3366, 1}, {1010, 0}, {1020, 0}, {1, 0}};
      const auto& c = subs[pick(9)];
      d.command(c[0], c[1]);
      story << "command " << c[0] << ' ' << c[1] << '\n';
      if (c[0] == 1 && hooksGo) {
        dropped = false;
        expectOnlyTheUsersButtonsHeld();
      }
    } else if (what == 20) {
      d.command(0);
      story << "command 0 0\n";
      expectOnlyTheUsersButtonsHeld();
    } else if (what == 21) {
      if (d.removeHook(d.trayLocal().mouseHook)) dropped = true;
      story << "system drops the mouse hook\n";
    } else {
      const uint32_t msgs[] = {513, 514, 515};
      d.retrieve(view, msgs[pick(3)], pick(500), pick(700));
      story << "retrieve\n";
    }
  }
  for (const MouseButton b : buttons) {
    if (d.physicallyDown(b)) {
      d.release(b);
      story << "release " << buttonName(b) << '\n';
    }
  }
  if (dropped) {
    d.command(1);  // the watchdog notices the input the hooks missed
    story << "command 1 0\n";
    expectOnlyTheUsersButtonsHeld();
  }
  std::vector<std::string> held;
  std::string tail;
  for (const HeldButton& h : d.heldButtons()) {
    held.push_back(d.label(h.window) + " holds " + buttonName(h.button));
    // The trace from the press it kept shows how it was left holding the button.
    const std::string press = "deliver " + d.label(h.window) + " press " + buttonName(h.button);
    const auto& trace = d.trace();
    for (std::size_t i = trace.size(); i-- > 0;) {
      if (trace[i].rfind(press, 0) != 0) continue;
      for (std::size_t j = i > 10 ? i - 10 : 0; j < trace.size() && j < i + 60; ++j)
        tail += trace[j] + '\n';
      break;
    }
  }
  EXPECT_THAT(held, IsEmpty()) << tail;
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeldButtons, ::testing::Range(1u, 301u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace pointseek::sim::testing
