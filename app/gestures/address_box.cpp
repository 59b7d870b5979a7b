#include "app/gestures/address_box.h"

#include "app/desktop/clipboard_text.h"
#include "app/desktop/key_sequences.h"
#include "app/gestures/frame_timers.h"
#include "hooklib/protocol.h"

namespace pointseek {

namespace {

// A hook command the library ignores, sent as a trace of what the program did.
constexpr int ResubmitCommandSub = 5201;  // with type 1000

}  // namespace

void AddressBox::onAddressBoxClicked() {
  if (browsers_.IsSupportedBrowser(0) != 1) {
    hooks_.sendHook(protocol::cmd::Corner, protocol::sub::AddressBoxMode, 0);
    return;
  }
  bar_.showForAddressBox(screen_.m_cxScreen);
  hooks_.sendHook(protocol::cmd::Corner, protocol::sub::AddressBoxMode, 1);
}

void AddressBox::onAddressTyping() { bar_.collapseForTyping(screen_.m_cxScreen); }

void AddressBox::onEnterAddressBox(std::intptr_t flag) {
  keys::SelectAll(input_);
  input_.sleep(50);
  keys::Copy(input_);
  input_.sleep(50);
  bar_.setSelectAllOnClick(false);
  if (flag == 0) timers_.startTimer(frametimer::ResubmitAddressBox, 300);
  else timers_.startTimer(frametimer::OpenCopied, 300);
}

void AddressBox::onTimer(int id) {
  if (id == frametimer::ResubmitAddressBox) resubmitAddressBox();
}

void AddressBox::resubmitAddressBox() {
  timers_.stopTimer(frametimer::ResubmitAddressBox);
  ClipboardTextReading clip(clipboard_, codePage_, owner_);
  if (!clip.usableText()) return;
  hooks_.sendHook(protocol::cmd::Corner, ResubmitCommandSub);
  // Closed before the paste: while the clipboard is open no other program can read it.
  clip.close();
  keys::ctrlChord(input_, 'V', 50);
  input_.sleep(150);
  keys::press(input_, keys::Return);
  input_.sleep(50);
}

}  // namespace pointseek
