// Texts in the trace: GBK shown as UTF-8 in quotes, with the scenario's escapes.
#include "sim/desktop/trace_text.h"

#include <gtest/gtest.h>

#include "sim/desktop/gbk.h"

namespace pointseek::sim {
namespace {

TEST(TraceText, ShowsGbkAsUtf8AndEverythingElseEscaped) {
  struct Case {
    std::string gbk;
    std::string shown;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"readme.txt", "\"readme.txt\""},
      {*utf8ToGbk("搜索导航"), "\"搜索导航\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\Program Files", "\"C:\\\\Program Files\""},
      {std::string("path\0", 5), "\"path\\x00\""},
      {"tab\there\x7F", "\"tab\\x09here\\x7F\""},
      {"\x80", "\"\\x80\""},                      // not a GBK lead byte
      {"\xFF\xB0\xA1", "\"\\xFF啊\""},            // nor is 0xFF; then 啊
      {"\xB0", "\"\\xB0\""},                      // a lead byte without its trail
      {"\xB0\x20", "\"\\xB0 \""},                 // a trail byte GBK does not allow
      {*utf8ToGbk("a啊") + "b", "\"a啊b\""},
  };
  for (const Case& c : cases) EXPECT_EQ(quoteGbk(c.gbk), c.shown) << c.shown;
}

TEST(TraceText, ShowsUtf8AsItIsAndBrokenBytesEscaped) {
  struct Case {
    std::string utf8;
    std::string shown;
  };
  const Case cases[] = {
      {"注意", "\"注意\""},
      {"PointSeek已经运行", "\"PointSeek已经运行\""},
      {"\\ \"", "\"\\\\ \\\"\""},
      {"\xE6\xB3", "\"\\xE6\\xB3\""},          // cut short
      {"\xC0\xAF", "\"\\xC0\\xAF\""},          // overlong
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},  // a surrogate
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"\n", "\"\\x0A\""},
  };
  for (const Case& c : cases) EXPECT_EQ(quoteUtf8(c.utf8), c.shown) << c.shown;
}

}  // namespace
}  // namespace pointseek::sim
