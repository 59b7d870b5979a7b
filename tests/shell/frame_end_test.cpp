// The frame may end while one of its modal loops runs (a second tray menu's exit, a close
// from another program, the end of the session, a posted exit command): the program then
// ends as it always does, settings saved once, hooks and tray icon gone, and nothing of it
// is touched after its window has gone.
#include <gmock/gmock.h>

#include <set>

#include "app/ui/frame.h"
#include "app/ui/application.h"
#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;

struct EndCase {
  const char* name;
  const char* steps;  // after the program has started
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class FrameEnd : public TrayProgram, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FrameEnd, InsideAModalLoopTheProgramStillEndsCleanly) {
  // The program's window labels are known to a scenario from its `start` on.
  play(std::string("start\nwait 500\n") + GetParam().steps);
  // The settings are written once, as a plain exit writes them.
  const std::vector<std::string> saved = lines("registry set ");
  EXPECT_EQ(saved.size(), 26u);
  EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()).size(), saved.size());
  EXPECT_THAT(lines("hook 0 "), ElementsAre("hook 0 0 0"));
  EXPECT_EQ(trace().back(), "exit");
  EXPECT_THAT(std::vector<std::string>(trace().begin() + static_cast<std::ptrdiff_t>(indexOf("hook 0 0 0")), trace().end()),
              ::testing::Not(::testing::Contains(::testing::StartsWith("hook 10 "))))
      << "nothing is pushed once the hooks are removed";
  EXPECT_THAT(lines("tray remove"), ElementsAre("tray remove 128"));
  EXPECT_THAT(lines("exit"), ElementsAre("exit"));
  EXPECT_LT(indexOf("tray remove 128"), indexOf("exit"));
  EXPECT_TRUE(sim.trayIcons().empty());
  EXPECT_EQ(sim.program(), nullptr);
  EXPECT_THAT(lines("#"), ::testing::IsEmpty()) << "nothing was lost or left open";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FrameEnd,
    ::testing::Values(EndCase{"SecondMenuExits", "tray right\ntray right\nmenu 57665\n"},
                      EndCase{"CloseDuringTheMenu", "tray right\npost frame 16 0 0\n"},
                      EndCase{"ExitPostedDuringTheMenu", "tray right\npost frame 273 57665 0\n"},
                      EndCase{"SessionEndsDuringTheMenu", "tray right\nendsession\n"},
                      EndCase{"CloseDuringTheAboutBox", "tray right\nmenu 57664\npost frame 16 0 0\n"},
                      EndCase{"SessionEndsDuringTheAboutBox", "tray right\nmenu 57664\nendsession\n"},
                      // A settings dialog's command goes on after its loop: it must not reach
                      // the popups, which went with the window, nor push after the unhooking.
                      EndCase{"CloseDuringTheRightButtonSettings", "tray right\nmenu 32780\npost frame 16 0 0\n"},
                      EndCase{"SessionEndsDuringTheNavigationBrowserSettings",
                              "tray right\nmenu 32791\nendsession\n"},
                      EndCase{"CloseDuringTheNavigationBrowserSettings",
                              "tray right\nmenu 32791\nchoose 1004 1\npost frame 16 0 0\n"},
                      EndCase{"ExitPostedDuringTheSmartBrowserSettings",
                              "tray right\nmenu 32793\npost frame 273 57665 0\n"},
                      EndCase{"SessionEndsDuringTheSearchBarSettings", "tray right\nmenu 32794\nendsession\n"},
                      EndCase{"PlainExit", "tray right\nmenu 57665\n"}),
    [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

// A window that opens a message box, and reads itself once the box's loop has returned:
// the loop must end when the window goes, and the object must still be there to read.
class BoxFrame : public ui::FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  bool after = false;

 protected:
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam, std::intptr_t& result) override {
    if (message == ui::wm::User) {
      windowSystem().messageBox(handle(), "text", "title", ui::MbOk);
      after = true;
      postMessage(ui::wm::Null, 0, 0);  // a window that has gone posts nothing
      result = 0;
      return true;
    }
    return FrameWindow::onMessage(message, wParam, lParam, result);
  }
};

class BoxApp : public ui::Application {
 public:
  explicit BoxApp(ui::WindowSystem& ws) : Application(ws), frame(ws, *this) {}
  bool initInstance() override {
    setMainWindow(&frame);
    ui::WindowSpec spec;
    spec.className = "BoxFrame";
    spec.role = "boxframe";
    spec.rect = {0, 0, 100, 100};
    if (!frame.loadFrame(spec, nullptr)) return false;
    frame.postMessage(ui::wm::User, 0, 0);
    return true;
  }
  BoxFrame frame;
};

TEST_F(TrayProgram, AMessageBoxEndsWithItsOwnerAndItsCallerRunsOnSafely) {
  bool after = false;
  sim.start([&after](ui::Platform& p) {
    BoxApp app(p.windows);
    const int code = app.run();
    after = app.frame.after;
    return code;
  });
  ASSERT_TRUE(has("messagebox \"title\" \"text\""));
  const WindowId w = sim.desktop().window("boxframe");
  ASSERT_NE(w, 0u);
  sim.desktop().queueOf(w)->posted(w, ui::wm::Close, 0, 0);
  sim.settle();
  EXPECT_TRUE(after);
  EXPECT_EQ(sim.program(), nullptr) << "the program ended";
  EXPECT_THAT(lines("# "), ::testing::IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim::testing
