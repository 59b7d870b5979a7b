// What a fake browser does with key presses: the browser's own shortcuts first, then the
// keys of the part with the focus. Releases do nothing.
#include "hooklib/system_numbers.h"
#include "sim/browsers/fake_browser.h"
#include "sim/browsers/shared_clipboard.h"
#include "sim/desktop/gbk.h"

namespace pointseek::sim {
namespace {

// Windows' virtual-key codes.
namespace key {
using namespace sys::vk;
constexpr uint32_t A = 'A', C = 'C', T = 'T', V = 'V', W = 'W';
}  // namespace key

bool isLetter(uint32_t vk) { return vk >= 'A' && vk <= 'Z'; }
bool isDigit(uint32_t vk) { return vk >= '0' && vk <= '9'; }

}  // namespace

FakeBrowser::Modifiers FakeBrowser::modifiers() const {
  // The keyboard as it stood when the key's message was made: the desktop delivers at once.
  const auto down = [this](uint32_t a, uint32_t b, uint32_t c) {
    return desk_.keyDown(a) || desk_.keyDown(b) || desk_.keyDown(c);
  };
  return {down(key::Control, key::LControl, key::RControl), down(key::Shift, key::LShift, key::RShift),
          down(key::Menu, key::LMenu, key::RMenu)};
}

void FakeBrowser::keyDown(uint32_t vk) {
  if (menuOpen_) {
    // The open menu has the keyboard; only Esc does anything to it.
    if (vk == key::Escape) closeMenu();
    return;
  }
  const Modifiers m = modifiers();
  if (browserKey(vk, m)) return;
  if (focus_ == Focus::Address) addressKey(vk, m);
  else pageKey(vk, m);
}

bool FakeBrowser::browserKey(uint32_t vk, Modifiers m) {
  if (m.alt && !m.ctrl && vk == key::Left) back();
  else if (m.alt && !m.ctrl && vk == key::Right) forward();
  else if (vk == key::F5) {
    trace("refresh");
    shown();
  } else if (m.ctrl && !m.alt && !m.shift && vk == key::W) {
    trace("closetab");
    tabs_.close(BlankAddress);
    shown();
  } else if (m.ctrl && m.shift && !m.alt && vk == key::T) {
    trace("reopentab");
    if (tabs_.reopen()) shown();
  } else {
    return false;
  }
  return true;
}

void FakeBrowser::pageKey(uint32_t vk, Modifiers m) {
  if (m.ctrl && !m.alt) {
    if (vk == key::C) copy(page_.selectedText());
    if (vk == key::A) {
      page_.selectAll();
      traceSelection(page_.selectedText());
    }
    return;
  }
  if (m.ctrl || m.alt) return;
  switch (vk) {
    case key::Next: trace("pagedown"); break;
    case key::Prior: trace("pageup"); break;
    case key::Home: trace("top"); break;
    case key::End: trace("end"); break;
    case key::Left: trace("scroll left"); break;
    case key::Right: trace("scroll right"); break;
    default: break;
  }
}

void FakeBrowser::addressKey(uint32_t vk, Modifiers m) {
  if (m.ctrl && !m.alt) {
    if (vk == key::C) copy(box_.selectedText());
    if (vk == key::A) {
      box_.selectAll();
      traceSelection(box_.selectedText());
    }
    if (vk == key::V) paste();
    return;
  }
  if (m.ctrl || m.alt) return;
  if (isLetter(vk) || isDigit(vk)) {
    // The box takes the character the key types, as the keyboard layout gives it unshifted.
    const char c = static_cast<char>(isLetter(vk) ? vk - 'A' + 'a' : vk);
    box_.replaceSelection(std::string(1, c));
    addressEdited();
    return;
  }
  switch (vk) {
    case key::Return: {
      const std::string typed = box_.text();
      if (typed.empty()) return;
      // The page takes the focus when it loads.
      setFocus(Focus::Page);
      go(lossyGbk(typed));
      return;
    }
    case key::Left: box_.caretLeft(); break;
    case key::Right: box_.caretRight(); break;
    case key::Home: box_.caretHome(); break;
    case key::End: box_.caretEnd(); break;
    default: break;
  }
}

void FakeBrowser::copy(const std::string& text) {
  if (text.empty()) return;
  // OpenClipboard fails while another program holds it open: the copy is lost.
  if (!clipboard_.tryPutCopy(text)) return;
  tracedUtf8("copy", text);
}

void FakeBrowser::paste() {
  const std::optional<std::string> text = clipboard_.tryReadText();
  if (!text || text->empty()) return;
  box_.replaceSelection(*text);
  addressEdited();
  tracedUtf8("paste", *text);
}

}  // namespace pointseek::sim
