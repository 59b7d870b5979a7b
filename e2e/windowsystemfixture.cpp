// Drives the tray program's Win32WindowSystem through the ui framework in a real Wine
// session and logs what the windows saw, so the Wine check can compare it with what the
// framework promises: creation messages, placement, styles, timers, posted messages,
// painting (the script reads the pixels), a modeless dialog built from the bar's description
// with data exchange in GBK, the dialog keys, destruction and the end of the message loop.
//
//   windowsystemfixture.exe --log PATH
//
// After "painted" the fixture waits for WM_COMMAND 77 (posted by the script once it has
// taken its screenshot), then tears everything down and logs "loop 7" and "done".
#include <windows.h>

#include <string>

#include "app/ui/dialog.h"
#include "app/ui/window.h"
#include "app/win32/win32_window_system.h"
#include "fixture_log.h"
#include "resources/resource_ids.h"

namespace {

using namespace pointseek;

using pointseek::e2e::argument;
using pointseek::e2e::logLine;

constexpr int StepTimer = 5;
constexpr uint32_t Poke = ui::wm::User + 12;
constexpr int Continue = 77;
// "搜索" in the ANSI code page 936.
const std::string SearchGbk = "\xcb\xd1\xcb\xf7";

class BarDialog final : public ui::Dialog {
 public:
  explicit BarDialog(ui::WindowSystem& ws) : Dialog(ws, res::BarDialog, "bar") {}
  std::string m_strText = SearchGbk;
  bool finalSeen = false;

 protected:
  bool onInitDialog() override {
    logLine("initdialog attached=%d", handle() != 0 ? 1 : 0);
    return Dialog::onInitDialog();
  }
  void doDataExchange(ui::DataExchange& dx) override { dx.comboText(res::SearchBox, m_strText); }
  void onCancel() override {
    logLine("cancel");
    Dialog::onCancel();
  }
  void onFinalDestroy() override {
    finalSeen = true;
    logLine("final bar handle=%d", handle() != 0 ? 1 : 0);
  }
};

class TestWindow final : public ui::Window {
 public:
  TestWindow(ui::WindowSystem& ws, BarDialog& bar) : Window(ws), bar_(bar) {}

 protected:
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;
  void onFinalDestroy() override {
    logLine("final window handle=%d bar-final-before=%d", handle() != 0 ? 1 : 0,
            bar_.finalSeen ? 1 : 0);
  }

 private:
  void step();
  void paint();

  BarDialog& bar_;
  int step_ = 0;
  int paints_ = 0;
};

bool TestWindow::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                           std::intptr_t& result) {
  switch (message) {
    case ui::wm::Create:
      logLine("create attached=%d", handle() != 0 ? 1 : 0);
      result = 0;
      return true;
    case ui::wm::Paint:
      paint();
      result = 0;
      return true;
    case ui::wm::Timer:
      if (wParam == StepTimer) step();
      result = 0;
      return true;
    case Poke:
      logLine("posted %lld %lld", static_cast<long long>(wParam), static_cast<long long>(lParam));
      result = 0;
      return true;
    case ui::wm::Command:
      if (ui::commandId(wParam) == Continue) {
        logLine("continue");
        windowSystem().setTimer(handle(), StepTimer, 100);
      }
      result = 0;
      return true;
    case ui::wm::Destroy:
      windowSystem().quit(7);
      return false;
    default:
      return false;
  }
}

void TestWindow::paint() {
  auto canvas = windowSystem().beginPaint(handle());
  canvas->rectangle({0, 0, 200, 100}, ui::Pen{{204, 204, 204}, 1}, ui::Brush{{20, 160, 60}});
  canvas->setTransparentBackground();
  canvas->selectFont({"宋体", -14});
  canvas->setTextColor({255, 255, 255});
  canvas->textUtf8({10, 10}, "搜索导航");
  canvas->textAnsi({10, 40}, SearchGbk + " GBK");
  canvas->bitmap({150, 60}, 9999);  // no such bitmap: draws nothing
  if (++paints_ == 1) logLine("painted");
}

