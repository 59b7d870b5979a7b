// What the bar paints: its frame lines, the button labels with the current one highlighted,
// and the hint of the mode it was opened in.
#include <gmock/gmock.h>

#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAreArray;

// Builds the paint record of one label. The tests compare whole lines, so font, size, colour and
// transparent background are checked along with the text and its position.
std::string text(int32_t x, int32_t y, const std::string& utf8, const char* color) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " \"" + utf8 + "\" font \"宋体\" -14 color " + color +
         " transparent";
}
// Hints are drawn at y = 32, between the upper frame box, which ends at 28, and the lower line at
// 49.
std::string hint(int32_t x, const std::string& utf8, const char* color) { return text(x, 32, utf8, color); }

constexpr const char* Black = "0,0,0";
constexpr const char* Red = "204,0,0";
constexpr const char* Blue = "0,0,255";
constexpr const char* White = "255,255,255";

// The hints of modes 1 to 4, in three pieces; \u3000 is the ideographic space.
const std::vector<std::string> Hints[4] = {
    {hint(10, "提示：", Black), hint(66, "【左键选择字符串后，左键单击任意搜索按钮就会进行搜索操作】", Red),
     hint(466, "\u3000\u3000【选择字符串后单击中键，直接进行搜索操作】\u3000\u3000\u3000【任意单击左键，隐藏搜索导航栏】",
          Black)},
    {hint(10, "提示：", Black), hint(46, "【仅移动鼠标指针就可以选择搜索引擎，然后直接输入字符串进行搜索操作】", Red),
     hint(526, "\u3000\u3000\u3000【中键单击搜索按钮，切换默认搜索引擎】   【左键单击搜索按钮，对搜索字符串进行搜索操作】",
          Black)},
    {hint(10, "提示：【", Black), hint(66, "无需左键单击搜索框", Red),
     hint(202,
          "，右键单击后，就可以直接通过键盘输入字符串】\u3000\u3000【左键单击搜索按钮，对搜索字符串进行搜索操作】"
          "\u3000\u3000【中键单击搜索按钮，切换默认搜索引擎】",
          Black)},
    {hint(10, "提示：", Black), hint(46, "【无需左键单击搜索，可以直接输入字符串进行搜索操作】", Red),
     hint(430,
          "【仅移动鼠标指针就可以选择搜索引擎】  【中键单击搜索按钮，切换默认搜索引擎】   "
          "【左键单击搜索按钮，对搜索字符串进行搜索操作】",
          Black)},
};

class BarPaint : public SearchUi {
 protected:
  void SetUp() override { startAndSettle(); }
  // Labels as a button data file gives them: GBK bytes, 4, 4 and 8 of them.
  void chineseButtons() {
    // Buttons are numbered from 1: entry 0 of both lists, 百度 and the start page, is never among
    // the painted labels. The expected edges allow 7 pixels a byte plus 6 for the margins, so a
    // label of 4 bytes is 34 wide (297 to 331) and the one of 8 bytes 62 (365 to 427). Each text
    // starts 3 pixels inside its button.
    onProgram([this] {
      CSearchNavBar& b = bar();
      b.m_arrButtonNames = {"\xB0\xD9\xB6\xC8", "\xCD\xF8\xD2\xB3", "\xD7\xCA\xD1\xB6",
                            "\xD0\xC2\xCE\xC5\xCD\xBC\xC6\xAC"};  // 百度 网页 资讯 新闻图片
      b.m_arrSearchUrls = {"http://start.test/", "http://a.test/?q=GBK", "http://b.test/?q=GBK",
                           "http://c.test/?q=GBK"};
    });
  }
  // The current button is set once the bar is open and the repaint comes last, so what is read
  // back shows the state the case asked for.
  void paintWith(int32_t mode, int current) {
    openBar(mode);
    onProgram([this, current] { bar().m_nCurButton = current; });
    repaint(barWindow());
  }
};

