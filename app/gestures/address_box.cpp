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
  if (log_.keeping()) log_.note("gesture address box click, foreground " + browsers_.describe(0));
  if (browsers_.IsSupportedBrowser(0) != 1) {
    hooks_.sendHook(protocol::cmd::Corner, protocol::sub::AddressBoxMode, 0);
    return;
  }
  bar_.showForAddressBox(screen_.m_cxScreen);
  hooks_.sendHook(protocol::cmd::Corner, protocol::sub::AddressBoxMode, 1);
}

void AddressBox::onAddressTyping() { bar_.collapseForTyping(screen_.m_cxScreen); }

void AddressBox::onEnterAddressBox(std::intptr_t flag) {
  // The selection search reads a copy that is to be searched.
  const int reading = flag == 0 ? frametimer::ResubmitAddressBox : frametimer::OpenCopied;
  log_.note(flag == 0 ? "gesture address-box Enter, given back to the browser" : "gesture address-box Enter, searched");
  capture_.starting(reading);
  keys::SelectAll(input_);
  input_.sleep(50);
  capture_.copySending(reading);
  keys::Copy(input_);
  input_.sleep(50);
  bar_.setSelectAllOnClick(false);
  timers_.startTimer(reading, 300);
}

void AddressBox::onTimer(int id) {
  if (id != frametimer::ResubmitAddressBox) return;
  resubmitAddressBox();
  capture_.readingDone(id);
}

void AddressBox::resubmitAddressBox() {
  timers_.stopTimer(frametimer::ResubmitAddressBox);
  ClipboardTextReading clip(clipboard_, codePage_, owner_);
  if (log_.keeping()) log_.note(CaptureOutcome(clip, "the address box"));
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
