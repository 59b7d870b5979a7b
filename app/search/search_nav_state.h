// The search state of the search navigation bar and the operations on it (launching, URL
// building, loading the buttons), which need no window: the bar's window (CSearchNavBar)
// builds on it and gives its handle to setLaunchOwner; the frame's handlers set the members
// below directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/decision_log.h"
#include "app/ui/code_page.h"
#include "app/ui/files.h"
#include "app/ui/ports.h"
#include "app/ui/search_text.h"
#include "app/ui/shell.h"
#include "hooklib/types.h"

namespace pointseek {

// How the bar was opened (m_nMode, a plain 32-bit member that tests and tools set).
namespace bar_mode {
enum Mode : int32_t {
  Closed = 0,
  CapturedText = 1,  // text selected in a page, read from the clipboard
  AddressBox = 2,    // left click in a browser's address box
  RightClick = 3,
  CornerNavigation = 4,  // survives launches
};
}  // namespace bar_mode

// What the search operations reach the system through.
struct SearchPorts {
  ui::Shell& shell;
  ui::CodePage& codePage;
  ui::Files& files;
  ui::ProcessInfo& process;  // the program's folder, where the data files are looked for next
};

class SearchNavState {
 public:
  explicit SearchNavState(SearchPorts ports) : ports_(ports) {}
  virtual ~SearchNavState() = default;
  SearchNavState(const SearchNavState&) = delete;
  SearchNavState& operator=(const SearchNavState&) = delete;

  // Opens `text` as an address when it is one, else searches for it with the template of
  // m_nCurButton; then leaves the mode 0 unless it is CornerNavigation. When m_nCurButton
  // indexes no template a search launches nothing.
  void OpenOrSearch(std::string text);

  // A text equal (but for white space at its ends) to the kept original's GBK form is
  // searched as that original.
  std::string BuildSearchUrl(std::string tmpl, std::string text) const;
  // The template of m_nCurButton, or nullptr when it indexes none.
  const std::string* currentTemplate() const;
  std::string EncodeUtf8(std::string text) const;
  std::string EncodeGb2312(std::string text) const;

  // Replaces both lists from the button data file of m_nProvider. A missing file, or a
  // provider outside the table, leaves them as they are.
  void LoadButtonData();

  // The window that owns the launches: the bar's own window once it has one (0 before).
  void setLaunchOwner(WindowId owner) { launchOwner_ = owner; }
  WindowId launchOwner() const { return launchOwner_; }
  // Where each launch is noted (`launch "ADDRESS"`); none before the frame gives one.
  void noteLaunchesIn(desktop::DecisionLog* log) { log_ = log; }

  // Entry 0 is the provider's start page, entries 1 and up the search buttons; both lists
  // always have the same length.
  std::vector<std::string> m_arrSearchUrls;
  std::vector<std::string> m_arrButtonNames;
  int32_t m_nCurButton = 1;
  int32_t m_nDefaultButton = 1;
  int32_t m_nMode = bar_mode::Closed;
  int32_t m_nProvider = 0;
  std::string m_strSearchText;
  // The last text given to the bar, or read from its box, whose GBK form lost characters.
  std::optional<ui::SearchText> m_original;

 protected:
  // Keeps the text's original, or forgets the one kept when it has none.
  void keepOriginal(const ui::SearchText& text);
  // `gbk` with the kept original when it is that original's GBK form.
  ui::SearchText withOriginal(std::string_view gbk) const;
  ui::CodePage& codePage() const { return ports_.codePage; }

 private:
  void launch(const std::string& address);
  void afterLaunch();

  SearchPorts ports_;
  WindowId launchOwner_ = 0;
  desktop::DecisionLog* log_ = nullptr;
};

}  // namespace pointseek
