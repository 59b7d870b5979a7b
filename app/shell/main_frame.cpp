#include "app/shell/main_frame.h"

#include "app/desktop/taskbar.h"
#include "app/gestures/gestures.h"
#include "app/search/providers.h"
#include "app/search/search_button_tip.h"
#include "app/search/search_nav_bar.h"
#include "app/shell/settings_store.h"
#include "app/ui/canvas.h"
#include "app/ui/data_files.h"
#include "app/ui/display_scale.h"
#include "hooklib/protocol.h"
#include "resources/resource_ids.h"

namespace pointseek {

using namespace ui;
namespace opt = protocol::opt;

struct MainFrameMap {
  static constexpr MessageEntry<CMainFrame> entries[] = {
      onMessage<CMainFrame>(wm::Timer, &CMainFrame::OnTimer),
      onCommand<CMainFrame>(framecmd::HomePage, &CMainFrame::OnHomePage),
      onCommand<CMainFrame>(framecmd::Readme, &CMainFrame::OnReadme),
      onCommand<CMainFrame>(framecmd::DiagnosticLog, &CMainFrame::OnDiagnosticLog),
      onMessage<CMainFrame>(wm::Paint, &CMainFrame::OnPaint),
      onCommandRange<CMainFrame>(32786, 32790, &CMainFrame::OnProvider),
      onCommand<CMainFrame>(32792, &CMainFrame::OnProvider),
      onMessage<CMainFrame>(TrayNotifyMessage, &CMainFrame::OnTrayNotify),
      onMessage<CMainFrame>(protocol::HookEventMessage, &CMainFrame::OnHookEvent),
      onMessage<CMainFrame>(HookCheckMessage, &CMainFrame::OnHookCheck),
      onCommand<CMainFrame>(framecmd::RButtonSettings, &CMainFrame::OnRButtonSettings),
      onCommand<CMainFrame>(framecmd::NavBrowserSettings, &CMainFrame::OnNavBrowserSettings),
      onCommand<CMainFrame>(framecmd::SmartBrowserSettings, &CMainFrame::OnSmartBrowserSettings),
      onCommand<CMainFrame>(framecmd::SearchBarSettings, &CMainFrame::OnSearchBarSettings),
      onCommand<CMainFrame>(framecmd::Pause, &CMainFrame::OnPause),
      onCommand<CMainFrame>(framecmd::ExcludedPrograms, &CMainFrame::OnExcludedPrograms),
  };
};

CMainFrame::CMainFrame(ui::Platform& platform, ProcessState& state, ui::Application& app)
    : FrameWindow(platform.windows, app), platform_(platform), state_(state), cursorPrompt_(platform.cursors, state),
      programs_(platform.processes),
      browsers_(platform.desktop, programs_, state.settings, state.g_hRightPressWindow),
      log_(platform.files, platform.process, state.settings.Option_DiagnosticLog),
      hookThreads_(platform.desktop, platform.processes, programs_,
                   [this](ui::Processes::ThreadId t) {
                     return hook(protocol::cmd::HookThread, static_cast<int>(t)) == protocol::Done;
                   }),
      standAside_(programs_, platform.desktop, platform.shell, state.settings.Option_ExcludedPrograms, log_,
                  [this](int32_t aside) { pushOption(opt::StandAside, aside); }),
      drawnBoxes_(platform.accessibility),
      drawnBoxFocusWatcher_(platform.accessibility, drawnBoxes_),
      watchdog_(platform.hooks, platform.input) {}

int CMainFrame::hook(int type, int a, int b) {
  const int r = platform_.hooks.installHook(handle(), type, a, b);
  if (type == protocol::cmd::Unhook) hookThreads_.forget();
  if (type == protocol::cmd::Hook) {
    watchdog_.installed();
    // A browser in front at the start, or again in front after the hooks were removed,
    // changes no foreground: it is seen now.
    hookThreads_.seen(platform_.desktop.foreground());
  }
  return r;
}

void CMainFrame::preCreateWindow(WindowSpec& spec) {
  spec.className = MainFrameClass;
  spec.role = "frame";
}

int CMainFrame::onCreate() {
  if (FrameWindow::onCreate() == -1) return -1;
  hook(protocol::cmd::Hook);

  const Size screen = windowSystem().screenSize();
  m_screen.m_cxScreen = screen.cx;
  m_screen.m_cyScreen = screen.cy;
  cursorPrompt_.LoadCursorSets();

  // A hidden-looking tool window: no taskbar button, no caption, border or menu.
  modifyStyleEx(wsex::AppWindow, wsex::ToolWindow);
  windowSystem().removeMenu(handle());
  modifyStyle(ws::Caption, 0, swp::FrameChanged);
  modifyStyle(ws::Caption, 0, swp::FrameChanged);
  modifyStyle(ws::Border, 0, swp::FrameChanged);
  modifyStyle(ws::ThickFrame, 0, swp::FrameChanged);
  setWindowPos(ZOrder::Topmost, {-100, -100, -90, -90}, swp::ShowWindow);

  m_pTrayIcon = new CTrayIcon(windowSystem(), 0, 0);
  m_pTrayIcon->m_nCallbackMessage = TrayNotifyMessage;
  m_pTrayIcon->m_hOwner = handle();
  m_pRegHelper = new CRegHelper(platform_.registry);
  m_pTrayIcon->Add(TrayIconId, TrayTip);

  // The popups, created hidden; each pointer is stored as soon as its object exists.
  state_.pSearchButtonTip = new CSearchButtonTip(platform_);
  state_.pSearchButtonTip->create(handle());
  state_.pSearchNavBar = new CSearchNavBar(platform_);
  state_.pSearchNavBar->create(handle());
  state_.pSearchNavBar->keepClipboardAsIn(state_.settings.Option_KeepClipboard);
  state_.pSearchNavBar->noteLaunchesIn(&log_);
  buildGestures();
  watchDrawnAddressBoxes();
  watchForeground();

  pushScreenMeasures();

  const PushOption push = [this](int id, int32_t v) { pushOption(id, v); };
  const auto copyToPopups = [this] {
    const Settings& set = state_.settings;
    state_.pSearchButtonTip->m_nProvider = set.Option_UrlSite;
    state_.pSearchNavBar->m_nProvider = set.Option_UrlSite;
    state_.pSearchButtonTip->m_bShowCompany = set.Option_SearchButtonTip;
  };
  LoadSettingsFirstPart(state_.settings, *m_pRegHelper, m_hSettingsKey, push, copyToPopups);
  modifyStyleEx(wsex::ClientEdge, 0, swp::FrameChanged);
  LoadSettingsSecondPart(state_.settings, *m_pRegHelper, m_hSettingsKey, push);
  // The window in front now; the foreground events tell of the next ones.
  standAside_.onForeground(platform_.desktop.foreground());

  showWindow(Show::Hide);
  state_.bSettingsDialogOpen = 0;
  setTimer(StartupTimer, 500);
  setTimer(frametimer::HookWatchdog, HookWatchdog::CheckIntervalMs);
  return 0;
}

void CMainFrame::pushScreenMeasures() {
  constexpr int32_t EdgeStripWidth = 100;
  const DisplayScale px = displayScale(platform_.desktop);
  // The library's own strips and distances grow with the display; at 96 DPI it is not told,
  // the figure it starts with. The system's DPI holds for the session, as the record does.
  if (!px.isBase()) pushOption(opt::DisplayDpi, px.dpi());
  pushOption(opt::EdgeStripWidth, px(EdgeStripWidth));
  pushOption(opt::TaskbarHeight, TaskbarHeight(platform_.desktop, m_screen.m_cyScreen));
}

CMainFrame::~CMainFrame() { EndFrame(); }

void CMainFrame::onFinalDestroy() {
  EndFrame();
  FrameWindow::onFinalDestroy();
}

void CMainFrame::EndFrame() {
  // Once: when the window goes, or with the object if the window never came.
  if (ended_) return;
  ended_ = true;
  // The window is gone by now: the handle given below is null.
  if (m_pRegHelper)
    SaveSettings(state_.settings, *m_pRegHelper, m_hSettingsKey, m_hRunKey, platform_.process);
  hook(protocol::cmd::Unhook);
  // The desktop gets its own cursors back, now that no hook can post another prompt.
  OnHookEvent(protocol::ev::RestoreCursor, 0);
  if (m_pTrayIcon) {
    m_pTrayIcon->Remove(TrayIconId);
    delete m_pTrayIcon;
  }
  delete m_pRegHelper;
  if (state_.pSearchNavBar) state_.pSearchNavBar->observeCapturedButtons(nullptr);
  drawnBoxFocusWatcher_.stop();
  platform_.accessibility.stopWatchingForeground();
  gestures_.reset();
  delete state_.pSearchButtonTip;
  state_.pSearchButtonTip = nullptr;
  delete state_.pSearchNavBar;
  state_.pSearchNavBar = nullptr;
}

bool CMainFrame::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                           std::intptr_t& result) {
  // The table is tried first, and a message handled there does not reach the base class. The
  // result is kept, because the pause check follows whether or not the message was handled.
  const bool handled = dispatchMessage(*this, MainFrameMap::entries, message, wParam, lParam, result) ||
                       FrameWindow::onMessage(message, wParam, lParam, result);
  // Pauses of other windows' handlings are counted too, and looked after here at the next.
  if ((message == wm::Timer || message == protocol::HookEventMessage) &&
      platform_.input.takePausedMs() > 0)
    postMessage(HookCheckMessage, 0, 0);
  return handled;
}

