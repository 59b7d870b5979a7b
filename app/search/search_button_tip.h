// The search-button tip: a tiny borderless window over the start button that marks the
// start corner, showing "搜索导航" or the current provider. A click on it opens the start menu.
#pragma once

#include <cstdint>

#include "app/gestures/popup_roles.h"
#include "app/ui/dialog.h"
#include "app/ui/platform.h"

namespace pointseek {

// Provider 0's navigation portal, as the tip names it.
inline constexpr const char* PortalName = "bdnavi";

class CSearchButtonTip : public ui::Dialog, public CornerTip {
 public:
  explicit CSearchButtonTip(ui::Platform& platform);

  // The corner navigation's role.
  bool isShown() const override { return m_bShown == 1; }
  void hide() override { showWindow(ui::Show::Hide); }
  void place() override { PlaceTip(); }
  void placeIn(int32_t corner) override {
    m_nCorner = corner;
    PlaceTip();
  }

  // Shows the tip in its corner, unless a window that reaches the bottom of the screen
  // (a full-screen one) is in front; then hides it.
  void PlaceTip();

  int32_t m_cxTip = 0;
  int32_t m_cyTip = 0;
  int32_t m_nProvider = 0;
  int32_t m_nCorner = 0;
  int32_t m_bShown = 0;
  int32_t m_bShowCompany = 0;
  int32_t m_cxScreen = 0;
  int32_t m_cyScreen = 0;

  bool preTranslateMessage(const ui::Message& m) override;

 protected:
  bool onInitDialog() override;
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;

 private:
  void paint(ui::Canvas& c);
  ui::Platform& platform_;
};

}  // namespace pointseek
