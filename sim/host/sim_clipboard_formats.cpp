// The simulated clipboard's formats: what other programs put there besides plain text, what
// a scenario's peek shows, and the port's operations on the whole content.
#include <algorithm>

#include "sim/host/sim_clipboard.h"
#include "sim/desktop/gbk.h"
#include "sim/desktop/trace_text.h"

namespace pointseek::sim {
namespace {

namespace cf = ui::clipformat;

void append16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void append32(std::string& out, uint32_t v) {
  append16(out, v & 0xFFFF);
  append16(out, v >> 16);
}

// A picture as a paint program copies it: 2 by 2 pixels, 24 bits, rows padded to 4 bytes.
std::string sampleImage() {
  std::string dib;
  append32(dib, 40);  // the header's size
  append32(dib, 2);   // width
  append32(dib, 2);   // height
  append16(dib, 1);   // planes
  append16(dib, 24);  // bits per pixel
  append32(dib, 0);   // uncompressed
  append32(dib, 16);  // the pixels' size
  for (int i = 0; i < 4; ++i) append32(dib, 0);  // resolution, colours used and important
  const unsigned char pixels[16] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,
                                    0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0};
  dib.append(reinterpret_cast<const char*>(pixels), sizeof pixels);
  return dib;
}

// A file list as a file manager copies it: the list's header, then wide paths, each ending
// in a zero, and one zero more.
std::string sampleFiles() {
  std::string drop;
  append32(drop, 20);  // where the paths start
  append32(drop, 0);   // drop point x, y
  append32(drop, 0);
  append32(drop, 0);  // in the client area
  append32(drop, 1);  // wide characters
  for (const char* path : {"C:\\Users\\user\\Documents\\notes.txt", "C:\\Users\\user\\Pictures\\cat.png"}) {
    for (const char* c = path; *c; ++c) append16(drop, static_cast<unsigned char>(*c));
    append16(drop, 0);
  }
  append16(drop, 0);
  return drop;
}

// The "HTML Format" browsers put there: a header of byte offsets into the UTF-8 markup that
// follows, around the fragment copied. Each offset takes ten digits, so the header's size is
// known before the offsets are.
std::string htmlFormat(const std::string& fragmentUtf8) {
  const std::string before = "<html><body>\r\n<!--StartFragment-->";
  const std::string after = "<!--EndFragment-->\r\n</body></html>";
  const auto header = [](std::size_t start, std::size_t end, std::size_t fragment, std::size_t fragmentEnd) {
    const auto field = [](const char* name, std::size_t offset) {
      const std::string digits = std::to_string(offset);
      return std::string(name) + ':' + std::string(10 - std::min<std::size_t>(10, digits.size()), '0') + digits + "\r\n";
    };
    return "Version:0.9\r\n" + field("StartHTML", start) + field("EndHTML", end) +
           field("StartFragment", fragment) + field("EndFragment", fragmentEnd);
  };
  const std::size_t start = header(0, 0, 0, 0).size();
  const std::size_t fragment = start + before.size();
  const std::size_t fragmentEnd = fragment + fragmentUtf8.size();
  return header(start, fragmentEnd + after.size(), fragment, fragmentEnd) + before + fragmentUtf8 + after;
}

std::string escapeHtml(const std::string& utf8) {
  std::string out;
  for (const char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out.push_back(c);
  }
  return out;
}

}  // namespace

void SimClipboard::refresh() {
  const bool image = store_.holds(cf::Dib) || store_.holds(cf::DibV5) || store_.holds(cf::Bitmap);
  const auto& ansi = store_.ansiText();
  content_ = ansi ? Content::Text : image ? Content::Image : store_.isEmpty() ? Content::Empty : Content::Other;
  text_ = ansi.value_or(std::string());
}

void SimClipboard::putFormats(const std::vector<Piece>& pieces) {
  store_.clear();
  for (const Piece& p : pieces) {
    switch (p.kind) {
      case Piece::Kind::Text: store_.setText(p.text); break;
      case Piece::Kind::Html: store_.set(store_.htmlFormat(), htmlFormat(p.text)); break;
      case Piece::Kind::Image: store_.set(cf::Dib, sampleImage()); break;
      case Piece::Kind::Files: store_.set(cf::Hdrop, sampleFiles()); break;
    }
  }
  refresh();
}

void SimClipboard::putData(ui::ClipboardFormat format, std::optional<std::string> bytes) {
  store_.set(format, std::move(bytes));
  refresh();
}

bool SimClipboard::tryPutCopy(const std::string& utf8) {
  if (busy_ || openBy_) return false;
  putFormats({{Piece::Kind::Text, utf8}, {Piece::Kind::Html, escapeHtml(utf8)}});
  return true;
}

void SimClipboard::peek() {
  std::string line = "clipboard holds";
  if (const auto& ansi = store_.ansiText()) line += " text " + quoteGbk(ansi->substr(0, ansi->find('\0')));
  if (store_.holds(store_.htmlFormat())) line += " html";
  if (store_.holds(cf::Dib) || store_.holds(cf::DibV5) || store_.holds(cf::Bitmap)) line += " image";
  if (store_.holds(cf::Hdrop)) line += " files";
  if (line == "clipboard holds") line += " nothing";
  trace_(std::move(line));
}

std::vector<ui::ClipboardFormat> SimClipboard::formats() {
  if (!openBy_) return {};
  return store_.formats();
}

std::optional<std::size_t> SimClipboard::dataSize(ui::ClipboardFormat format) {
  if (!openBy_) return std::nullopt;
  return store_.dataSize(format);
}

std::optional<std::string> SimClipboard::data(ui::ClipboardFormat format) {
  if (!openBy_) return std::nullopt;
  return store_.data(format);
}

bool SimClipboard::setData(ui::ClipboardFormat format, std::string_view bytes) {
  if (!openBy_ || format == 0) return false;
  store_.set(format, std::string(bytes));
  refresh();
  const std::optional<std::string> name = store_.formatName(format);
  trace_("clipboard set " + (name ? quoteGbk(*name) : std::to_string(format)));
  return true;
}

}  // namespace pointseek::sim