void TestWindow::step() {
  ui::WindowSystem& ws = windowSystem();
  switch (step_++) {
    case 0: {
      const ui::WindowId box = bar_.control(res::SearchBox);
      logLine("control %d", box != 0 ? 1 : 0);
      logLine("text %s", ws.controlText(box) == SearchGbk ? "same" : ws.controlText(box).c_str());
      ws.setControlText(box, "abc " + SearchGbk);
      bar_.updateData(true);
      logLine("saved %s", bar_.m_strText == "abc " + SearchGbk ? "same" : bar_.m_strText.c_str());
      ws.setComboIndex(box, 0);
      logLine("combo %d", ws.comboIndex(box));
      bar_.showWindow(ui::Show::ShowNoActivate);
      logLine("bar visible %d", bar_.isVisible() ? 1 : 0);
      bar_.setWindowPos(ui::ZOrder::Topmost, {0, 0, 300, 28}, ui::swp::NoActivate);
      const ui::Rect r = bar_.windowRect();
      logLine("bar rect %d %d %d %d", r.left, r.top, r.right, r.bottom);
      break;
    }
    case 1: {
      // Esc in the search box: the dialog manager turns it into the cancel command.
      bar_.setForeground();
      const ui::WindowId box = bar_.control(res::SearchBox);
      HWND edit = GetWindow(reinterpret_cast<HWND>(box), GW_CHILD);
      PostMessageW(edit ? edit : reinterpret_cast<HWND>(box), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
      break;
    }
    case 2:
      logLine("bar visible %d", bar_.isVisible() ? 1 : 0);
      ws.killTimer(handle(), StepTimer);
      ws.destroyWindow(handle());
      break;
    default:
      break;
  }
}

// The application's part of the loop: dialog keys for the bar and its controls.
class BarFilter final : public ui::MessageFilter {
 public:
  BarFilter(ui::WindowSystem& ws, BarDialog& bar) : ws_(ws), bar_(bar) {}
  bool preTranslate(const ui::Message& m) override {
    for (ui::WindowId w = m.window; w != 0; w = ws_.parentOrOwner(w))
      if (w == bar_.handle()) return ws_.objectOf(w) == &bar_ && bar_.preTranslateMessage(m);
    return false;
  }

 private:
  ui::WindowSystem& ws_;
  BarDialog& bar_;
};

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = argument(argc, argv, "--log");
  if (!pointseek::e2e::openLog(logPath, "usage: windowsystemfixture --log PATH",
                               pointseek::e2e::LineEnds::System))
    return 2;

  win32::Win32WindowSystem ws(GetModuleHandleW(nullptr));
  BarDialog bar(ws);
  TestWindow window(ws, bar);

  ui::WindowSpec spec;
  spec.className = "PointSeekE2EWindow";
  spec.style = ui::ws::Popup | ui::ws::Visible;
  spec.rect = {500, 400, 700, 500};
  const ui::WindowId h = ws.createWindow(window, spec);
  logLine("window %d object %d", h != 0 ? 1 : 0, ws.objectOf(h) == &window ? 1 : 0);
  ws.setWindowPos(h, ui::ZOrder::Topmost, {500, 400, 700, 500}, ui::swp::NoActivate);
  const ui::Rect r = ws.windowRect(h);
  logLine("rect %d %d %d %d", r.left, r.top, r.right, r.bottom);
  // Style bits that leave the frame as it is, so the painted pixels stay where they are.
  HWND raw = reinterpret_cast<HWND>(h);
  ws.modifyStyle(h, 0, WS_CLIPCHILDREN, ui::swp::FrameChanged);
  ws.modifyStyleEx(h, 0, ui::wsex::ToolWindow, ui::swp::FrameChanged);
  logLine("style added %d %d", (GetWindowLongW(raw, GWL_STYLE) & WS_CLIPCHILDREN) ? 1 : 0,
          (GetWindowLongW(raw, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) ? 1 : 0);
  ws.modifyStyle(h, WS_CLIPCHILDREN, 0, 0);
  ws.modifyStyleEx(h, ui::wsex::ToolWindow, 0, ui::swp::FrameChanged);
  logLine("style removed %d %d", (GetWindowLongW(raw, GWL_STYLE) & WS_CLIPCHILDREN) ? 1 : 0,
          (GetWindowLongW(raw, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) ? 1 : 0);
  ws.postMessage(h, Poke, 3, -4);

  logLine("dialog %d", bar.create(h) ? 1 : 0);
  logLine("bar owner %d", ws.parentOrOwner(bar.handle()) == h ? 1 : 0);
  logLine("bar visible %d", bar.isVisible() ? 1 : 0);

  BarFilter filter(ws, bar);
  const int code = ws.runMessageLoop(filter);
  logLine("loop %d", code);
  logLine("handles %d %d", window.handle() != 0 ? 1 : 0, bar.handle() != 0 ? 1 : 0);
  logLine("done");
  pointseek::e2e::closeLog();
  return 0;
}
