/*
 * Builds the step for a clipboard line, which has two shapes: `formats` followed by a list of
 * pieces, or one content word, with a text after it if that word is `text`. The list is read by
 * parseClipboardPieces, which returns its complaint as a string; parseClipboardLine puts the verb
 * in front and raises it through fail().
 */
#include "sim/scenario/scenario_clipboard.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/desktop/gbk.h"

namespace pointseek::sim {
namespace {

// The words after `formats`; nullopt and `out` filled in the order given, or what is wrong.
std::optional<std::string> parseClipboardPieces(std::span<const Token> words,
                                                std::vector<ClipboardPiece>& out) {
  using Kind = ClipboardPiece::Kind;
  out.clear();
  if (words.empty()) return "formats: name at least one of text=, html=, image, files";
  for (const Token& t : words) {
    ClipboardPiece piece;
    // A bare word is its own name, so `image` and `text="a"` go through the same chain of tests.
    const std::string& name = t.key.empty() ? t.value : t.key;
    if (t.key.empty() && t.quoted) return "formats: a format's name must not be quoted";
    if (name == "text" || name == "html") {
      if (t.key.empty()) return "formats: " + name + " needs its text: " + name + "=\"TEXT\"";
      piece.kind = name == "text" ? Kind::Text : Kind::Html;
      if (piece.kind == Kind::Html) {
        piece.text = t.value;  // the markup stays UTF-8, as the format wants it
      } else if (isUtf8(t.value)) {
        piece.text = t.value;
      } else {
        return "formats: text is not UTF-8 text";
      }
    } else if (name == "image" || name == "files") {
      if (!t.key.empty()) return "formats: " + name + " takes no value";
      piece.kind = name == "image" ? Kind::Image : Kind::Files;
    } else {
      return "formats: expected text=, html=, image or files, got '" + name + "'";
    }
    // A kind may occur once, so the list never holds more than four pieces.
    if (std::any_of(out.begin(), out.end(), [&](const ClipboardPiece& p) { return p.kind == piece.kind; }))
      return "formats: " + name + " given twice";
    out.push_back(std::move(piece));
  }
  return std::nullopt;
}

}  // namespace

using namespace parse;

step::Clipboard parseClipboardLine(const Args& a) {
  step::Clipboard c;
  // Handled before the checks below, which would refuse the key=value words that `formats` takes.
  if (a.count() >= 1 && a.word(0, "content") == "formats") {
    // subspan(1) drops the word `formats` itself.
    if (auto error = parseClipboardPieces(a.words().subspan(1), c.pieces)) fail("clipboard: " + *error);
    c.kind = step::Clipboard::Kind::Formats;
    return c;
  }
  a.expectCount(1, 2);
  a.expectNoKeys();
  const std::string& kind = a.word(0, "content");
  if (kind == "text") {
    // The kind needs no setting, because Text is the step's default.
    if (a.count() != 2) fail("clipboard: text needs its \"TEXT\"");
    c.text = unicode(a, a.at(1).value, "text");
    return c;
  }
  if (a.count() != 1) fail("clipboard: only text takes a text");
  if (kind == "image") c.kind = step::Clipboard::Kind::Image;
  else if (kind == "busy") c.kind = step::Clipboard::Kind::Busy;
  else if (kind == "peek") c.kind = step::Clipboard::Kind::Peek;
  else fail("clipboard: expected text, formats, image, busy or peek, got '" + kind + "'");
  return c;
}

}  // namespace pointseek::sim
