// The user's clipboard survives a capture: kept before the program empties it and the
// browser copies the selection, put back afterwards, byte for byte, unless the user copied
// something new meanwhile.
#include "app/desktop/clipboard_keeper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/host/simulation.h"
#include "sim/desktop/gbk.h"

namespace pointseek {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ui::ClipboardFormat;
using Piece = sim::ClipboardPiece;
namespace cf = ui::clipformat;

constexpr WindowId Program = 0x100000;
constexpr WindowId OtherProgram = 0x200000;

// The program's sleep on the virtual clock; another program that holds the clipboard open
// lets go once the clock reaches `releaseAt`.
class Pauses final : public ui::Input {
 public:
  Pauses(sim::SimDesktop& desk, sim::SimClipboard& clip) : desk_(desk), clip_(clip) {}
  std::optional<int64_t> releaseAt;

  void key(uint8_t, bool) override {}
  void mouseButton(uint32_t) override {}
  void setCursorPos(ui::Point) override {}
  ui::Point cursorPos() override { return {}; }
  bool keyDownNow(int) override { return false; }
  std::optional<uint32_t> lastInputTime() override { return std::nullopt; }

 protected:
  void pause(int ms) override {
    desk_.host().sleep(ms);
    if (releaseAt && desk_.now() >= *releaseAt) clip_.setBusy(false);
  }

 private:
  sim::SimDesktop& desk_;
  sim::SimClipboard& clip_;
};

using Snapshot = std::vector<std::pair<ClipboardFormat, std::optional<std::string>>>;

class KeepingTheClipboard : public ::testing::Test {
 protected:
  sim::Simulation sim;
  sim::SimClipboard& clip = sim.clipboard();
  Pauses pauses{sim.desktop(), clip};
  ClipboardKeeper keeper{clip, pauses, Program};
  const ClipboardFormat excludeMark = clip.registerFormat(ClipboardKeeper::ExcludeFromMonitorsFormat);
  const ClipboardFormat historyMark = clip.registerFormat(ClipboardKeeper::HistoryFormat);

  static std::string gbk(const char* utf8) { return *sim::utf8ToGbk(utf8); }

  // What the capture does to the clipboard: the program empties it, the browser copies the
  // selection. The sequence number after the copy is the one a restore must still find.
  uint32_t capture(const std::string& selection) {
    EXPECT_TRUE(clip.open(Program));
    clip.empty();
    clip.close();
    EXPECT_TRUE(clip.tryPutCopy(selection));
    return clip.sequenceNumber();
  }

  // Every format with its data, as another program reading the clipboard sees them; the
  // marks of a restore left out.
  Snapshot snapshot() {
    Snapshot out;
    EXPECT_TRUE(clip.open(OtherProgram));
    for (const ClipboardFormat f : clip.formats())
      if (f != excludeMark && f != historyMark) out.emplace_back(f, clip.data(f));
    clip.close();
    return out;
  }

  // The user's text kept, then a capture of "word": what a restore starts from, with the
  // sequence number after the copy.
  std::pair<KeptClipboard, uint32_t> keptAndCaptured() {
    clip.putFormats({{sim::ClipboardPiece::Kind::Text, "abc"}});
    std::optional<KeptClipboard> kept = keeper.keep();
    EXPECT_TRUE(kept.has_value());
    const uint32_t afterCopy = capture("word");
    return {kept.value_or(KeptClipboard{}), afterCopy};
  }

  std::vector<std::string> sleeps() {
    std::vector<std::string> out;
    for (const std::string& line : sim.desktop().trace())
      if (line.starts_with("sleep ")) out.push_back(line);
    return out;
  }

