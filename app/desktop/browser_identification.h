// Which browsers the program serves, told by their window classes, and how each one's
// current address is read back from its windows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/desktop/accessible_address.h"
#include "app/desktop/browser_programs.h"
#include "app/desktop/program_cache.h"
#include "app/shell/settings.h"
#include "app/ui/ports.h"

namespace pointseek {

// How a browser's address text is read (g_nBrowserKind).
namespace browser_kind {
inline constexpr int32_t InternetExplorer = 0;  // the address edit of an "IEFrame"
inline constexpr int32_t ChromeStyle = 1;       // a "Chrome_OmniboxView"
inline constexpr int32_t Maxthon = 3;           // the main window's title
inline constexpr int32_t Firefox = 4;           // the address box the main window draws
inline constexpr int32_t Browser360 = 11;       // the "SmartUI.Win32.Edit" of a "360se5_Frame"
inline constexpr int32_t Sogou = 12;            // the title of the "SE_SogouExplorerFrame"
}  // namespace browser_kind

inline constexpr int AddressTextCapacity = 255;  // characters asked of WM_GETTEXT
inline constexpr int TitleCapacity = 1000;       // bytes of a title reading

inline constexpr const char* FirefoxMainClass = "MozillaWindowClass";

// The program file of the window's process, asked only for the classes that programs other
// than browsers have too.
using ProgramOfWindow = std::function<std::string()>;

// 1 when a window of class `className` is a browser main window whose switch is on, else 0.
// Exact, case-sensitive comparison. The Chromium and Mozilla classes count only when the
// window's program is a known browser of that engine.
int32_t SupportedBrowserClass(const std::string& className, const Settings& settings,
                              const ProgramOfWindow& programOf);

// True for the classes that only browsers' windows have, whatever their program: the main
// windows of Internet Explorer, 360, Sogou and Maxthon, and Internet Explorer's page.
bool IsBrowserOnlyClass(const std::string& className);

// Why a window of class `className` whose process runs `program` counts as a served browser
// or not, in the diagnostic log's words: "enabled browser, Option_SearchurlBar_Chrome on",
// "browser switch Option_SearchurlBar_IE off", "Chromium class, program not a known
// browser", "not a browser". The same decision as SupportedBrowserClass.
std::string BrowserVerdict(const std::string& className, const Settings& settings, const std::string& program);

// The engine whose main-window class `className` is and whose browser `program` is;
// nullopt for any other class or program (an editor built on Chromium).
std::optional<desktop::BrowserEngine> BrowserEngineOfWindow(const std::string& className, const std::string& program);

// The address text of `browser` read the way `kind` says. False, with `text` unchanged,
// when the window is null, the kind is unknown or a window on the way is missing. Where
// the browser draws its address box itself (a Chromium browser without an omnibox window,
// Firefox) it is read through `drawn`, bounded by its budget.
bool ReadBrowserAddress(ui::Desktop& desktop, int32_t kind, ui::WindowId browser, std::string& text,
                        desktop::AccessibleAddressReader* drawn = nullptr);

// A "Chrome_OmniboxView" for `main`: its own child, else the child of the first top-level
// "Chrome_WidgetWin_0" that has one, looking below `main` in the z-order and then from the
// top, each window once. 0 when there is none.
ui::WindowId FindOmnibox(ui::Desktop& desktop, ui::WindowId main);

// The browser test the gestures share: the settings' switches are read at each call, and the
// window of the right press is the one the last RightButtonDown reported.
class SupportedBrowsers {
 public:
  SupportedBrowsers(ui::Desktop& desktop, desktop::ProgramCache& programs, const Settings& settings,
                    const ui::WindowId& rightPressWindow)
      : desktop_(desktop), programs_(programs), settings_(settings), rightPressWindow_(rightPressWindow) {}
  // 1 when the foreground window (which 0) or the window of the last right press (1) is
  // the main window of a browser whose switch is on.
  int32_t IsSupportedBrowser(int which) const;
  // The same window as IsSupportedBrowser(which), its class and program and the verdict,
  // for the diagnostic log: "\"Notepad\" \"notepad.exe\": not a browser".
  std::string describe(int which) const;
  // The engine of the browser whose main window `w` is, whatever its switch.
  std::optional<desktop::BrowserEngine> engineOf(ui::WindowId w) const;

 private:
  ui::Desktop& desktop_;
  desktop::ProgramCache& programs_;
  const Settings& settings_;
  const ui::WindowId& rightPressWindow_;
};

}  // namespace pointseek
