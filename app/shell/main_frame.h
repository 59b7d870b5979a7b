// The tray program's one top-level window: event receiver of the hook library, owner of
// the tray icon, the popups and the settings keys; parked invisibly off-screen, and
// enlarged into the search navigation browser by the corner navigation.
#pragma once

#include <cstdint>
#include <string>

#include "app/events/cursor_prompt.h"
#include "app/shell/hook_watchdog.h"
#include "app/shell/process_state.h"
#include "app/shell/reg_helper.h"
#include "app/shell/settings_dialogs.h"
#include "app/shell/tray_icon.h"
#include "app/ui/frame.h"
#include "app/ui/platform.h"

namespace pointseek {

// The fixed window class of the frame, so that tests and tools can find it.
inline constexpr const char* MainFrameClass = "PointSeekMainFrame";
inline constexpr uint32_t TrayNotifyMessage = 1144;
inline constexpr int TrayIconId = 128;
inline constexpr const char* TrayTip = "PointSeek Ver 3.20 Beta1";
// The maker's home page, opened from the tray menu.
inline constexpr const char* HomePageAddress = "https://www.example.com/";
inline constexpr int StartupTimer = 9999;
inline constexpr int FreezeTimer = 1019;

// Not from the library: the pre-translation's report of a left release in the top strip,
// handled by OnHookEvent like the library's events.
inline constexpr int TopStripReleaseEvent = 1600;

// Posted to itself after a handling that paused: the hooks' calls held back by the pause are
// sent before a posted message is taken, so only input they really missed is left.
inline constexpr uint32_t HookCheckMessage = ui::wm::User + 0x51;

// The frame's timers that finish delayed work of the hook events.
namespace frametimer {
inline constexpr int CornerDelay = 1000;
inline constexpr int PlaceTip = 1008;
inline constexpr int LeftHold = 10;
inline constexpr int LeftRepeat = 11;
inline constexpr int RightHold = 20;
inline constexpr int RightHeld = 21;
inline constexpr int MiddleHold = 30;
inline constexpr int MiddleRepeat = 31;
inline constexpr int OpenCopied = 301;
inline constexpr int ResubmitAddressBox = 5201;
inline constexpr int ShowSelection = 5100;
inline constexpr int BackOrCloseTab = 5040;
inline constexpr int FollowedLink = 6010;
inline constexpr int CloseAfterBarClick = 1600;
inline constexpr int RightButtonHold = 2401;
inline constexpr int HookWatchdog = 7100;
}  // namespace frametimer

namespace framecmd {
inline constexpr int RButtonSettings = 32780;
inline constexpr int HomePage = 32781;
inline constexpr int Readme = 32782;
inline constexpr int NavBrowserSettings = 32791;
inline constexpr int SmartBrowserSettings = 32793;
inline constexpr int SearchBarSettings = 32794;
}  // namespace framecmd

class CMainFrame : public ui::FrameWindow {
 public:
  CMainFrame(ui::Platform& platform, ProcessState& state, ui::Application& app)
      : FrameWindow(platform.windows, app), platform_(platform), state_(state),
        cursorPrompt_(platform.cursors, state), watchdog_(platform.hooks, platform.input) {}
  ~CMainFrame() override;
  // The end of the frame's window ends the program's work on the desktop: the settings are
  // saved, the hooks, the prompt cursors and the tray icon go, and the popups with them.
  void onFinalDestroy() override;

  void preCreateWindow(ui::WindowSpec& spec) override;

  // Applies the tip's current provider: tip size and place, hook options, the bar's
  // buttons, the start page, and the start-up freeze of the pointer.
  void ApplyProvider();
  // The tip's part of it: its size from its content and provider, pushed to the library,
  // its place, and its provider copied into the bar.
  void ApplyTip();
  void ReloadSearchButtons();
  // The prompt cursors, loaded when the frame is created; the hook events show them.
  CursorPrompt& cursorPrompt() { return cursorPrompt_; }

  // The receiver of the hook library's events (message 9024): code and argument. Also
  // called directly with the codes whose handling other parts of the frame share.
  std::intptr_t OnHookEvent(std::intptr_t wParam, std::intptr_t lParam);
  // Left releases in the top strip, and clicks on links of the navigation browser, which
  // open in the user's default browser instead.
  bool preTranslateMessage(const ui::Message& m) override;

  // Capture of the text selected in another program, through the clipboard; timer
  // OpenCopied reads what the copy left there.
  void CopySelection();
  void CopyWordAtPointer();
  // 1 when the foreground window (which 0) or the window of the last right press (1) is
  // the main window of a browser whose switch is on.
  int32_t IsSupportedBrowser(int which);
  // The search navigation browser between the top strip and the taskbar, under the bar.
  void ShowCornerNavigation();

  ui::RegistryKey m_hSettingsKey = 0;
  ui::RegistryKey m_hRunKey = 0;
  CRegHelper* m_pRegHelper = nullptr;
  CTrayIcon* m_pTrayIcon = nullptr;
  int32_t m_cxScreen = 0;
  int32_t m_cyScreen = 0;
  std::string m_strTextBefore;
  std::string m_strTextAfter;
  std::string m_strClipText;

 protected:
  int onCreate() override;
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;

 private:
  friend struct MainFrameMap;
  std::intptr_t OnTimer(std::intptr_t id, std::intptr_t);
  std::intptr_t OnPaint(std::intptr_t, std::intptr_t);
  std::intptr_t OnHomePage(std::intptr_t, std::intptr_t);
  std::intptr_t OnReadme(std::intptr_t, std::intptr_t);
  std::intptr_t OnTrayNotify(std::intptr_t iconId, std::intptr_t mouseMessage);
  std::intptr_t OnProvider(std::intptr_t command, std::intptr_t);
  std::intptr_t OnHookCheck(std::intptr_t, std::intptr_t);
  // The settings dialogs: each writes its lists back and pushes, after OK and Cancel alike.
  std::intptr_t OnRButtonSettings(std::intptr_t, std::intptr_t);
  std::intptr_t OnNavBrowserSettings(std::intptr_t, std::intptr_t);
  std::intptr_t OnSmartBrowserSettings(std::intptr_t, std::intptr_t);
  std::intptr_t OnSearchBarSettings(std::intptr_t, std::intptr_t);
  // False when the frame ended while the dialog was open.
  template <class Dlg>
  bool RunSettingsDialog();
  // The dialogs whose settings the hook library keeps copies of: pushed in their order.
  template <class Dlg>
  void RunSettingsDialogAndPush();
  void EndStartupFreeze();

  // Event rows, by group.
  void onCornerEvent(std::intptr_t sub);
  void onRightClickPrompt();
  void onPageTextSelected();
  void onAddressBoxClicked();
  void onCapturedKey(std::intptr_t vk);
  void onEnterAddressBox(std::intptr_t flag);
  void onCornerMovedIn();
  void onPageClickWindow(ui::WindowId page);
  void onPageClicked(int32_t kind);
  void stopSmartTimers();
  // Bar placements along the top of the screen, always on top.
  void placeBar(int32_t height, uint32_t swpFlags);
  // Timer firings.
  void openCopiedText();
  void resubmitAddressBox();
  void showSelectionInBar();
  void closeTabIfStillThere();
  void detectFollowedLink();

  void EndFrame();
  void ShowTrayMenu();
  int hook(int type, int a = 0, int b = 0);
  void pushOption(int id, int32_t value) { hook(10, id, value); }

  ui::Platform& platform_;
  ProcessState& state_;
  CursorPrompt cursorPrompt_;
  bool ended_ = false;
  HookWatchdog watchdog_;
};

}  // namespace pointseek
