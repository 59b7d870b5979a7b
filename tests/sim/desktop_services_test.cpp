// The desktop-wide services programs share: the registry, the clipboard and the system
// cursors, each with the platform's failure modes, and what the trace says of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/desktop/gbk.h"
#include "sim/host/sim_clipboard.h"
#include "sim/host/sim_cursors.h"
#include "sim/host/sim_registry.h"

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui::RegistryRoot;

// Fixture for services that report through a callback: each is built with `record`, which appends
// to `trace`, so a test acts on the service and then compares the lines collected. The aliases
// `Registry`, `Clipboard` and `Cursors` name this same class, which gives the tests separate suite
// names without three copies of the fixture.
class Services : public ::testing::Test {
 protected:
  std::vector<std::string> trace;
  // Captures `this`, so a service holding it must not outlive the fixture; the tests keep their
  // services as locals of the test body.
  std::function<void(std::string)> record = [this](std::string l) { trace.push_back(std::move(l)); };
};

using Registry = Services;

TEST_F(Registry, OpensOnlyWhatExistsAndCreatesOnRequest) {
  SimRegistry r(record);
  // An arbitrary nonzero start, so an open that failed but still cleared the handle would show.
  ui::RegistryKey k = 77;
  EXPECT_EQ(r.openKey(RegistryRoot::CurrentUser, "Software\\A", k), ui::RegFileNotFound);
  EXPECT_EQ(k, 77) << "a failed open leaves the handle";
  EXPECT_EQ(r.createKey(RegistryRoot::CurrentUser, "Software\\A", k), ui::RegOk);
  ui::RegistryKey again = 0;
  EXPECT_EQ(r.openKey(RegistryRoot::CurrentUser, "SOFTWARE\\a", again), ui::RegOk) << "names ignore case";
  // Opening a key that is already open yields a second handle rather than the first one again.
  EXPECT_NE(again, 0);
  EXPECT_NE(again, k);
  EXPECT_FALSE(r.keyExists(RegistryRoot::LocalMachine, "Software\\A")) << "the roots are apart";
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Registry, KeepsTypedValuesAndTracesEveryWrite) {
  SimRegistry r(record);
  ui::RegistryKey k = 0;
  r.createKey(RegistryRoot::CurrentUser, "Software\\Larkspur\\P", k);
  EXPECT_EQ(r.setDword(k, "Option_Short", 7), ui::RegOk);
  EXPECT_EQ(r.setDword(k, "option_short", -2), ui::RegOk);  // the same value
  // The explicit length of 5 takes in the NUL after `C:\x`; built from the bare literal, the
  // string would stop before it.
  EXPECT_EQ(r.setString(k, "Path", std::string("C:\\x\0", 5)), ui::RegOk);
  EXPECT_EQ(r.setString(k, *utf8ToGbk("两 字"), *utf8ToGbk("中文") + '\0'), ui::RegOk);
  // A write under another spelling replaces the number but keeps the name as first written, so the
  // list has three names after four writes.
  EXPECT_EQ(r.valueNames(RegistryRoot::CurrentUser, "Software\\Larkspur\\P"),
            (std::vector<std::string>{"Option_Short", "Path", *utf8ToGbk("两 字")}));
  EXPECT_EQ(r.value(RegistryRoot::CurrentUser, "software\\larkspur\\p", "OPTION_SHORT"), RegistryValue::ofNumber(-2));
  // The trace shows each name as the caller spelled it, hence both `Option_Short` and
  // `option_short`. Backslashes are doubled by the trace's own quoting and again by the C++
  // literal, and GBK text comes out as UTF-8.
  EXPECT_THAT(trace, ElementsAre("registry set \"HKCU\\\\Software\\\\Larkspur\\\\P\" Option_Short dword 7",
                                 "registry set \"HKCU\\\\Software\\\\Larkspur\\\\P\" option_short dword -2",
                                 "registry set \"HKCU\\\\Software\\\\Larkspur\\\\P\" Path string \"C:\\\\x\\x00\"",
                                 "registry set \"HKCU\\\\Software\\\\Larkspur\\\\P\" \"两 字\" string \"中文\\x00\""));
}