void CMainFrame::buildGestures() {
  Platform& p = platform_;
  ProcessState& st = state_;
  CSearchNavBar& bar = *st.pSearchNavBar;
  CSearchButtonTip& tip = *st.pSearchButtonTip;
  TimerService& timers = *this;
  HookCommands& hooks = *this;
  NavigationPane& pane = *this;
  capture_ = std::make_unique<ClipboardCapture>(p.clipboard, p.input, handle(), timers, frametimer::CopyLook,
                                                st.settings.Option_KeepClipboard);
  ClipboardCapture& capture = *capture_;
  gestures_.reset(new Gestures{
      SelectionSearch(p.clipboard, p.codePage, capture, p.input, p.desktop, handle(), bar, timers, hooks, browsers_,
                      m_screen, st.g_bClipCleared, log_),
      AddressBox(p.clipboard, p.codePage, capture, p.input, handle(), bar, timers, hooks, browsers_, m_screen, log_),
      RightClickPrompt(bar, hooks, browsers_, m_screen, st.g_hRightPressWindow, log_),
      CornerNavigation(p.desktop, p.input, bar, tip, pane, timers, hooks, st.settings, m_screen, st.g_nCornerSide,
                       st.bSettingsDialogOpen, log_),
      SmartBrowsing(p.desktop, p.input, bar, timers, hooks, browsers_, cursorPrompt_, st.g_hPageBrowser,
                    st.g_nBrowserKind, st.g_bPlainSmartCursors, drawnBoxes_, drawnBoxFocus_, log_),
  });
  bar.observeCapturedButtons(&gestures_->selection);
}

