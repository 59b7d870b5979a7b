// The tray program's one top-level window: event receiver of the hook library, owner of
// the tray icon, the popups and the settings keys; parked invisibly off-screen, and
// enlarged into the search navigation browser by the corner navigation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/desktop/accessible_address.h"
#include "app/desktop/address_focus.h"
#include "app/desktop/browser_identification.h"
#include "app/desktop/clipboard_capture.h"
#include "app/desktop/diagnostic_log.h"
#include "app/desktop/program_cache.h"
#include "app/desktop/cursor_prompt.h"
#include "app/desktop/message_hook_threads.h"
#include "app/desktop/decision_log.h"
#include "app/desktop/stand_aside.h"
#include "app/desktop/screen_extent.h"
#include "app/gestures/frame_services.h"
#include "app/gestures/frame_timers.h"
#include "app/shell/hook_watchdog.h"
#include "app/shell/process_state.h"
#include "app/shell/reg_helper.h"
#include "app/shell/settings_dialogs.h"
#include "app/shell/tray_icon.h"
#include "app/ui/frame.h"
#include "app/ui/platform.h"
#include "hooklib/protocol.h"

namespace pointseek {

// The fixed window class of the frame, so that tests and tools can find it.
inline constexpr const char* MainFrameClass = "PointSeekMainFrame";
inline constexpr uint32_t TrayNotifyMessage = 1144;
inline constexpr int TrayIconId = 128;
inline constexpr const char* TrayTip = "PointSeek Ver 3.20 Beta1";
// Put after the tip while the user has PointSeek paused.
inline constexpr const char* PausedTipSuffix = "（已暂停）";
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

// The frame's own timer beside the gestures' (app/gestures/frame_timers.h).
namespace frametimer {
inline constexpr int HookWatchdog = 7100;
}  // namespace frametimer

namespace framecmd {
inline constexpr int RButtonSettings = 32780;
inline constexpr int HomePage = 32781;
inline constexpr int Readme = 32782;
inline constexpr int NavBrowserSettings = 32791;
inline constexpr int SmartBrowserSettings = 32793;
inline constexpr int SearchBarSettings = 32794;
inline constexpr int Pause = 32800;             // and resume
inline constexpr int ExcludedPrograms = 32801;  // the exclusions dialog
inline constexpr int DiagnosticLog = 32802;
}  // namespace framecmd

struct Gestures;

class CMainFrame : public ui::FrameWindow,
                   private TimerService,
                   private HookCommands,
                   private NavigationPane {
 public:
  CMainFrame(ui::Platform& platform, ProcessState& state, ui::Application& app);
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

  // The receiver of the hook library's events (message 9024): code and argument, handed
  // to the gesture its table names. Also called directly with the codes whose handling
  // other parts of the frame share.
  std::intptr_t OnHookEvent(std::intptr_t wParam, std::intptr_t lParam);
  // Left releases in the top strip, and clicks on links of the navigation browser, which
  // open in the user's default browser instead.
  bool preTranslateMessage(const ui::Message& m) override;
  // The gestures, while the popups exist (null before and after).
  Gestures* gestures() { return gestures_.get(); }

  ui::RegistryKey m_hSettingsKey = 0;
  ui::RegistryKey m_hRunKey = 0;
  CRegHelper* m_pRegHelper = nullptr;
  CTrayIcon* m_pTrayIcon = nullptr;
  ScreenExtent m_screen;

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
  // The log file in the user's editor, created empty first when there is none yet
  // (app/shell/main_frame_diagnostic_log.cpp).
  std::intptr_t OnDiagnosticLog(std::intptr_t, std::intptr_t);
  // The shell's "open" of a file, and Notepad when no program is associated with its type.
  void openInEditor(const std::string& file);
  // The watchdog's look, noted when it brought the hooks back.
  void checkHooks();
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
  // The corner events go to three gestures.
  void onCornerEvent(std::intptr_t sub);
  // Built once the popups exist; gone before they go.
  void buildGestures();
  // The look of the captures: each whose copy has landed is read now, as its timer would.
  void OnCopyLook();
  // Address boxes that no window holds (app/shell/main_frame_address_focus.cpp): the focus
  // entering one takes the road of a click in an address window, leaving it for the page
  // ends the address-box text mode.
  void watchDrawnAddressBoxes();
  bool watchesFocusIn(ui::WindowId topLevel) const;
  void onDrawnAddressFocus(ui::WindowId browser, desktop::FocusPlace place);
  // The foreground window (app/shell/main_frame_foreground.cpp).
  void watchForeground();
  void onForegroundChanged(ui::WindowId w);
  // Pause and resume, and the programs left alone (app/shell/main_frame_stand_aside.cpp).
  std::intptr_t OnPause(std::intptr_t, std::intptr_t);
  std::intptr_t OnExcludedPrograms(std::intptr_t, std::intptr_t);
  // The tray icon's tip, with the paused mark while paused.
  void ShowTrayTip();
  // Whether the hooks' events are to be acted on now: not while standing aside or paused,
  // except those that put the desktop back as it was.
  bool actsOnEvent(std::intptr_t code) const;

  // The display's and the taskbar's measures the library keeps, pushed at start and resume.
  void pushScreenMeasures();
  void EndFrame();
  void ShowTrayMenu();
  int hook(int type, int a = 0, int b = 0);
  void pushOption(int id, int32_t value) { hook(protocol::cmd::SetOption, id, value); }

  // What the gestures are lent (app/gestures/frame_services.h).
  void startTimer(int id, int ms) override { setTimer(id, ms); }
  void stopTimer(int id) override { killTimer(id); }
  int sendHook(int type, int a, int b) override { return hook(type, a, b); }
  void placeTopmost(ui::Rect r, uint32_t swpFlags) override { setWindowPos(ui::ZOrder::Topmost, r, swpFlags); }
  void hide() override { showWindow(ui::Show::Hide); }
  void bringForward() override { setForeground(); }

  ui::Platform& platform_;
  ProcessState& state_;
  CursorPrompt cursorPrompt_;
  // Program files, looked up once per process as the events ask, never inside a hook.
  desktop::ProgramCache programs_;
  SupportedBrowsers browsers_;
  // Before the rooms that note their decisions in it.
  desktop::DiagnosticLog log_;
  // The browsers' threads that have the message hook.
  desktop::MessageHookThreads hookThreads_;
  desktop::StandAside standAside_;
  bool paused_ = false;  // not saved: a new start runs
  desktop::AccessibleAddressReader drawnBoxes_;
  desktop::AddressFocusWatcher drawnBoxFocusWatcher_;
  ui::WindowId drawnBoxFocus_ = 0;  // the browser whose drawn address box has the focus
  bool ended_ = false;
  HookWatchdog watchdog_;
  // Shared by the gestures that capture through the clipboard; built with them.
  std::unique_ptr<ClipboardCapture> capture_;
  std::unique_ptr<Gestures> gestures_;
};

}  // namespace pointseek
