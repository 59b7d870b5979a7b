// The benchmark's X side: sends pointer input through the XTest extension, as xdotool does,
// and stamps each event with the system clock (microseconds since 1970) right after the X
// server has taken it, so that a Windows program under Wine can tell how long the event took
// to reach it.
//
//   xsend moves LOG X Y COUNT GAP_US   COUNT moves, each to its own point from (X, Y) on,
//                                      GAP_US apart (0: a burst); a left click after every
//                                      25th move. Lines "move X Y US", "down X Y US", "up X Y US"
//   xsend drag LOG X1 X2 Y             a right drag from X1 to X2 at height Y; "release US"
//                                      when the right button has come up
//
// Built by bench/wine/run.sh against the system's X libraries; their few entry points are
// declared here.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" {
struct XDisplay;
XDisplay* XOpenDisplay(const char*);
int XCloseDisplay(XDisplay*);
int XSync(XDisplay*, int discard);
int XTestFakeMotionEvent(XDisplay*, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(XDisplay*, unsigned int button, int isPress, unsigned long delay);
}

namespace {

long long nowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

XDisplay* g_display = nullptr;
FILE* g_log = nullptr;

// Stamped as it is sent; XSync waits until the server has taken it.
void moveTo(int x, int y) {
  const long long sent = nowUs();
  XTestFakeMotionEvent(g_display, -1, x, y, 0);
  XSync(g_display, 0);
  std::fprintf(g_log, "move %d %d %lld\n", x, y, sent);
}
void button(unsigned int which, bool press, const char* name, int x, int y) {
  const long long sent = nowUs();
  XTestFakeButtonEvent(g_display, which, press ? 1 : 0, 0);
  XSync(g_display, 0);
  if (name) std::fprintf(g_log, "%s %d %d %lld\n", name, x, y, sent);
}

int moves(int x0, int y0, int count, int gapUs) {
  for (int i = 0; i < count; ++i) {
    const int x = x0 + (i % 200) * 2, y = y0 + (i / 200) * 2;
    moveTo(x, y);
    if (gapUs > 0) usleep(static_cast<useconds_t>(gapUs));
    if (i % 25 == 24) {
      button(1, true, "down", x, y);
      usleep(20000);
      button(1, false, "up", x, y);
      usleep(20000);
    }
  }
  return 0;
}

int drag(int x1, int x2, int y) {
  XTestFakeMotionEvent(g_display, -1, x1, y, 0);
  XSync(g_display, 0);
  usleep(200000);
  button(3, true, nullptr, x1, y);
  usleep(100000);
  for (int x = x1; x < x2;) {
    x = x + 20 < x2 ? x + 20 : x2;
    XTestFakeMotionEvent(g_display, -1, x, y, 0);
    XSync(g_display, 0);
    usleep(40000);
  }
  usleep(200000);
  const long long sent = nowUs();
  XTestFakeButtonEvent(g_display, 3, 0, 0);
  XSync(g_display, 0);
  std::fprintf(g_log, "release %lld\n", sent);
  return 0;
}

int usage() {
  std::fputs("usage: xsend moves LOG X Y COUNT GAP_US | xsend drag LOG X1 X2 Y\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string job = argv[1];
  g_display = XOpenDisplay(nullptr);
  if (g_display == nullptr) {
    std::fputs("xsend: cannot open the display\n", stderr);
    return 1;
  }
  g_log = std::fopen(argv[2], "a");
  if (g_log == nullptr) return 1;
  int status;
  if (job == "moves" && argc == 7)
    status = moves(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  else if (job == "drag" && argc == 6)
    status = drag(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  else
    status = usage();
  std::fclose(g_log);
  XCloseDisplay(g_display);
  return status;
}
