// The bar's search box is a Unicode control: it shows a captured text whole, and a text
// typed into it with characters GBK lacks is searched with those characters by a UTF-8
// engine ("?" for each by the others).
#include <gmock/gmock.h>

#include "sim/desktop/gbk.h"
#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;

class UnicodeBox : public SearchUi {
 protected:
  void setUtf8AndGbkButtons() {
    onProgram([this] {
      CSearchNavBar& b = bar();
      b.m_arrButtonNames = {"start", "u", "g"};
      b.m_arrSearchUrls = {"http://start.test/", "http://u.test/?q=UTF8", "http://g.test/?q=GBK"};
    });
  }
  void searchBoxWith(int32_t button) {
    onProgram([this, button] {
      bar().m_nCurButton = button;
      bar().search(bar().readSearchBox());
    });
  }
};

TEST_F(UnicodeBox, ATypedTextIsSearchedWithEveryCharacterByAUtf8Engine) {
  startAndSettle();
  setUtf8AndGbkButtons();
  const struct {
    const char* typed;
    int32_t button;
    const char* launch;
  } cases[] = {
      {"한글 검색", 1, "launch \"http://u.test/?q=%ED%95%9C%EA%B8%80%20%EA%B2%80%EC%83%89\""},
      {"한글 검색", 2, "launch \"http://g.test/?q=??%20??\""},
      {"中文", 1, "launch \"http://u.test/?q=%E4%B8%AD%E6%96%87\""},
      // A text GBK holds after one it lacks: the box's text, not the one before, is searched.
      {"x 😀", 1, "launch \"http://u.test/?q=x%20%F0%9F%98%80\""},
      {"?", 1, "launch \"http://u.test/?q=?\""},
  };
  for (const auto& c : cases) {
    play("searchbox \"" + std::string(c.typed) + "\"\n");
    clearTrace();
    searchBoxWith(c.button);
    EXPECT_THAT(lines("launch "), ElementsAre(c.launch)) << c.typed;
  }
}

TEST_F(UnicodeBox, ShowsACapturedTextWhole) {
  startAndSettle(
      "window taskbar Shell_TrayWnd rect=0,738,1024,768\n"
      "browser chrome chrome address=\"http://start.test/\"\n"
      "pagetext chrome \"한국어 검색 😀 日本\"\n");
  play("move 5 200\npress right\nmove 30 200\nmove 150 200\nrelease right\nwait 400\n");
  EXPECT_EQ(sim.program()->windows().controlTextUtf8(searchBox()), "한국어 검색 😀 日本");
  EXPECT_EQ(boxText(), "??? ?? ? " + *utf8ToGbk("日本")) << "its GBK form";
  EXPECT_EQ(bar().m_strSearchText, boxText());
}

}  // namespace
}  // namespace pointseek::sim::testing
