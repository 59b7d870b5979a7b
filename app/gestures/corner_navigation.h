// The corner navigation: resting the pointer on the search-button tip at the start corner
// opens the search navigation browser (the frame, under the bar); typed keys and Enter
// search from the bar, and a search or a click on the bar's buttons closes it again.
#pragma once

#include <cstdint>

#include "app/desktop/decision_log.h"
#include "app/desktop/screen_extent.h"
#include "app/gestures/frame_services.h"
#include "app/gestures/popup_roles.h"
#include "app/shell/settings.h"
#include "app/ui/ports.h"

namespace pointseek {

class CornerNavigation {
 public:
  // `cornerSide`: g_nCornerSide; `settingsDialogOpen`: bSettingsDialogOpen, read at each use,
  // as is the corner delay in `settings`.
  CornerNavigation(ui::Desktop& desktop, ui::Input& input, CornerBar& bar, CornerTip& tip, NavigationPane& pane,
                   TimerService& timers, HookCommands& hooks, const Settings& settings, ScreenExtent& screen,
                   int32_t& cornerSide, const int32_t& settingsDialogOpen, desktop::DecisionLog& log)
      : desktop_(desktop), input_(input), bar_(bar), tip_(tip), pane_(pane), timers_(timers), hooks_(hooks),
        settings_(settings), screen_(screen), cornerSide_(cornerSide), settingsDialogOpen_(settingsDialogOpen),
        log_(log) {}

  // The corner events of the start corner and the tip (protocol::corner): Enter,
  // EnterTopLeft, Confirmed, MovedIn, Cancel, TipEnter, TipLeave.
  void onCornerEvent(std::intptr_t sub);
  // The search navigation browser between the top strip and the taskbar, under the bar.
  void ShowCornerNavigation();
  void cancel();
  // A typed key in the corner or the right-click prompt goes on in the bar's search box.
  void onCapturedKey(std::intptr_t vk);
  void onEnterCornerNavigation();
  // Every left release: the tip is placed again once the releases stop.
  void onLeftButtonUp();
  // A left release in the top strip, maybe on one of the bar's buttons.
  void onTopStripRelease();
  // CornerDelay, PlaceTip and CloseAfterBarClick.
  void onTimer(int id);

 private:
  void onCornerMovedIn();

  ui::Desktop& desktop_;
  ui::Input& input_;
  CornerBar& bar_;
  CornerTip& tip_;
  NavigationPane& pane_;
  TimerService& timers_;
  HookCommands& hooks_;
  const Settings& settings_;
  ScreenExtent& screen_;
  int32_t& cornerSide_;
  const int32_t& settingsDialogOpen_;
  desktop::DecisionLog& log_;
};

}  // namespace pointseek
