// The message hook follows the browsers: the program installs it in a browser's thread when
// one of its windows comes to the front or under the pointer, in time for the click there,
// and keeps it through the watchdog's installing again; no other program gets it.
#include <gmock/gmock.h>

#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BrowserThreads : public TrayProgram {
 protected:
  std::string hookLine(const char* label) {
    return "hook 1060 " + std::to_string(sim.desktop().threadOf(sim.desktop().window(label))) + " 0";
  }
  // Scenario lines: a left selection from x, 40 pixels long, then a middle click.
  static std::string selectAndMiddleClick(int x) {
    return "move " + std::to_string(x) + " 200\npress left\nmove " + std::to_string(x + 40) +
           " 200\nrelease left\nwait 300\nmove 500 400\npress middle\nrelease middle\nwait 100\n";
  }
  static constexpr const char* Desktop =
      "window taskbar Shell_TrayWnd rect=0,738,1024,768\n"
      "browser back chrome rect=0,0,512,738 address=\"http://start.test/\"\n"
      "pagetext back \"hello world pointseek\"\n"
      "browser front chrome rect=512,0,1024,738 address=\"http://start.test/\"\n";
};

TEST_F(BrowserThreads, TheBrowserInFrontAtTheStartAndOneUnderThePointerLaterEachGetItBeforeTheirClick) {
  play(std::string(Desktop) + "start\nwait 500\nwait 6000\n");
  EXPECT_THAT(lines("hook 1060"), ElementsAre(hookLine("front"))) << "the one in front, at the first Hook";
  EXPECT_EQ(indexOf(hookLine("front")), indexOf("hook 1 0 0") + 1);
  clearTrace();
  play("move 60 200\npress left\nrelease left\n");  // a click in the page behind
  ASSERT_TRUE(has(hookLine("back")));
  EXPECT_LT(indexOf(hookLine("back")), indexOf("pass press left 60 200"));
  EXPECT_TRUE(has("event 6001 back.page")) << "the click was seen in the page's thread";
  clearTrace();
  play("move 600 200\nmove 70 200\nwait 200\nmove 80 200\n");
  EXPECT_THAT(lines("hook 1060"), IsEmpty()) << "each thread once";
}

TEST_F(BrowserThreads, TheWatchdogsInstallingAgainKeepsTheBrowsersPageSelection) {
  play("hooktimeout 40\nwindow taskbar Shell_TrayWnd rect=0,738,1024,768\n"
       "browser chrome chrome address=\"http://start.test/\"\npagetext chrome \"hello world pointseek\"\n"
       "start\nwait 500\nwait 6600\n"
       "move 5 200\npress right\nmove 30 200\nmove 125 200\nrelease right\nwait 4000\n");
  ASSERT_TRUE(has("hook removed mouse"));
  ASSERT_EQ(lines("hook 1 0 0").size(), 3u) << "start, timer 9999 and the watchdog";
  EXPECT_EQ(sim.desktop().hookChain(HookKind::Message).size(), 1u);
  clearTrace();
  play(selectAndMiddleClick(60));
  EXPECT_THAT(lines("hook 1060"), IsEmpty()) << "the library installed it again itself";
  EXPECT_TRUE(has("launch \"https://www.baidu.com/s?ie=utf-8&wd=world\""));
}

TEST_F(BrowserThreads, AnEditorOnChromiumNeverGetsItAndItsSelectionDoesNothing) {
  play("window taskbar Shell_TrayWnd rect=0,738,1024,768\nclipboard text \"mine\"\n"
       "browser code chromium address=\"file:///notes.txt\" program=Code.exe\n"
       "pagetext code \"hello world pointseek\"\nstart\nwait 500\nwait 6000\n" +
       selectAndMiddleClick(60) + "foreground code\nmove 300 300\n");  // in front and under the pointer
  EXPECT_THAT(lines("hook 1060"), IsEmpty());
  EXPECT_THAT(sim.desktop().hookChain(HookKind::Message), IsEmpty());
  EXPECT_THAT(lines("launch"), IsEmpty());
  EXPECT_THAT(lines("clipboard empty"), IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim::testing