TEST_F(Registry, ReadsFourBytesTheWayThePlatformDoes) {
  SimRegistry r(record);
  r.preset(RegistryRoot::CurrentUser, "K", "number", RegistryValue::ofNumber(300));
  r.preset(RegistryRoot::CurrentUser, "K", "short", RegistryValue::ofBytes(std::string("ab\0", 3)));
  r.preset(RegistryRoot::CurrentUser, "K", "long", RegistryValue::ofBytes("abcdef"));
  r.preset(RegistryRoot::CurrentUser, "K", "binary", RegistryValue::ofBinary(std::string("\x07\x00", 2)));
  r.preset(RegistryRoot::CurrentUser, "K", "empty", RegistryValue::ofBinary(""));
  ui::RegistryKey k = 0;
  ASSERT_EQ(r.openKey(RegistryRoot::CurrentUser, "K", k), ui::RegOk);
  struct Case {
    const char* name;
    long result;
    ui::RegistryRead read;  // read over {9, 9, 0x55555555}
  };
  const Case cases[] = {
      {"number", ui::RegOk, {ui::RegTypeDword, 4, 300}},
      {"short", ui::RegOk, {ui::RegTypeString, 3, 0x55006261}},  // three bytes over the low end
      {"long", ui::RegMoreData, {ui::RegTypeString, 6, 0x55555555}},
      {"binary", ui::RegOk, {ui::RegTypeBinary, 2, 0x55550007}},
      {"empty", ui::RegOk, {ui::RegTypeBinary, 0, 0x55555555}},
      {"missing", ui::RegFileNotFound, {9, 9, 0x55555555}},
  };
  for (const Case& c : cases) {
    ui::RegistryRead read{9, 9, 0x55555555};
    EXPECT_EQ(r.queryValue(k, c.name, read), c.result) << c.name;
    EXPECT_EQ(read.type, c.read.type) << c.name;
    EXPECT_EQ(read.size, c.read.size) << c.name;
    EXPECT_EQ(read.data, c.read.data) << c.name;
  }
  ui::RegistryRead read{0, 0, 1};
  EXPECT_EQ(r.queryValue(12345, "number", read), SimRegistry::InvalidHandle);
  EXPECT_EQ(r.setDword(0, "number", 2), SimRegistry::InvalidHandle);
  EXPECT_EQ(read.data, 1);
  EXPECT_THAT(trace, IsEmpty()) << "presets are not traced, failed writes neither";
}

TEST_F(Registry, ADeniedRootCannotBeOpenedButKeepsItsValues) {
  SimRegistry r(record);
  r.preset(RegistryRoot::LocalMachine, "Run", "PointSeek", RegistryValue::ofNumber(1));
  // Denied after the preset, since the point is that the value outlives the denial: `value` looks
  // it up by root and path, without a handle.
  r.deny(RegistryRoot::LocalMachine);
  ui::RegistryKey k = 0;
  EXPECT_EQ(r.openKey(RegistryRoot::LocalMachine, "Run", k), ui::RegAccessDenied);
  EXPECT_EQ(r.createKey(RegistryRoot::LocalMachine, "Other", k), ui::RegAccessDenied);
  EXPECT_EQ(k, 0);
  EXPECT_FALSE(r.keyExists(RegistryRoot::LocalMachine, "Other"));
  EXPECT_EQ(r.value(RegistryRoot::LocalMachine, "Run", "PointSeek"), RegistryValue::ofNumber(1));
  // The same name is accepted under the other root, so a denial covers one root and not the whole
  // registry.
  EXPECT_EQ(r.createKey(RegistryRoot::CurrentUser, "Other", k), ui::RegOk);
}

using Clipboard = Services;

TEST_F(Clipboard, GivesTextOnlyWhileOpenAndOnlyTextAsText) {
  SimClipboard c(record);
  EXPECT_FALSE(c.hasText());
  c.putText("hello\0rest");
  EXPECT_TRUE(c.hasText());
  EXPECT_EQ(c.unicodeText(64), std::nullopt) << "not open";
  ASSERT_TRUE(c.open(0x100010));
  EXPECT_EQ(c.unicodeText(64), u"hello");
  c.close();
  c.putImage();
  EXPECT_FALSE(c.hasText());
  ASSERT_TRUE(c.open(0x100010));
  EXPECT_EQ(c.unicodeText(64), std::nullopt);
  EXPECT_TRUE(c.empty());
  c.close();
  EXPECT_FALSE(c.empty()) << "emptying needs it open";
  EXPECT_EQ(c.content(), SimClipboard::Content::Empty);
  EXPECT_THAT(trace, ElementsAre("clipboard read \"hello\"", "clipboard empty"));
}

TEST_F(Clipboard, ReadsNoFurtherThanAsked) {
  SimClipboard c(record);
  c.putText(std::string("abcdef\0gh", 9));
  ASSERT_TRUE(c.open(0x100010));
  EXPECT_EQ(c.unicodeText(3), u"abc");
  EXPECT_EQ(c.unicodeText(6), u"abcdef");
  EXPECT_EQ(c.unicodeText(9), u"abcdef") << "the zero still ends the text";
  EXPECT_EQ(c.unicodeText(0), u"");
  EXPECT_EQ(c.store().dataSize(ui::clipformat::UnicodeText), 20u) << "reading takes nothing away";
  EXPECT_THAT(trace, ElementsAre("clipboard read \"abc\"", "clipboard read \"abcdef\"",
                                 "clipboard read \"abcdef\"", "clipboard read \"\""));
}