std::intptr_t CMainFrame::OnHookCheck(std::intptr_t, std::intptr_t) {
  checkHooks();
  return 0;
}

void CMainFrame::ApplyTip() {
  CSearchButtonTip& tip = *state_.pSearchButtonTip;
  const DisplayScale px = displayScale(platform_.desktop);
  if (tip.m_bShowCompany == 0) {
    tip.m_cxTip = px(search::PlainTipWidth);
    tip.m_cyTip = px(search::PlainTipHeight);
  } else if (const search::SearchProvider* p = search::findProvider(tip.m_nProvider)) {
    tip.m_cxTip = px(p->tipWidth);
    tip.m_cyTip = px(p->tipHeight);
  }
  pushOption(opt::TipWidth, tip.m_cxTip);
  pushOption(opt::TipHeight, tip.m_cyTip);
  tip.PlaceTip();
  state_.pSearchNavBar->m_nProvider = tip.m_nProvider;
}

void CMainFrame::ApplyProvider() {
  CSearchNavBar& bar = *state_.pSearchNavBar;
  ApplyTip();
  ReloadSearchButtons();
  // A provider chosen while paused waits for the resume to bring the hooks and the tip back.
  if (paused_) {
    state_.pSearchButtonTip->hide();
    return;
  }
  hook(protocol::cmd::Hook);
  setTimer(FreezeTimer, 6000);
  cursorPrompt_.ShowPromptCursor(WaitPromptCode);
  bar.collapse(m_screen.m_cxScreen);
  bar.showWindow(Show::Show);
  pushOption(opt::FreezePointer, 1);
}

