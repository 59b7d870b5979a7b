// The dialog of the programs PointSeek leaves alone: their names in a list, a box for a new
// name with 添加, and 删除 for the selected one. OK gives the list back; Cancel leaves it.
#pragma once

#include <string>
#include <vector>

#include "app/ui/dialog.h"

namespace pointseek {

class CExcludedProgramsDlg : public ui::Dialog {
 public:
  // `names`: GBK bytes, as the setting holds them.
  CExcludedProgramsDlg(ui::WindowSystem& ws, std::vector<std::string> names);
  // After OK: the names as the list held them then.
  const std::vector<std::string>& names() const { return m_arrNames; }

 protected:
  bool onInitDialog() override;
  void onOK() override;
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam, std::intptr_t& result) override;

 private:
  void OnAdd();
  void OnDelete();
  std::vector<std::string> m_arrNames;
};

// The setting's text for the names: joined by ";".
std::string JoinProgramNames(const std::vector<std::string>& names);

}  // namespace pointseek
