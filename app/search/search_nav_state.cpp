#include "app/search/search_nav_state.h"

#include <utility>

#include "app/search/address.h"
#include "app/search/button_data.h"
#include "app/search/providers.h"
#include "app/search/search_url.h"
#include "app/ui/data_files.h"
#include "app/ui/gbk_characters.h"

namespace pointseek {

void SearchNavState::OpenOrSearch(std::string text) {
  // Copied text often comes with a line end or the space after a word: " a.b\r\n" is an
  // address all the same, and "word " searches for the word.
  text = std::string(ui::trimWhiteSpace(text));
  if (search::isAddress(text)) {
    launch(search::withScheme(text));
    afterLaunch();
    return;
  }
  // The bar keeps m_nCurButton among its buttons, but the lists can be shorter (no data
  // file yet, or an empty one): then there is nothing to search with.
  const std::string* tmpl = currentTemplate();
  std::string url;
  if (tmpl) url = BuildSearchUrl(*tmpl, text);
  afterLaunch();
  if (tmpl) launch(url);
}

// The pointer leads into m_arrSearchUrls and is valid only until LoadButtonData replaces the list.
const std::string* SearchNavState::currentTemplate() const {
  if (m_nCurButton < 0 || static_cast<std::size_t>(m_nCurButton) >= m_arrSearchUrls.size()) return nullptr;
  return &m_arrSearchUrls[static_cast<std::size_t>(m_nCurButton)];
}

std::string SearchNavState::BuildSearchUrl(std::string tmpl, std::string text) const {
  return search::buildSearchUrl(ports_.codePage, tmpl, withOriginal(text));
}

void SearchNavState::keepOriginal(const ui::SearchText& text) {
  if (text.utf8) m_original = text;
  else m_original.reset();
}

ui::SearchText SearchNavState::withOriginal(std::string_view gbk) const {
  if (m_original && ui::trimWhiteSpace(gbk) == ui::trimWhiteSpace(m_original->gbk)) return *m_original;
  return {std::string(gbk), std::nullopt};
}

std::string SearchNavState::EncodeUtf8(std::string text) const {
  return search::encodeUtf8(ports_.codePage, text);
}

std::string SearchNavState::EncodeGb2312(std::string text) const {
  return search::encodeGb2312(text);
}

void SearchNavState::LoadButtonData() {
  const search::SearchProvider* provider = search::findProvider(m_nProvider);
  if (provider == nullptr) return;
  const std::optional<std::string> file = ui::findDataFile(ports_.files, ports_.process, provider->buttonDataFile);
  if (!file) return;
  std::string data = ports_.files.readWhole(*file, search::ButtonDataCapacity);
  if (data.size() > search::ButtonDataCapacity) data.resize(search::ButtonDataCapacity);

  // Cleared only now, after the lookups that can return early, so a provider or file that is not
  // found keeps the old buttons. Label and URL are then added in pairs, which keeps the lists
  // equally long.
  m_arrButtonNames.clear();
  m_arrSearchUrls.clear();
  for (search::ButtonEntry& entry : search::parseButtonData(data)) {
    m_arrButtonNames.push_back(std::move(entry.label));
    m_arrSearchUrls.push_back(std::move(entry.url));
  }
}

void SearchNavState::launch(const std::string& address) {
  const std::string escaped = search::escapeForShell(address);
  if (log_ && log_->keeping()) log_->note("launch \"" + escaped + "\"");
  ports_.shell.open(launchOwner_, escaped);
}

void SearchNavState::afterLaunch() {
  // Mode 4 stays 4; modes 1, 2 and 3 become 0.
  if (m_nMode != bar_mode::CornerNavigation) m_nMode = bar_mode::Closed;
}

}  // namespace pointseek
