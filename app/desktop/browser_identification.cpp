#include "app/desktop/browser_identification.h"

#include <algorithm>
#include <vector>

namespace pointseek {

namespace {

using desktop::BrowserEngine;

struct BrowserClass {
  const char* className;
  int32_t Settings::*browserSwitch;
  const char* switchName;
  // The engine the window's program must be a browser of; none for classes only browsers
  // have.
  std::optional<BrowserEngine> engine;
};

// In the order tested; Liebao's main window is a Chrome one and follows Chrome's switch, as
// every known Chromium browser's does.
const BrowserClass BrowserClasses[] = {
    {"IEFrame", &Settings::Option_SearchurlBar_IE, "Option_SearchurlBar_IE", std::nullopt},
    {"Chrome_WidgetWin_0", &Settings::Option_SearchurlBar_Chrome, "Option_SearchurlBar_Chrome", BrowserEngine::Chromium},
    {"Chrome_WidgetWin_1", &Settings::Option_SearchurlBar_Chrome, "Option_SearchurlBar_Chrome", BrowserEngine::Chromium},
    {"360se_Frame", &Settings::Option_SearchurlBar_360, "Option_SearchurlBar_360", std::nullopt},
    {"360se5_Frame", &Settings::Option_SearchurlBar_360, "Option_SearchurlBar_360", std::nullopt},
    {"SE_SogouExplorerFrame", &Settings::Option_SearchurlBar_Sogou, "Option_SearchurlBar_Sogou", std::nullopt},
    {"SE_AxControl", &Settings::Option_SearchurlBar_Sogou, "Option_SearchurlBar_Sogou", std::nullopt},
    {"Maxthon3Cls_MainFrm", &Settings::Option_SearchurlBar_Maxthon, "Option_SearchurlBar_Maxthon", std::nullopt},
    {FirefoxMainClass, &Settings::Option_SearchurlBar_Firefox, "Option_SearchurlBar_Firefox", BrowserEngine::Firefox},
};

constexpr const char* OmniboxClass = "Chrome_OmniboxView";

// A chain of child classes from `from`; 0 as soon as one is missing (a null parent would
// make the search run over the top-level windows instead).
ui::WindowId descend(ui::Desktop& desktop, ui::WindowId from, std::initializer_list<const char*> path) {
  ui::WindowId w = from;
  for (const char* cls : path) {
    if (w == 0) return 0;
    w = desktop.findChild(w, 0, cls);
  }
  return w;
}

}  // namespace

int32_t SupportedBrowserClass(const std::string& className, const Settings& settings,
                              const ProgramOfWindow& programOf) {
  for (const BrowserClass& b : BrowserClasses) {
    if (className != b.className || settings.*b.browserSwitch != 1) continue;
    if (!b.engine || (programOf && desktop::browserEngineOf(programOf()) == b.engine)) return 1;
  }
  return 0;
}

bool IsBrowserOnlyClass(const std::string& className) {
  if (className == "Internet Explorer_Server") return true;
  return std::any_of(std::begin(BrowserClasses), std::end(BrowserClasses),
                     [&](const BrowserClass& b) { return !b.engine && className == b.className; });
}

std::string BrowserVerdict(const std::string& className, const Settings& settings, const std::string& program) {
  for (const BrowserClass& b : BrowserClasses) {
    if (className != b.className) continue;
    if (b.engine && desktop::browserEngineOf(program) != b.engine)
      return std::string(*b.engine == BrowserEngine::Chromium ? "Chromium" : "Firefox") +
             " class, program not a known browser";
    const std::string name = b.switchName;
    if (settings.*b.browserSwitch != 1) return "browser switch " + name + " off";
    return "enabled browser, " + name + " on";
  }
  return "not a browser";
}

std::optional<BrowserEngine> BrowserEngineOfWindow(const std::string& className, const std::string& program) {
  for (const BrowserClass& b : BrowserClasses)
    if (b.engine && className == b.className) return desktop::browserEngineOf(program) == b.engine ? b.engine : std::nullopt;
  return std::nullopt;
}

ui::WindowId FindOmnibox(ui::Desktop& desktop, ui::WindowId main) {
  if (main == 0) return 0;
  if (const ui::WindowId own = desktop.findChild(main, 0, OmniboxClass)) return own;
  constexpr const char* HostClass = "Chrome_WidgetWin_0";
  std::vector<ui::WindowId> visited;
  const auto pass = [&](ui::WindowId after) -> ui::WindowId {
    for (ui::WindowId w = desktop.findChild(0, after, HostClass); w != 0;
         w = desktop.findChild(0, w, HostClass)) {
      if (std::find(visited.begin(), visited.end(), w) != visited.end()) return 0;
      visited.push_back(w);
      if (const ui::WindowId box = desktop.findChild(w, 0, OmniboxClass)) return box;
    }
    return 0;
  };
  if (const ui::WindowId box = pass(main)) return box;
  return pass(0);
}

bool ReadBrowserAddress(ui::Desktop& desktop, int32_t kind, ui::WindowId browser, std::string& text,
                        desktop::AccessibleAddressReader* drawn) {
  if (browser == 0) return false;
  const auto readDrawn = [&] {
    const std::optional<std::string> address = drawn ? drawn->read(browser) : std::nullopt;
    if (address) text = *address;
    return address.has_value();
  };
  ui::WindowId source = 0;
  bool title = false;
  switch (kind) {
    case browser_kind::InternetExplorer:
      source = descend(desktop, browser, {"WorkerW", "ReBarWindow32", "Address Band Root", "Edit"});
      break;
    case browser_kind::ChromeStyle:
      source = FindOmnibox(desktop, browser);
      if (source == 0) return readDrawn();
      break;
    case browser_kind::Firefox: return readDrawn();
    case browser_kind::Maxthon:
      source = browser;
      title = true;
      break;
    case browser_kind::Browser360: source = descend(desktop, browser, {"SmartUI.Win32.Edit"}); break;
    case browser_kind::Sogou:
      source = desktop.findWindow("SE_SogouExplorerFrame", nullptr);
      title = true;
      break;
    default: return false;
  }
  if (source == 0) return false;
  text = title ? desktop.title(source, TitleCapacity) : desktop.text(source, AddressTextCapacity);
  return true;
}

int32_t SupportedBrowsers::IsSupportedBrowser(int which) const {
  const ui::WindowId w = which == 0 ? desktop_.foreground() : rightPressWindow_;
  return SupportedBrowserClass(desktop_.className(w), settings_, [&] { return programs_.programOf(w); });
}

std::string SupportedBrowsers::describe(int which) const {
  const ui::WindowId w = which == 0 ? desktop_.foreground() : rightPressWindow_;
  const std::string cls = desktop_.className(w);
  const std::string program = programs_.programOf(w);
  return "\"" + cls + "\" \"" + program + "\": " + BrowserVerdict(cls, settings_, program);
}

std::optional<BrowserEngine> SupportedBrowsers::engineOf(ui::WindowId w) const {
  const std::string cls = desktop_.className(w);
  if (cls != FirefoxMainClass && cls.rfind("Chrome_WidgetWin_", 0) != 0) return std::nullopt;
  return BrowserEngineOfWindow(cls, programs_.programOf(w));
}

}  // namespace pointseek
