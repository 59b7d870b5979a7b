// SimWindowSystem: message boxes and popup menus, each with the modal loop that waits for
// the user's answer.
#include "sim/host/window_system.h"

#include "sim/desktop/gbk.h"
#include "sim/desktop/trace_text.h"
#include "sim/host/simulation.h"

namespace pointseek::sim {

int SimWindowSystem::messageBox(WindowId owner, std::string_view text, std::string_view title, uint32_t style) {
  desk_.record("messagebox " + quoteUtf8(title) + " " + quoteUtf8(text));
  // While it is open the box is a window of the desktop, as FindWindow would see it.
  const int32_t w = 300, h = 120;
  const int32_t left = (desk_.screenWidth() - w) / 2, top = (desk_.screenHeight() - h) / 2;
  const WindowId box = addRecord("messagebox", "#32770", utf8ToGbk(title).value_or(std::string(title)), 0, owner,
                                 Rect{left, top, left + w, top + h}, true, Record{});
  OpenModal m;
  m.kind = OpenModal::Kind::MessageBox;
  m.program = &program_;
  m.window = box;
  m.style = style;
  // The box goes with its owner, and its loop with it.
  runModal(m, nullptr, [this, box] { return !isOurs(box); });
  destroyWindow(box);
  return m.closed ? m.result : 0;
}

void SimWindowSystem::trackPopupMenu(int menuId, ui::Point, uint32_t, WindowId owner,
                                     std::span<const ui::MenuItemDesc> relabel) {
  if (sim_.resources().menu(menuId) == nullptr) {
    desk_.note("menu " + std::to_string(menuId) + " has no description");
    return;
  }
  std::string line = "menu open " + std::to_string(menuId);
  for (const ui::MenuItemDesc& r : relabel) line += " " + std::to_string(r.command) + " " + quoteUtf8(r.label);
  desk_.record(line);
  OpenModal m;
  m.kind = OpenModal::Kind::Menu;
  m.program = &program_;
  m.id = menuId;
  m.window = owner;
  // A menu whose owner goes is cancelled.
  runModal(m, nullptr, [this, owner] { return owner != 0 && !isOurs(owner); });
  // As on Windows, the choice is posted: it reaches the owner after the menu has closed.
  if (m.command && isOurs(owner)) postMessage(owner, ui::wm::Command, *m.command, 0);
}

}  // namespace pointseek::sim