void CMainFrame::ReloadSearchButtons() {
  CSearchNavBar& bar = *state_.pSearchNavBar;
  bar.LoadButtonData();
  platform_.input.sleep(100);
  // An empty list has no start page: the browser stays where it is.
  if (bar.m_arrSearchUrls.empty()) return;
  // The cast gives null when there is no active view or it is no HtmlView, and then nothing is
  // navigated.
  if (auto* view = dynamic_cast<HtmlView*>(activeView())) view->navigate2(bar.m_arrSearchUrls[0]);
}

std::intptr_t CMainFrame::OnProvider(std::intptr_t command, std::intptr_t) {
  const int id = commandId(command);
  // The command number is looked up in the provider table; a number with no match changes nothing.
  for (const search::SearchProvider& p : search::searchProviders()) {
    if (p.menuCommand != id) continue;
    state_.pSearchButtonTip->m_nProvider = p.index;
    ApplyProvider();
  }
  return 0;
}

std::intptr_t CMainFrame::OnPaint(std::intptr_t, std::intptr_t) {
  // The border of the search navigation browser.
  auto canvas = windowSystem().beginPaint(handle());
  const int32_t height = m_screen.m_cyScreen - displayScale(platform_.desktop)(CSearchNavBar::CollapsedHeight);
  canvas->rectangle({0, 0, m_screen.m_cxScreen, height}, Pen{{204, 204, 204}, 1}, Brush{});
  return 0;
}

std::intptr_t CMainFrame::OnHomePage(std::intptr_t, std::intptr_t) {
  platform_.shell.open(handle(), HomePageAddress);
  return 0;
}

std::intptr_t CMainFrame::OnReadme(std::intptr_t, std::intptr_t) {
  // Found in neither place, the relative name still goes to the shell, which says so itself.
  constexpr const char* Readme = "readme.txt";
  openInEditor(ui::findDataFile(platform_.files, platform_.process, Readme).value_or(Readme));
  return 0;
}

void CMainFrame::openInEditor(const std::string& file) {
  // A system with no program for text files (a fresh one, a stripped one) still has its
  // Notepad; when that fails too, the shell has said what it found.
  if (ui::shellNoAssociation(platform_.shell.open(handle(), file)))
    platform_.shell.open(handle(), "notepad.exe", "\"" + file + "\"");
}

std::intptr_t CMainFrame::OnTrayNotify(std::intptr_t, std::intptr_t mouseMessage) {
  if (mouseMessage == wm::LButtonUp || mouseMessage == wm::RButtonUp) ShowTrayMenu();
  return 0;
}

void CMainFrame::ShowTrayMenu() {
  setForeground();
  const Point at = windowSystem().cursorPos();
  constexpr uint32_t RightButtonBottomAlign = sys::tpm::RightButton | sys::tpm::BottomAlign;
  // The menu is built as it is shown: the pause item reads as what choosing it will do.
  const MenuItemDesc resume[] = {{framecmd::Pause, "继续 PointSeek"}};
  windowSystem().trackPopupMenu(res::TrayMenu, at, RightButtonBottomAlign, handle(),
                                paused_ ? std::span<const MenuItemDesc>(resume) : std::span<const MenuItemDesc>());
  postMessage(wm::Null, 0, 0);
}

}  // namespace pointseek
