#include "app/shell/excluded_programs_dialog.h"

#include <algorithm>

#include "app/desktop/stand_aside.h"
#include "app/ui/message_map.h"
#include "resources/resource_ids.h"

namespace pointseek {

CExcludedProgramsDlg::CExcludedProgramsDlg(ui::WindowSystem& ws, std::vector<std::string> names)
    : Dialog(ws, res::ExcludedProgramsDialog, "excludedprograms"), m_arrNames(std::move(names)) {}

bool CExcludedProgramsDlg::onInitDialog() {
  windowSystem().setListItems(control(res::ExcludedList), m_arrNames);
  return true;
}

void CExcludedProgramsDlg::onOK() {
  m_arrNames = windowSystem().listItems(control(res::ExcludedList));
  Dialog::onOK();
}

bool CExcludedProgramsDlg::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                                     std::intptr_t& result) {
  constexpr int Clicked = 0;  // BN_CLICKED
  if (message == ui::wm::Command && ((wParam >> 16) & 0xFFFF) == Clicked) {
    const int id = ui::commandId(wParam);
    if (id == res::ExcludedAdd || id == res::ExcludedDelete) {
      id == res::ExcludedAdd ? OnAdd() : OnDelete();
      result = 0;
      return true;
    }
  }
  return Dialog::onMessage(message, wParam, lParam, result);
}

void CExcludedProgramsDlg::OnAdd() {
  ui::WindowSystem& ws = windowSystem();
  const ui::WindowId box = control(res::ExcludedName);
  // A name holds no separator: "a.exe;b.exe" typed at once adds both.
  const std::vector<std::string> typed = desktop::programNames(ws.controlText(box));
  std::vector<std::string> items = ws.listItems(control(res::ExcludedList));
  for (const std::string& name : typed)
    if (!desktop::listNames(JoinProgramNames(items), name)) items.push_back(name);
  ws.setListItems(control(res::ExcludedList), items);
  ws.setControlText(box, {});
}

void CExcludedProgramsDlg::OnDelete() {
  ui::WindowSystem& ws = windowSystem();
  const ui::WindowId list = control(res::ExcludedList);
  const int at = ws.listSelection(list);
  std::vector<std::string> items = ws.listItems(list);
  if (at < 0 || static_cast<size_t>(at) >= items.size()) return;
  items.erase(items.begin() + at);
  ws.setListItems(list, items);
}

std::string JoinProgramNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ";") + n;
  return out;
}

}  // namespace pointseek