// The match is exact in content and order: frame lines first, then the buttons from left to right.
// The highlight must come before its own label, as a filled rectangle drawn later would cover the
// text.
TEST_F(BarPaint, DrawsTheLabelsAndHighlightsTheCurrentButton) {
  const std::vector<std::string> frame = {
      "rectangle 0 0 1024 28 pen 204,204,204 1 brush 255,255,255",
      "rectangle 0 49 1024 50 pen 204,204,204 1 brush 255,255,255",
  };
  // `current` also takes 0 and 4, the values just outside the three buttons, which must highlight
  // nothing.
  struct Case {
    int current;
    std::vector<std::string> buttons;
  };
  // Buttons from x = 297 to 331, 331 to 365 and 365 to 427.
  const Case cases[] = {
      {1,
       {"rectangle 297 5 331 24 pen 0,0,255 1 brush 0,0,255", text(300, 8, "网页", White), text(334, 8, "资讯", Blue),
        text(368, 8, "新闻图片", Blue)}},
      {3,
       {text(300, 8, "网页", Blue), text(334, 8, "资讯", Blue), "rectangle 365 5 427 24 pen 0,0,255 1 brush 0,0,255",
        text(368, 8, "新闻图片", White)}},
      // No button is current: nothing is highlighted.
      {0, {text(300, 8, "网页", Blue), text(334, 8, "资讯", Blue), text(368, 8, "新闻图片", Blue)}},
      {4, {text(300, 8, "网页", Blue), text(334, 8, "资讯", Blue), text(368, 8, "新闻图片", Blue)}},
  };
  chineseButtons();
  for (const Case& c : cases) {
    paintWith(bar_mode::Closed, c.current);
    std::vector<std::string> expected = frame;
    expected.insert(expected.end(), c.buttons.begin(), c.buttons.end());
    EXPECT_THAT(painted(barWindow()), ElementsAreArray(expected)) << c.current;
  }
}

// Button 2 stays current throughout, so between the modes only the hint differs, and it is painted
// after the labels.
TEST_F(BarPaint, ShowsTheHintOfItsMode) {
  chineseButtons();
  for (int32_t mode = 0; mode <= 4; ++mode) {
    paintWith(mode, 2);
    std::vector<std::string> expected = {
        "rectangle 0 0 1024 28 pen 204,204,204 1 brush 255,255,255",
        "rectangle 0 49 1024 50 pen 204,204,204 1 brush 255,255,255",
        text(300, 8, "网页", Blue),
        "rectangle 331 5 365 24 pen 0,0,255 1 brush 0,0,255",
        text(334, 8, "资讯", White),
        text(368, 8, "新闻图片", Blue),
    };
    // Mode 0, the closed one, has no hint; the check also keeps the index from becoming -1, as
    // Hints starts with mode 1.
    if (mode > 0) expected.insert(expected.end(), Hints[mode - 1].begin(), Hints[mode - 1].end());
    EXPECT_THAT(painted(barWindow()), ElementsAreArray(expected)) << "mode " << mode;
  }
}

// Button 1 is made current although no button exists, so neither a label nor a stray highlight may
// appear.
TEST_F(BarPaint, WithoutButtonsOnlyTheFrameLines) {
  onProgram([this] {
    bar().m_arrButtonNames.clear();
    bar().m_arrSearchUrls.clear();
  });
  paintWith(bar_mode::Closed, 1);
  EXPECT_THAT(painted(barWindow()), ElementsAreArray({
                                        "rectangle 0 0 1024 28 pen 204,204,204 1 brush 255,255,255",
                                        "rectangle 0 49 1024 50 pen 204,204,204 1 brush 255,255,255",
                                    }));
}

// Adds the parameter through WithParamInterface because BarPaint is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class BarPaintWidth : public BarPaint, public ::testing::WithParamInterface<int32_t> {
 protected:
  // Replaces the SetUp of BarPaint instead of calling it, so the program starts once, on a screen
  // of the wanted width.
  void SetUp() override { startAndSettle("screen " + std::to_string(GetParam()) + " 600\n"); }
};

// Looks at the first two paint records only, the frame lines, whose right edge must equal the
// screen width.
TEST_P(BarPaintWidth, TheFrameLinesSpanTheScreen) {
  const std::string w = std::to_string(GetParam());
  chineseButtons();
  paintWith(bar_mode::Closed, 0);
  const std::vector<std::string> ops = painted(barWindow());
  // Stops the test here if too little was painted, since the next lines index into the list.
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops[0], "rectangle 0 0 " + w + " 28 pen 204,204,204 1 brush 255,255,255");
  EXPECT_EQ(ops[1], "rectangle 0 49 " + w + " 50 pen 204,204,204 1 brush 255,255,255");
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, BarPaintWidth, ::testing::Values(640, 1600),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

}  // namespace
}  // namespace pointseek::sim::testing
