// The foreground changes told from the system's foreground event and from the focus events
// with a look at the window in front, on a system that sends both and on one that sends
// only focus events.
#include "app/ui/foreground_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pointseek::ui {
namespace {

// One event: 'F' the foreground event naming WINDOW, 'f' a focus event with WINDOW in front.
struct Event {
  char kind;
  WindowId window;
};

struct Case {
  const char* name;
  std::vector<Event> events;
  std::vector<WindowId> told;
};

TEST(ForegroundChangesTest, EachWindowIsToldOnceAsItComesInFront) {
  const Case cases[] = {
      // Windows: each activation sends the foreground event, then moves the focus.
      {"both events", {{'F', 1}, {'f', 1}, {'f', 1}, {'F', 2}, {'f', 2}}, {1, 2}},
      // Wine 8: no foreground event reaches another program.
      {"focus events alone", {{'f', 1}, {'f', 1}, {'f', 2}, {'f', 2}, {'f', 1}}, {1, 2, 1}},
      // The focus moving inside the window in front changes nothing.
      {"focus inside one window", {{'f', 3}, {'f', 3}, {'f', 3}}, {3}},
      // No window in front (between two activations): nothing to tell.
      {"no window in front", {{'f', 0}, {'f', 4}, {'f', 0}, {'f', 4}}, {4}},
      // The system's event is told even for the window told last: the system says it came
      // in front again.
      {"foreground event again", {{'f', 5}, {'F', 5}}, {5, 5}},
      // A focus event that came first and the foreground event after it: told by the first.
      {"focus before the foreground event", {{'f', 6}, {'F', 6}, {'f', 6}}, {6, 6}},
  };
  for (const Case& c : cases) {
    std::vector<WindowId> told;
    ForegroundChanges changes([&](WindowId w) { told.push_back(w); });
    for (const Event& e : c.events) {
      if (e.kind == 'F') changes.foregroundEvent(e.window);
      else changes.focusEvent(e.window);
    }
    EXPECT_EQ(told, c.told) << c.name;
  }
}

}  // namespace
}  // namespace pointseek::ui
