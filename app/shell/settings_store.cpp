#include "app/shell/settings_store.h"

#include <iterator>
#include <span>
#include <string>

#include "hooklib/protocol.h"
#include "app/desktop/clipboard_keeper.h"
#include "app/desktop/diagnostic_log.h"

namespace pointseek {

namespace opt = protocol::opt;

namespace {

struct Value {
  const char* name;
  int32_t Settings::*field;
};

#define POINTSEEK_VALUE(n) Value{#n, &Settings::n}

// The order in which the values are written at exit.
constexpr Value SavedValues[] = {
    POINTSEEK_VALUE(Option_StartButton_TopBottom), POINTSEEK_VALUE(Option_StartWinDelayTime),
    POINTSEEK_VALUE(Option_UrlSite),               POINTSEEK_VALUE(Option_SearchButtonTip),
    POINTSEEK_VALUE(Option_SmartBrowser),          POINTSEEK_VALUE(Option_ExitSmartBrowser),
    POINTSEEK_VALUE(Option_ClickLinkExitSmartBrowser), POINTSEEK_VALUE(Option_Short),
    POINTSEEK_VALUE(Option_Long),                  POINTSEEK_VALUE(Option_LeftClickSearchbox),
    POINTSEEK_VALUE(Option_LeftSelectMiddleClick), POINTSEEK_VALUE(Option_LeftSelectText),
    POINTSEEK_VALUE(Option_RightClick),            POINTSEEK_VALUE(Option_RightSelectSearch),
    POINTSEEK_VALUE(Option_EnterSearch),           POINTSEEK_VALUE(Option_SearchurlBar_360),
    POINTSEEK_VALUE(Option_SearchurlBar_Chrome),   POINTSEEK_VALUE(Option_SearchurlBar_IE),
    POINTSEEK_VALUE(Option_SearchurlBar_Liebao),   POINTSEEK_VALUE(Option_SearchurlBar_Maxthon),
    POINTSEEK_VALUE(Option_SearchurlBar_Sogou),    POINTSEEK_VALUE(Option_SearchurlBar_Firefox),
    POINTSEEK_VALUE(Option_KeepClipboard),         POINTSEEK_VALUE(Option_DiagnosticLog),
};
static_assert(std::size(SavedValues) == 24);

// A value with its default and, where the hook library uses it, its option id.
struct Loaded {
  Value value;
  int32_t defaultValue;
  int optionId;  // 0: not pushed
};

constexpr Loaded SmartValues[] = {
    {POINTSEEK_VALUE(Option_SmartBrowser), 0, opt::SmartBrowser},
    {POINTSEEK_VALUE(Option_ExitSmartBrowser), 1, opt::ExitSmartBrowser},
    {POINTSEEK_VALUE(Option_ClickLinkExitSmartBrowser), 1, opt::ClickLinkExitSmartBrowser},
    {POINTSEEK_VALUE(Option_Short), 5, opt::Short},
    {POINTSEEK_VALUE(Option_Long), 100, opt::Long},
};

constexpr Loaded BarValues[] = {
    {POINTSEEK_VALUE(Option_LeftClickSearchbox), 1, opt::LeftClickSearchbox},
    {POINTSEEK_VALUE(Option_LeftSelectMiddleClick), 1, opt::LeftSelectMiddleClick},
    {POINTSEEK_VALUE(Option_LeftSelectText), 1, opt::LeftSelectText},
    {POINTSEEK_VALUE(Option_RightClick), 1, opt::RightClick},
    {POINTSEEK_VALUE(Option_RightSelectSearch), 1, opt::RightSelectSearch},
    {POINTSEEK_VALUE(Option_EnterSearch), 1, opt::EnterSearch},
    {POINTSEEK_VALUE(Option_SearchurlBar_360), 1, 0},
    {POINTSEEK_VALUE(Option_SearchurlBar_Chrome), 1, 0},
    {POINTSEEK_VALUE(Option_SearchurlBar_IE), 1, 0},
    {POINTSEEK_VALUE(Option_SearchurlBar_Liebao), 1, 0},
    {POINTSEEK_VALUE(Option_SearchurlBar_Maxthon), 1, 0},
    {POINTSEEK_VALUE(Option_SearchurlBar_Sogou), 1, 0},
    {POINTSEEK_VALUE(Option_SearchurlBar_Firefox), 1, 0},
};

static_assert(std::string_view(KeepClipboardSetting) == "Option_KeepClipboard");
constexpr Loaded ClipboardValues[] = {
    {POINTSEEK_VALUE(Option_KeepClipboard), KeepClipboardDefault, 0},
};

static_assert(std::string_view(desktop::DiagnosticLogSetting) == "Option_DiagnosticLog");
constexpr Loaded LogValues[] = {
    {POINTSEEK_VALUE(Option_DiagnosticLog), 0, 0},
};

#undef POINTSEEK_VALUE

void read(Settings& s, CRegHelper& reg, ui::RegistryKey key, const Value& v) {
  reg.QueryValue(key, v.name, s.*v.field);
}

void loadEach(Settings& s, CRegHelper& reg, ui::RegistryKey key, const PushOption& push,
              std::span<const Loaded> values) {
  for (const Loaded& l : values) {
    s.*l.value.field = l.defaultValue;
    read(s, reg, key, l.value);
    if (l.optionId != 0) push(l.optionId, s.*l.value.field);
  }
}

}  // namespace

void LoadSettingsFirstPart(Settings& s, CRegHelper& reg, ui::RegistryKey& key,
                           const PushOption& push, const std::function<void()>& copyToPopups) {
  s.Option_RButtonClick = 2;
  s.Option_RButtonDblClick = 1;
  s.Option_RButtonDrag = 1;
  s.Option_RButtonPress = 1;
  reg.OpenKey(ui::RegistryRoot::CurrentUser, SettingsKeyPath, key);

  s.bAutoRunning = 1;
  reg.QueryValue(key, "bAutoRunning", s.bAutoRunning);

  reg.QueryValue(key, "Option_RButtonClick", s.Option_RButtonClick);
  reg.QueryValue(key, "Option_RButtonDblClick", s.Option_RButtonDblClick);
  reg.QueryValue(key, "Option_RButtonDrag", s.Option_RButtonDrag);
  reg.QueryValue(key, "Option_RButtonPress", s.Option_RButtonPress);
  push(opt::RButtonClick, s.Option_RButtonClick);
  push(opt::RButtonDblClick, s.Option_RButtonDblClick);
  push(opt::RButtonDrag, s.Option_RButtonDrag);
  push(opt::RButtonPress, s.Option_RButtonPress);

  s.Option_StartButton_TopBottom = 0;
  reg.QueryValue(key, "Option_StartButton_TopBottom", s.Option_StartButton_TopBottom);
  push(opt::StartButtonTopBottom, s.Option_StartButton_TopBottom);

  s.Option_StartWinDelayTime = 100;
  reg.QueryValue(key, "Option_StartWinDelayTime", s.Option_StartWinDelayTime);

  s.Option_SearchButtonTip = 0;
  reg.QueryValue(key, "Option_SearchButtonTip", s.Option_SearchButtonTip);

  s.Option_UrlSite = 0;
  reg.QueryValue(key, "Option_UrlSite", s.Option_UrlSite);
  if (copyToPopups) copyToPopups();

  loadEach(s, reg, key, push, SmartValues);
}

void LoadSettingsSecondPart(Settings& s, CRegHelper& reg, ui::RegistryKey key,
                            const PushOption& push) {
  loadEach(s, reg, key, push, BarValues);
  loadEach(s, reg, key, push, ClipboardValues);
  loadEach(s, reg, key, push, LogValues);
  s.Option_ExcludedPrograms = ExcludedProgramsDefault;
  reg.QueryValue(key, ExcludedProgramsValue, ExcludedProgramsMaxBytes, s.Option_ExcludedPrograms);
}

void PushSettings(const Settings& s, const PushOption& push) {
  push(opt::RButtonClick, s.Option_RButtonClick);
  push(opt::RButtonDblClick, s.Option_RButtonDblClick);
  push(opt::RButtonDrag, s.Option_RButtonDrag);
  push(opt::RButtonPress, s.Option_RButtonPress);
  push(opt::StartButtonTopBottom, s.Option_StartButton_TopBottom);
  for (const std::span<const Loaded> values : {std::span<const Loaded>(SmartValues), std::span<const Loaded>(BarValues)})
    for (const Loaded& l : values)
      if (l.optionId != 0) push(l.optionId, s.*l.value.field);
}

void SaveSettings(const Settings& s, CRegHelper& reg, ui::RegistryKey settingsKey,
                  ui::RegistryKey& runKey, ui::ProcessInfo& process) {
  reg.OpenKey(ui::RegistryRoot::LocalMachine, RunKeyPath, runKey);
  // Not starting with Windows is the entry holding a number instead of the program's path.
  if (s.bAutoRunning == 0) {
    std::string path = process.modulePath();
    if (path.size() > 199) path.resize(199);
    path.push_back('\0');
    reg.SetValue(runKey, RunValueName, path);
  } else {
    reg.SetValue(runKey, RunValueName, s.bAutoRunning);
  }
  for (const Value& v : SavedValues) reg.SetValue(settingsKey, v.name, s.*v.field);
  reg.SetValue(settingsKey, ExcludedProgramsValue, s.Option_ExcludedPrograms + '\0');
}

}  // namespace pointseek