  std::string peek() {
    sim.desktop().clearTrace();
    clip.peek();
    return sim.desktop().trace().back();
  }
};

// ---- what is kept

struct KeptCase {
  const char* name;
  std::function<void(sim::SimClipboard&)> put;
  std::vector<std::string> kept;  // format numbers, registered ones by name
};

std::string describe(sim::SimClipboard& clip, ClipboardFormat f) {
  const auto name = clip.store().formatName(f);
  return name ? *name : std::to_string(f);
}

class WhatIsKept : public KeepingTheClipboard, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(WhatIsKept, OnlyFormatsThatMeanTheSameToEveryProgramAndAreNotDerived) {
  GetParam().put(clip);
  const Snapshot before = snapshot();
  const std::optional<KeptClipboard> kept = keeper.keep();
  ASSERT_TRUE(kept.has_value());
  std::vector<std::string> names;
  std::size_t bytes = 0;
  for (const KeptFormat& k : kept->formats) {
    names.push_back(describe(clip, k.format));
    bytes += k.bytes.size();
    // The bytes are the clipboard's own.
    bool found = false;
    for (const auto& [f, data] : before)
      if (f == k.format) found = data == k.bytes;
    EXPECT_TRUE(found) << GetParam().name << ": format " << k.format << " kept with other bytes";
  }
  EXPECT_THAT(names, ElementsAreArray(GetParam().kept)) << GetParam().name;
  EXPECT_EQ(kept->bytes, bytes);
  EXPECT_EQ(kept->sequence, clip.sequenceNumber());
  EXPECT_EQ(snapshot(), before) << "keeping changes nothing";
  EXPECT_FALSE(clip.isOpen());
}

void putText(sim::SimClipboard& c) { c.putFormats({{Piece::Kind::Text, "abc"}}); }

INSTANTIATE_TEST_SUITE_P(
    Clipboards, WhatIsKept,
    ::testing::Values(
        KeptCase{"text, HTML, an image and files",
                 [](sim::SimClipboard& c) {
                   c.putFormats({{Piece::Kind::Text, "\xB4\xCA"}, {Piece::Kind::Html, "<i>x</i>"},
                                 {Piece::Kind::Image, ""}, {Piece::Kind::Files, ""}});
                 },
                 {"13", "HTML Format", "8", "15"}},
        // A program that sets the ANSI text: the system derives the Unicode text from it, and
        // the ANSI text again from that when the Unicode text is put back.
        KeptCase{"ANSI text set by its program",
                 [](sim::SimClipboard& c) {
                   c.putData(cf::Text, std::string("abc\0", 4));
                 },
                 {"13"}},
        KeptCase{"drawing objects beside the bytes they come from",
                 [](sim::SimClipboard& c) {
                   c.putData(cf::EnhMetafile, std::string("EMF bits"));
                   c.putData(cf::MetafilePict, std::string("a metafile's handle"));
                   c.putData(cf::Dib, std::string("DIB bits"));
                   c.putData(cf::Palette, std::nullopt);
                 },
                 {"14", "8"}},
        // Even where a palette's data could be read, the system makes it again from the bitmap.
        KeptCase{"a picture whose only bytes are a V5 bitmap",
                 [](sim::SimClipboard& c) {
                   c.putData(cf::DibV5, std::string("DIB V5 bits"));
                   c.putData(cf::Palette, std::string("palette bytes"));
                 },
                 {"17"}},
        KeptCase{"owner-drawn, private and drawing-object formats",
                 [](sim::SimClipboard& c) {
                   c.putData(cf::OwnerDisplay, std::nullopt);
                   c.putData(cf::PrivateFirst, std::string("p1"));
                   c.putData(cf::PrivateLast, std::string("p2"));
                   c.putData(cf::GdiObjectFirst, std::string("g1"));
                   c.putData(cf::GdiObjectLast, std::string("g2"));
                   c.putData(c.registerFormat("Ink Serialized Format"), std::string("ink"));
                 },
                 {"Ink Serialized Format"}},
        KeptCase{"data its owner promised and never rendered",
                 [](sim::SimClipboard& c) {
                   putText(c);
                   c.putData(c.registerFormat("Rich Text Format"), std::nullopt);
                 },
                 {"13"}},
        KeptCase{"the marks of an earlier restore",
                 [](sim::SimClipboard& c) {
                   putText(c);
                   c.putData(c.registerFormat("excludeclipboardcontentfrommonitorprocessing"),
                                 std::string(4, '\0'));
                   c.putData(c.registerFormat(ClipboardKeeper::HistoryFormat), std::string(4, '\0'));
                 },
                 {"13"}},
        KeptCase{"nothing", [](sim::SimClipboard&) {}, {}}),
    [](const auto& info) {
      std::string n;
      for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

TEST_F(KeepingTheClipboard, KeepsUpToTheBoundAndNothingBeyondIt) {
  const ClipboardFormat big = clip.registerFormat("Big Picture");
  for (const std::size_t over : {std::size_t{0}, std::size_t{1}}) {
    clip.putImage();
    const std::size_t image = *clip.store().dataSize(cf::Dib);
    clip.putData(big, std::string(ClipboardKeeper::MaxKeptBytes - image + over, 'x'));
    const std::optional<KeptClipboard> kept = keeper.keep();
    EXPECT_EQ(kept.has_value(), over == 0) << over << " byte(s) over the bound";
    if (kept) {
      EXPECT_EQ(kept->bytes, ClipboardKeeper::MaxKeptBytes);
    }
    EXPECT_FALSE(clip.isOpen());
  }
}

TEST_F(KeepingTheClipboard, KeepsNothingWhileAnotherProgramHoldsTheClipboardThroughEveryTry) {
  putText(clip);
  clip.setBusy(true);
  const int64_t t0 = sim.desktop().now();
  EXPECT_FALSE(keeper.keep().has_value());
  EXPECT_EQ(sim.desktop().now() - t0, 500);
  pauses.releaseAt = sim.desktop().now() + 50;
  const std::optional<KeptClipboard> kept = keeper.keep();
  ASSERT_TRUE(kept.has_value()) << "kept once the other program let go";
  EXPECT_EQ(kept->formats.size(), 1u);
}

// ---- putting it back

TEST_F(KeepingTheClipboard, PutsEveryFormatBackByteForByteAfterACapture) {
  clip.putFormats({{Piece::Kind::Text, "我的 文字"}, {Piece::Kind::Html, "<p>我的</p>"},
                   {Piece::Kind::Image, ""}, {Piece::Kind::Files, ""}});
  const Snapshot before = snapshot();
  const std::optional<KeptClipboard> kept = keeper.keep();
  ASSERT_TRUE(kept.has_value());
  const uint32_t afterCopy = capture("选中");
  ASSERT_NE(snapshot(), before);

  sim.desktop().clearTrace();
  EXPECT_EQ(keeper.restore(*kept, afterCopy), ClipboardKeeper::Restore::Done);
  // One open: emptied once, then every format and the two marks.
  EXPECT_THAT(sim.desktop().trace(),
              ElementsAre("clipboard empty", "clipboard set 13", "clipboard set \"HTML Format\"", "clipboard set 8",
                          "clipboard set 15", "clipboard set \"ExcludeClipboardContentFromMonitorProcessing\"",
                          "clipboard set \"CanIncludeInClipboardHistory\""));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(peek(), "clipboard holds text \"我的 文字\" html image files");
  EXPECT_FALSE(clip.isOpen());
  ASSERT_TRUE(clip.open(OtherProgram));
  EXPECT_EQ(clip.data(excludeMark), std::string(4, '\0'));
  EXPECT_EQ(clip.data(historyMark), std::string(4, '\0'));
  clip.close();
}

TEST_F(KeepingTheClipboard, PutsAnEmptyClipboardBackEmpty) {
  const std::optional<KeptClipboard> kept = keeper.keep();
  ASSERT_TRUE(kept.has_value());
  const uint32_t afterCopy = capture("word");
  EXPECT_EQ(keeper.restore(*kept, afterCopy), ClipboardKeeper::Restore::Done);
  EXPECT_EQ(peek(), "clipboard holds nothing");
  EXPECT_FALSE(clip.hasText());
}

TEST_F(KeepingTheClipboard, LeavesANewCopyOfTheUsersInPlace) {
  const auto [kept, afterCopy] = keptAndCaptured();
  clip.putFormats({{Piece::Kind::Image, ""}});  // the user copies a picture meanwhile
  sim.desktop().clearTrace();
  EXPECT_EQ(keeper.restore(kept, afterCopy), ClipboardKeeper::Restore::Moved);
  EXPECT_THAT(sim.desktop().trace(), ElementsAre()) << "nothing emptied, nothing set";
  EXPECT_EQ(peek(), "clipboard holds image");
  EXPECT_FALSE(clip.isOpen());
}

TEST_F(KeepingTheClipboard, GivesUpAfterHalfASecondLeavingTheOtherProgramsClipboard) {
  const auto [kept, afterCopy] = keptAndCaptured();
  clip.setBusy(true);
  sim.desktop().clearTrace();
  const int64_t t0 = sim.desktop().now();
  EXPECT_EQ(keeper.restore(kept, afterCopy), ClipboardKeeper::Restore::Busy);
  EXPECT_EQ(sim.desktop().now() - t0, 500);
  EXPECT_THAT(sleeps(), ElementsAre("sleep 20", "sleep 40", "sleep 80", "sleep 160", "sleep 200"));
  clip.setBusy(false);
  EXPECT_EQ(peek(), "clipboard holds text \"word\" html");
}

TEST_F(KeepingTheClipboard, TriesAgainUntilTheOtherProgramLetsGo) {
  const auto [kept, afterCopy] = keptAndCaptured();
  clip.setBusy(true);
  const int64_t t0 = sim.desktop().now();
  pauses.releaseAt = t0 + 100;
  sim.desktop().clearTrace();
  EXPECT_EQ(keeper.restore(kept, afterCopy), ClipboardKeeper::Restore::Done);
  EXPECT_EQ(sim.desktop().now() - t0, 140);
  EXPECT_THAT(sleeps(), ElementsAre("sleep 20", "sleep 40", "sleep 80"));
  EXPECT_EQ(peek(), "clipboard holds text \"abc\"");
}

}  // namespace
}  // namespace pointseek
