// State of the whole tray program, one instance per running copy, never saved.
#pragma once

#include <cstdint>

#include "app/shell/settings.h"
#include "app/ui/geometry.h"

namespace pointseek {

class CSearchButtonTip;
class CSearchNavBar;

struct ProcessState {
  Settings settings;
  CSearchButtonTip* pSearchButtonTip = nullptr;
  CSearchNavBar* pSearchNavBar = nullptr;
  int32_t bSettingsDialogOpen = 0;
  ui::WindowId g_hRightPressWindow = 0;
  int32_t g_nCornerSide = 0;
  int32_t g_bClipCleared = 0;
  ui::WindowId g_hPageBrowser = 0;
  int32_t g_nBrowserKind = 0;
  int32_t g_bPlainSmartCursors = 0;
};

}  // namespace pointseek
