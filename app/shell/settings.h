// The settings record: signed 32-bit values, each named after its registry value.
#pragma once

#include <cstdint>
#include <string>

namespace pointseek {

struct Settings {
  int32_t bAutoRunning = 0;
  int32_t Option_RButtonClick = 0;
  int32_t Option_RButtonDblClick = 0;
  int32_t Option_RButtonDrag = 0;
  int32_t Option_RButtonPress = 0;
  int32_t Option_StartButton_TopBottom = 0;
  int32_t Option_StartWinDelayTime = 0;
  int32_t Option_SearchButtonTip = 0;
  int32_t Option_UrlSite = 0;
  int32_t Option_SmartBrowser = 0;
  int32_t Option_ExitSmartBrowser = 0;
  int32_t Option_ClickLinkExitSmartBrowser = 0;
  int32_t Option_Short = 0;
  int32_t Option_Long = 0;
  int32_t Option_LeftClickSearchbox = 0;
  int32_t Option_LeftSelectMiddleClick = 0;
  int32_t Option_LeftSelectText = 0;
  int32_t Option_RightClick = 0;
  int32_t Option_RightSelectSearch = 0;
  int32_t Option_EnterSearch = 0;
  int32_t Option_SearchurlBar_IE = 0;
  int32_t Option_SearchurlBar_Chrome = 0;
  int32_t Option_SearchurlBar_360 = 0;
  int32_t Option_SearchurlBar_Sogou = 0;
  int32_t Option_SearchurlBar_Maxthon = 0;
  int32_t Option_SearchurlBar_Liebao = 0;
  int32_t Option_SearchurlBar_Firefox = 0;
  // 1: the user's clipboard is kept through a capture and put back after it.
  int32_t Option_KeepClipboard = 0;
  // 1: each decision is written to the diagnostic log (app/desktop/diagnostic_log.h).
  int32_t Option_DiagnosticLog = 0;

  // The program files (";"-separated, ASCII case ignored) whose windows PointSeek leaves
  // alone; GBK bytes, stored as a string value.
  std::string Option_ExcludedPrograms;

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace pointseek
