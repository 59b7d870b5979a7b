// The tray program's one top-level window: event receiver of the hook library, owner of
// the tray icon, the popups and the settings keys; parked invisibly off-screen, and
// enlarged into the search navigation browser by the corner navigation.
#pragma once

#include <cstdint>
#include <string>

#include "app/events/cursor_prompt.h"
#include "app/shell/process_state.h"
#include "app/shell/reg_helper.h"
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

namespace framecmd {
inline constexpr int RButtonSettings = 32780;
inline constexpr int HomePage = 32781;
inline constexpr int Readme = 32782;
}  // namespace framecmd

class CMainFrame : public ui::FrameWindow {
 public:
  CMainFrame(ui::Platform& platform, ProcessState& state, ui::Application& app)
      : FrameWindow(platform.windows, app), platform_(platform), state_(state),
        cursorPrompt_(platform.cursors, state) {}
  ~CMainFrame() override;

  void preCreateWindow(ui::WindowSpec& spec) override;

  // Applies the tip's current provider: tip size and place, hook options, the bar's
  // buttons, the start page, and the start-up freeze of the pointer.
  void ApplyProvider();
  void ReloadSearchButtons();
  // The prompt cursors, loaded when the frame is created; the hook events show them.
  CursorPrompt& cursorPrompt() { return cursorPrompt_; }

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
  void EndStartupFreeze();

  void ShowTrayMenu();
  int hook(int type, int a = 0, int b = 0);
  void pushOption(int id, int32_t value) { hook(10, id, value); }

  ui::Platform& platform_;
  ProcessState& state_;
  CursorPrompt cursorPrompt_;
};

}  // namespace pointseek
