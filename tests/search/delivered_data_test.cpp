// The button data files and the read-me delivered in data/, read as the program reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>

#include "app/search/button_data.h"
#include "app/search/providers.h"
#include "app/search/search_nav_state.h"
#include "sim/host/directory_files.h"
#include "sim/host/fixed_process_info.h"
#include "sim/host/iconv_code_page.h"
#include "sim/host/recording_shell.h"
#include "tests/search/gbk_text.h"

namespace pointseek::search {
namespace {

using pointseek::testing::gbkToUtf8;

const std::filesystem::path DataDir = POINTSEEK_DATA_DIR;

// Binary mode keeps CR LF as it is on disk, which crLfOnly depends on. A file that cannot be
// opened gives an empty string, so callers check for that first.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks both ways: each LF needs a CR before it and each CR an LF after it. "a\r\n" passes; "a\n"
// and a final "\r" fail; empty input passes.
bool crLfOnly(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
  }
  return true;
}

bool hasControlBytes(std::string_view s) {
  for (const char c : s) {
    // Where char is signed, GBK bytes from 0x80 up are negative and would count as below 0x20
    // without this cast.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return true;
  }
  return false;
}

// The marker a template is built with, as BuildSearchUrl finds it; empty when none counts.
std::string countingMarker(std::string_view url) {
  // The order decides when a URL holds several markers: UTF8 wins over GB2312, and GB2312 over
  // GBK. The search is case-sensitive, so a parameter such as "ie=gbk" is not a marker.
  for (const char* marker : {"UTF8", "GB2312", "GBK"}) {
    const std::size_t at = url.find(marker);
    // A marker at offset 0 does not count, and the loop goes on to the next one.
    if (at != std::string_view::npos && at >= 1) return marker;
  }
  return {};
}

// The lines after the header that hold a ";": each must become one entry.
std::size_t entryLines(std::string_view bytes) {
  std::size_t count = 0;
  // `start` stays on the line feed before the line being looked at, so the first step skips the
  // header. Without any line feed the count is 0.
  std::size_t start = bytes.find('\n');
  while (start != std::string_view::npos && start + 1 < bytes.size()) {
    const std::size_t end = bytes.find('\n', start + 1);
    const std::string_view line = bytes.substr(
        start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
    if (line.starts_with("/")) break;
    // Adds at most 1 per line, however many semicolons it holds, because the rest of an entry line
    // is ignored by the parser.
    count += line.find(';') != std::string_view::npos;
    start = end;
  }
  return count;
}

}  // namespace

// Test names and failure messages show the provider by name.
void PrintTo(const SearchProvider& provider, std::ostream* os) { *os << provider.name; }

namespace {

class DeliveredButtonData : public ::testing::TestWithParam<SearchProvider> {
 protected:
  // Loads in the constructor, so each test body starts with the lists of its provider's delivered
  // file. DataDir plays the current directory.
  DeliveredButtonData() : files_(DataDir), bar_(SearchPorts{shell_, codePage_, files_, process_}) {
    bar_.m_nProvider = GetParam().index;
    bar_.LoadButtonData();
  }

  // Reads the file afresh, past the port and the parser, to give the tests something independent
  // to compare the loaded lists with.
  std::string bytes() const { return readFile(DataDir / GetParam().buttonDataFile); }

