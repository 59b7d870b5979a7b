// libFuzzer: arbitrary input, options and commands through the installed hooks on the
// simulated desktop. No crash, no out-of-bounds access, and once every button is released
// no application holds a button it saw pressed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <string>
#include <vector>

#include "sim/desktop/desktop.h"

namespace {

using namespace pointseek;
using namespace pointseek::sim;

struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool more() const { return at < size; }
  uint8_t next() { return at < size ? data[at++] : 0; }
  int32_t coordinate(int32_t limit) { return static_cast<int32_t>((next() << 8 | next()) % limit); }
  // Any 32-bit value: the option may come from any caller of InstallHook. Often a small one,
  // so that the switches among the options still take their 0 and 1, and often one near
  // either end of the range, where sums and differences of two options overflow.
  int32_t optionValue() {
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    switch (next() % 4) {
      case 0: return static_cast<int8_t>(next());
      case 1: return Min + coordinate(65536);
      case 2: return Max - coordinate(65536);
      default: {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | next();
        return static_cast<int32_t>(v);
      }
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SimDesktop d;
  const WindowId browser = d.addWindow({"browser", "Chrome_WidgetWin_1", "", 0, Rect{0, 0, 1024, 738}});
  const WindowId page =
      d.addWindow({"page", "Internet Explorer_Server", "", browser, Rect{0, 80, 1024, 738}});
  d.setForeground(browser);
  // The hooks come when the input says so: input before them is what the user was doing
  // while the program started. Removing them is left out: that happens only at exit.
  const int optionIds[] = {11, 100, 101, 102, 110, 111, 201, 202, 203, 204, 209,
                           301, 302, 303, 304, 305, 306};
  const int commands[][2] = {{1000, 0}, {1000, 1}, {1000, 103}, {1000, 5200}, {1000, 5202},
                             {1000, 5300}, {3366, 1}, {1010, 0}, {1020, 0}, {1, 0}, {1, 0}};
  const MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
  Bytes in{data, size};
  // The trace of the whole run, printed when the check fails.
  std::vector<std::string> story;
  d.setTraceSink([&story](const std::string& line) { story.push_back(line); });
  for (int steps = 0; in.more() && steps < 2000; ++steps) {
    switch (in.next() % 8) {
      case 0:
      case 1: d.move(in.coordinate(1024), in.coordinate(768)); break;
      case 2: {
        const MouseButton b = buttons[in.next() % 3];
        if (d.physicallyDown(b)) d.release(b);
        else d.press(b);
        break;
      }
      case 3: d.wheel(static_cast<int16_t>(in.next() << 8 | in.next())); break;
      case 4: d.key(in.next(), in.next() & 1, in.next() & 1); break;
      case 5: {
        const int id = optionIds[in.next() % 17];
        // A frozen pointer would only stall the story; every other value goes.
        d.option(id, id == 209 ? 0 : in.optionValue());
        break;
      }
      case 6: {
        const auto& c = commands[in.next() % 11];
        d.command(c[0], c[1], in.next() & 1);
        break;
      }
      default: {
        const uint32_t messages[] = {513, 514, 515};
        d.retrieve(page, messages[in.next() % 3], in.coordinate(1024), in.coordinate(768));
        break;
      }
    }
    d.clearTrace();
  }
  // The hooks stay installed for the final releases, as the user's hand leaves the mouse.
  d.command(1);
  for (const MouseButton b : buttons)
    if (d.physicallyDown(b)) d.release(b);
  if (!d.heldButtons().empty()) {
    for (const std::string& line : story) std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
  }
  return 0;
}
