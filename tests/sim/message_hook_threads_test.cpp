// The frame's choice of the threads that get the message hook: every window of every
// browser kind names its thread, programs that are no browsers never do, each thread is
// asked for once, and the table the frame keeps follows the library's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/desktop/message_hook_threads.h"
#include "app/desktop/program_cache.h"
#include "hooklib/protocol.h"
#include "sim/host/program_ports.h"
#include "sim/host/sim_processes.h"
#include "sim/host/simulation.h"
#include "tests/sim/counting_processes.h"

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MessageHookThreads : public ::testing::Test {
 protected:
  void SetUp() override { d.command(protocol::cmd::Hook); }
    size_t messageHooks() const { return d.hookChain(HookKind::Message).size(); }
  bool libraryHas(uint32_t thread) {
    const ThreadHooks& t = d.trayLocal().threadHooks;
    for (int i = 0; i < t.count; ++i)
      if (t.entries[i].thread == thread) return true;
    return false;
  }

  Simulation sim;
  SimDesktop& d = sim.desktop();
  SimProcesses sysProcesses{d};
  CountingProcesses processes{sysProcesses};
  desktop::ProgramCache cache{processes};
  SimOtherWindows windows{d};
  std::vector<uint32_t> sent;
  bool refuse = false;
  desktop::MessageHookThreads room{windows, processes, cache, [this](ui::Processes::ThreadId t) {
                                     sent.push_back(t);
                                     return !refuse && d.command(protocol::cmd::HookThread, static_cast<int>(t)) ==
                                                           protocol::Done;
                                   }};
};

TEST_F(MessageHookThreads, EveryWindowOfEveryBrowserHooksItsThreadOnce) {
  int n = 0;
  for (const BrowserKind kind : allBrowserKinds()) {
    const std::string label = "b" + std::to_string(n++);
    FakeBrowser* b = sim.fakeBrowsers().open(BrowserSpec{label, kind});
    ASSERT_NE(b, nullptr);
    sent.clear();
    for (const std::string& l : browserLabels(kind, label)) {
      const WindowId w = d.window(l);
      room.seen(w);
      EXPECT_TRUE(room.hooked(d.threadOf(w))) << l;
    }
    std::set<uint32_t> threads{SimDesktop::threadId(b->process()), SimDesktop::threadId(b->tabProcess())};
    EXPECT_EQ(std::set<uint32_t>(sent.begin(), sent.end()), threads) << label;
    EXPECT_EQ(sent.size(), threads.size()) << label << ": once per thread";
  }
  EXPECT_EQ(messageHooks(), static_cast<size_t>(allBrowserKinds().size() + 1)) << "IE's tab thread too";
}

TEST_F(MessageHookThreads, ProgramsThatAreNoBrowsersNeverGetIt) {
  ASSERT_NE(sim.fakeBrowsers().open(BrowserSpec{"code", BrowserKind::Chromium, {}, "about:blank", "Code.exe"}), nullptr);
  ASSERT_NE(sim.fakeBrowsers().open(BrowserSpec{"mail", BrowserKind::Firefox, {}, "about:blank", "thunderbird.exe"}),
            nullptr);
  const WindowId notepad = d.addWindow({"notepad", "Notepad", "notes - Notepad", 0, Rect{0, 0, 500, 500}});
  d.addWindow({"notepad.edit", "Edit", "", notepad, Rect{0, 40, 500, 500}});
  d.addWindow({"chat", "Chrome_WidgetWin_1", "", 0, Rect{0, 0, 500, 500}, -1, "Slack.exe"});
  for (const char* l : {"code", "code.page", "mail", "notepad", "notepad.edit", "chat", "main"}) {
    room.seen(d.window(l));
    room.seen(d.window(l));
  }
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_EQ(messageHooks(), 0u);
  EXPECT_EQ(processes.asked, 5) << "one program lookup per process";
}

TEST_F(MessageHookThreads, AHookedThreadIsNotLookedUpAgainAndTheClassesAloneNeedNoLookup) {
  FakeBrowser* chrome = sim.fakeBrowsers().open(BrowserSpec{"chrome", BrowserKind::Chrome});
  room.seen(chrome->pageWindow());
  EXPECT_EQ(processes.asked, 1);
  for (int i = 0; i < 3; ++i) room.seen(chrome->mainWindow());
  EXPECT_EQ(processes.asked, 1);
  EXPECT_EQ(sent.size(), 1u);
  // Internet Explorer's page, in the tab process, is told by its class; its frame too.
  FakeBrowser* ie = sim.fakeBrowsers().open(BrowserSpec{"ie", BrowserKind::Ie});
  room.seen(d.window("ie.docview"));  // "Shell DocObject View": told by its top-level IEFrame
  room.seen(ie->mainWindow());
  EXPECT_EQ(processes.asked, 1);
  EXPECT_THAT(sent, ElementsAre(d.threadOf(chrome->pageWindow()), d.threadOf(ie->pageWindow()),
                                d.threadOf(ie->mainWindow())));
}

TEST_F(MessageHookThreads, ARefusedThreadIsAskedForAgainAndUnhookForgetsThemAll) {
  FakeBrowser* chrome = sim.fakeBrowsers().open(BrowserSpec{"chrome", BrowserKind::Chrome});
  refuse = true;
  room.seen(chrome->mainWindow());
  EXPECT_FALSE(room.hooked(d.threadOf(chrome->mainWindow())));
  refuse = false;
  room.seen(chrome->mainWindow());
  EXPECT_TRUE(room.hooked(d.threadOf(chrome->mainWindow())));
  EXPECT_EQ(sent.size(), 2u);
  d.command(protocol::cmd::Unhook);
  room.forget();
  d.command(protocol::cmd::Hook);
  EXPECT_EQ(messageHooks(), 0u);
  room.seen(chrome->pageWindow());
  EXPECT_EQ(sent.size(), 3u);
  EXPECT_EQ(messageHooks(), 1u);
}

TEST_F(MessageHookThreads, WhenTheTableIsFullTheOldestGivesWayOnBothSides) {
  constexpr int Cap = protocol::HookedThreadCapacity;
  std::vector<WindowId> tops;
  for (int i = 0; i <= Cap; ++i)
    tops.push_back(d.addWindow({"c" + std::to_string(i), "Chrome_WidgetWin_1", "", 0, Rect{0, 0, 10, 10}, -1,
                                "chrome.exe"}));
  for (int i = 0; i <= Cap; ++i) room.seen(tops[static_cast<size_t>(i)]);
  const auto bothHave = [&](WindowId w) {
    const bool lib = libraryHas(d.threadOf(w));
    EXPECT_EQ(room.hooked(d.threadOf(w)), lib) << d.label(w) << ": the two tables differ";
    return lib;
  };
  EXPECT_FALSE(bothHave(tops[0]));
  EXPECT_TRUE(bothHave(tops[1]));
  EXPECT_TRUE(bothHave(tops[Cap]));
  EXPECT_EQ(messageHooks(), static_cast<size_t>(Cap));
  // Seen again, the dropped one is asked for again, and the next oldest gives way.
  sent.clear();
  room.seen(tops[0]);
  EXPECT_THAT(sent, ElementsAre(d.threadOf(tops[0])));
  EXPECT_TRUE(bothHave(tops[0]));
  EXPECT_FALSE(bothHave(tops[1]));
  EXPECT_TRUE(bothHave(tops[2]));
}

}  // namespace
}  // namespace pointseek::sim