  sim::RecordingShell shell_;
  sim::IconvCodePage codePage_;
  sim::DirectoryFiles files_;
  sim::FixedProcessInfo process_{""};  // no program folder: the current directory only
  SearchNavState bar_;
};

TEST_P(DeliveredButtonData, IsGbkTextWithCrLfLineEnds) {
  const std::string data = bytes();
  ASSERT_FALSE(data.empty()) << GetParam().buttonDataFile;
  EXPECT_TRUE(gbkToUtf8(data).has_value());
  EXPECT_TRUE(crLfOnly(data));
  // At or above the capacity, the end of the file might not be read and buttons could vanish
  // unnoticed.
  EXPECT_LT(data.size(), ButtonDataCapacity);
}

TEST_P(DeliveredButtonData, EveryEntryLineBecomesAnEntry) {
  // Without this, a missing file would compare 0 entries with 0 lines and pass.
  ASSERT_FALSE(bytes().empty()) << GetParam().buttonDataFile;
  ASSERT_EQ(bar_.m_arrButtonNames.size(), bar_.m_arrSearchUrls.size());
  EXPECT_EQ(bar_.m_arrSearchUrls.size(), entryLines(bytes()));
}

// Entry 0 is the start page, not a search template, so it is checked apart and needs no marker.
TEST_P(DeliveredButtonData, StartsWithASecureStartPage) {
  ASSERT_FALSE(bar_.m_arrSearchUrls.empty());
  const std::string& home = bar_.m_arrSearchUrls[0];
  EXPECT_TRUE(home.starts_with("https://")) << home;
  EXPECT_EQ(home.find(' '), std::string::npos) << home;
  EXPECT_FALSE(hasControlBytes(home)) << home;
}

TEST_P(DeliveredButtonData, HasSeveralButtonsEachWithAMarker) {
  ASSERT_GE(bar_.m_arrSearchUrls.size(), 6u);  // the start page and at least five engines
  for (std::size_t k = 1; k < bar_.m_arrSearchUrls.size(); ++k) {
    const std::string& url = bar_.m_arrSearchUrls[k];
    const std::string& label = bar_.m_arrButtonNames[k];
    SCOPED_TRACE(url);
    EXPECT_TRUE(url.starts_with("https://"));
    EXPECT_FALSE(countingMarker(url).empty());
    // A space or quote in the template would end up in the opened address.
    EXPECT_EQ(url.find_first_of(" \""), std::string::npos);
    EXPECT_FALSE(hasControlBytes(url));
    // Short Chinese labels: two to four characters.
    EXPECT_GE(label.size(), 4u);
    // Sizes are in bytes, and a Chinese character takes two in GBK: 4 to 8 bytes are two to four
    // characters.
    EXPECT_LE(label.size(), 8u);
    EXPECT_FALSE(hasControlBytes(label));
    const auto utf8 = gbkToUtf8(label);
    ASSERT_TRUE(utf8.has_value());
    // Stricter than being valid GBK: both bytes of each character must be 0xA1 or higher, which
    // rules out ASCII and the GBK characters whose second byte is lower.
    EXPECT_TRUE(std::all_of(label.begin(), label.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0xA1;
    })) << *utf8;
  }
}

TEST_P(DeliveredButtonData, AllButtonsAreDrawnOnTheSmallestScreen) {
  // Button k is 7 pixels per label byte plus 6 wide; the bar draws within width - 300.
  constexpr std::size_t SmallestScreenWidth = 1024;
  ASSERT_GT(bar_.m_arrButtonNames.size(), 1u);
  std::size_t width = 0;
  for (std::size_t k = 1; k < bar_.m_arrButtonNames.size(); ++k) {
    // Label sizes are byte counts, so a two-character label gives 7 * 4 + 6 = 34 pixels and a
    // four-character one 62. The limit is 724, which holds eleven of the widest. The start page is
    // left out.
    width += 7 * bar_.m_arrButtonNames[k].size() + 6;
  }
  EXPECT_LE(width, SmallestScreenWidth - 300);
}

TEST_P(DeliveredButtonData, SearchesOpenTheEngineWithTheText) {
  const std::string text = pointseek::testing::gbk("中文");
  for (std::size_t k = 1; k < bar_.m_arrSearchUrls.size(); ++k) {
    bar_.m_nCurButton = static_cast<int32_t>(k);
    bar_.OpenOrSearch(text);
  }
  // One launch per search button, in button order, is what lets launches()[k - 1] be matched with
  // URL k below.
  ASSERT_EQ(shell_.launches().size(), bar_.m_arrSearchUrls.size() - 1);
  for (std::size_t k = 1; k < bar_.m_arrSearchUrls.size(); ++k) {
    const std::string& opened = shell_.launches()[k - 1].address;
    const std::string marker = countingMarker(bar_.m_arrSearchUrls[k]);
    SCOPED_TRACE(opened);
    // The same two characters in three forms: percent-encoded UTF-8, percent-encoded GB2312, and
    // the raw GBK bytes.
    const std::string expected = marker == "UTF8"     ? "%E4%B8%AD%E6%96%87"
                                 : marker == "GB2312" ? "%D6%D0%CE%C4"
                                                      : text;
    EXPECT_NE(opened.find(expected), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Providers, DeliveredButtonData,
                         ::testing::ValuesIn(searchProviders().begin(), searchProviders().end()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // Test names may not contain spaces, while provider names may.
                           std::erase(name, ' ');
                           return name;
                         });

TEST(DeliveredButtonDataSet, UsesEachMarkerWhereItsEngineExpectsIt) {
  std::set<std::string> markers;
  for (const SearchProvider& provider : searchProviders()) {
    sim::RecordingShell shell;
    sim::IconvCodePage codePage;
    sim::DirectoryFiles files(DataDir);
    sim::FixedProcessInfo process{""};
    SearchNavState bar(SearchPorts{shell, codePage, files, process});
    bar.m_nProvider = provider.index;
    bar.LoadButtonData();
    for (std::size_t k = 1; k < bar.m_arrSearchUrls.size(); ++k) {
      const std::string& url = bar.m_arrSearchUrls[k];
      const std::string marker = countingMarker(url);
      markers.insert(marker);
      // A percent-encoded or raw GBK text is understood only where the engine is told so.
      if (marker == "GB2312" || marker == "GBK") {
        // The lower-case name is searched for because it cannot match the upper-case marker
        // itself; it has to be a separate part of the URL.
        EXPECT_TRUE(url.find("gbk") != std::string::npos || url.find("gb2312") != std::string::npos)
            << url;
      }
    }
  }
  // Taken over all providers together. Exact equality also fails if a URL had no marker, since
  // that adds an empty string.
  EXPECT_EQ(markers, (std::set<std::string>{"UTF8", "GB2312", "GBK"}));
}

TEST(DeliveredReadme, IsGbkTextWithCrLfLineEndsNamingProductAndMaker) {
  const std::string data = readFile(DataDir / "readme.txt");
  ASSERT_FALSE(data.empty());
  EXPECT_TRUE(crLfOnly(data));
  // The words looked for are UTF-8 literals, so the GBK bytes must be converted before searching.
  const auto utf8 = gbkToUtf8(data);
  ASSERT_TRUE(utf8.has_value());
  EXPECT_NE(utf8->find("PointSeek"), std::string::npos);
  EXPECT_NE(utf8->find("Larkspur"), std::string::npos);
  for (const char* topic : {"手势", "托盘", "搜索导航栏", "智能浏览"}) {
    EXPECT_NE(utf8->find(topic), std::string::npos) << topic;
  }
}

}  // namespace
}  // namespace pointseek::search