TEST_F(Clipboard, CannotBeOpenedWhileAnotherProgramHoldsIt) {
  SimClipboard c(record);
  c.putText("文字");
  c.setBusy(true);
  EXPECT_FALSE(c.open(0x100010));
  EXPECT_TRUE(c.hasText()) << "what it holds can still be asked about";
  c.setBusy(false);
  EXPECT_TRUE(c.open(0x100010));
  EXPECT_TRUE(c.open(0x100010)) << "the same window may open it again";
  EXPECT_FALSE(c.open(0x100020));
  c.close();
  EXPECT_TRUE(c.open(0x100020));
  EXPECT_EQ(c.unicodeText(64), u"文字");
  EXPECT_THAT(trace, ElementsAre("clipboard read \"文字\""));
}

using Cursors = Services;

TEST_F(Cursors, SummarisesThePointerOnceAllSixShapesAreSet) {
  SimCursors c(record);
  std::vector<ui::CursorHandle> saved;
  // Taken before anything is replaced. `loadStandard` gives the shared cursor, whose look follows
  // later replacements, so the copies are what preserves the original shapes.
  for (const int shape : SimCursors::ReplacedShapes) saved.push_back(c.copy(c.loadStandard(shape)));
  const ui::CursorHandle prompt = c.loadResource(146);
  ASSERT_NE(prompt, 0);
  // Installing a cursor hands its handle over to the system, so every shape gets a fresh copy and
  // `h` stays usable for the next one.
  const auto setAll = [&](ui::CursorHandle h) {
    for (const int shape : SimCursors::ReplacedShapes) EXPECT_TRUE(c.setSystemCursor(c.copy(h), shape));
  };
  setAll(prompt);
  EXPECT_EQ(c.installed(32514), (SimCursors::Image{true, 146}));
  // The shared standard cursor now shows the prompt; the copies saved before do not.
  EXPECT_TRUE(c.setSystemCursor(c.copy(c.loadStandard(32512)), 32515));
  EXPECT_EQ(c.installed(32515), (SimCursors::Image{true, 146}));
  setAll(c.loadResource(148));  // a new prompt replaces the old one
  // The restore runs twice to show that the saved handles survive it, because copies of them are
  // installed and not the handles themselves.
  for (size_t i = 0; i < saved.size(); ++i)
    EXPECT_TRUE(c.setSystemCursor(c.copy(saved[i]), SimCursors::ReplacedShapes[i]));
  for (size_t i = 0; i < saved.size(); ++i)
    EXPECT_TRUE(c.setSystemCursor(c.copy(saved[i]), SimCursors::ReplacedShapes[i]));
  // One line per complete set of six, also when the set repeats the one before; the single
  // replacement made in between adds none.
  EXPECT_THAT(trace, ElementsAre("cursors prompt 146", "cursors prompt 148", "cursors standard", "cursors standard"));
}

TEST_F(Cursors, FailsLikeThePlatformForBadHandles) {
  SimCursors c(record);
  EXPECT_EQ(c.loadResource(144), 0);
  EXPECT_EQ(c.loadResource(154), 0);
  EXPECT_EQ(c.loadStandard(1), 0);
  EXPECT_EQ(c.copy(0), 0);
  EXPECT_FALSE(c.setSystemCursor(0, 32512));
  const ui::CursorHandle h = c.loadResource(145);
  EXPECT_TRUE(c.setSystemCursor(h, 32512));
  EXPECT_FALSE(c.setSystemCursor(h, 32513)) << "the system owns it now";
  // A successful install ends the caller's use of the handle, which is why the second attempt with
  // it fails.
  EXPECT_FALSE(c.isValid(h));
  EXPECT_THAT(trace, IsEmpty()) << "one shape is no summary";
}

TEST_F(Cursors, ACopyOfTheSharedCursorShowsWhatIsInstalledThen) {
  SimCursors c(record);
  const ui::CursorHandle before = c.copy(c.loadStandard(32514));
  c.setSystemCursor(c.loadResource(147), 32514);
  const ui::CursorHandle after = c.copy(c.loadStandard(32514));
  c.setSystemCursor(after, 32513);
  // The flag in `Image` tells a loaded resource from a standard shape: {true, 147} is resource
  // 147, {false, 32514} the platform's own shape 32514.
  EXPECT_EQ(c.installed(32513), (SimCursors::Image{true, 147}));
  c.setSystemCursor(before, 32513);
  EXPECT_EQ(c.installed(32513), (SimCursors::Image{false, 32514}));
}

}  // namespace
}  // namespace pointseek::sim
