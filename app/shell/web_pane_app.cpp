#include "app/shell/web_pane_app.h"

#include "app/shell/web_pane_view.h"
#include "app/ui/resource_tables.h"
#include "resources/resource_ids.h"

namespace pointseek {

CAboutDlg::CAboutDlg(ui::WindowSystem& ws) : Dialog(ws, res::AboutDialog, "about") {}

CWebPaneApp::~CWebPaneApp() = default;

bool CWebPaneApp::initInstance() {
  if (!platform_.instance.testAndSet()) {
    platform_.windows.messageBox(0, AlreadyRunningText, AlreadyRunningTitle, ui::MbOk);
    return false;
  }
  // The class library's own profile; the program's settings live elsewhere.
  ui::RegistryKey profile = 0;
  platform_.registry.createKey(ui::RegistryRoot::CurrentUser,
                               std::string("Software\\") + ProfileCompany + "\\WebPane", profile);

  document_ = std::make_unique<CWebPaneDoc>();
  if (!document_->OnNewDocument()) return false;
  frame_ = std::make_unique<CMainFrame>(platform_, state_, *this);
  setMainWindow(frame_.get());
  ui::WindowSpec spec;
  // The template's window title.
  spec.title = ui::findString(res::AppNameString);
  spec.style = ui::ws::OverlappedWindow;
  spec.exStyle = ui::wsex::ClientEdge;
  spec.rect = {0, 0, 800, 600};
  auto view = std::make_unique<CWebPaneView>(platform_.windows, platform_.html);
  if (!frame_->loadFrame(spec, std::move(view))) {
    setMainWindow(nullptr);
    frame_.reset();
    return false;
  }
  if (ui::View* v = frame_->activeView()) v->onInitialUpdate();
  frame_->showWindow(ui::Show::Show);
  return true;
}

bool CWebPaneApp::onCommand(int id) {
  if (id == ui::cmd::AppAbout) {
    CAboutDlg about(platform_.windows);
    about.doModal(frame_ ? frame_->handle() : 0);
    return true;
  }
  return Application::onCommand(id);
}

void CWebPaneApp::onMainWindowDestroyed() {
  // The frame's object stays until the program ends: its window may go inside one of the
  // frame's own modal loops (a menu, a box, a dialog), whose caller still runs on it.
  Application::onMainWindowDestroyed();
}

int RunPointSeek(ui::Platform& platform) {
  CWebPaneApp app(platform);
  return app.run();
}

}  // namespace pointseek
