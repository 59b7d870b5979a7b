#include "app/desktop/cursor_prompt.h"

#include "resources/resource_ids.h"

namespace pointseek {

namespace {

struct PromptRow {
  int code;
  int prompt;       // g_bPlainSmartCursors 0: smart browsing in an enabled browser
  int plainPrompt;  // g_bPlainSmartCursors 1: smart browsing elsewhere
};

constexpr PromptRow PromptTable[] = {
    {23, res::CursorWordSearch, res::CursorWordSearch},  // right drag select
    {24, res::CursorSiteGuide, res::CursorSiteGuide},    // right button held
    {51, res::CursorUpReload, res::CursorUp},            // smart browsing: up, Alt
    {52, res::CursorDownClose, res::CursorDown},         // smart browsing: down
    {53, res::CursorDownReload, res::CursorDown},        // smart browsing entered by wheel up
    {54, res::CursorUpClose, res::CursorUp},             // smart browsing: up
    {WaitPromptCode, res::CursorPleaseWait, res::CursorPleaseWait},
};

}  // namespace

int PromptCursorOf(int code, bool plainSmartCursors) {
  for (const PromptRow& row : PromptTable)
    if (row.code == code) return plainSmartCursors ? row.plainPrompt : row.prompt;
  return 0;
}

void CursorPrompt::LoadCursorSets() {
  // The saved copies must stay those of start-up, so a second call changes nothing.
  if (loaded_) return;
  loaded_ = true;
  // A copy that was killed leaves its prompt installed: saving that as "standard" would
  // bring the prompt back at every restore from now on.
  cursors_.reloadScheme();
  for (size_t i = 0; i < PromptedShapes.size(); ++i)
    saved_[i] = cursors_.copy(cursors_.loadStandard(PromptedShapes[i]));
  for (size_t i = 0; i < prompts_.size(); ++i)
    prompts_[i] = cursors_.loadResource(res::FirstPromptCursor + static_cast<int>(i));
}

void CursorPrompt::SetAllSystemCursors(ui::CursorHandle cursor) {
  for (const int shape : PromptedShapes) cursors_.setSystemCursor(cursors_.copy(cursor), shape);
}

void CursorPrompt::ShowPromptCursor(int code) {
  if (code == RestoreCursorCode) {
    for (size_t i = 0; i < PromptedShapes.size(); ++i)
      cursors_.setSystemCursor(cursors_.copy(saved_[i]), PromptedShapes[i]);
    return;
  }
  const int prompt = PromptCursorOf(code, state_.g_bPlainSmartCursors != 0);
  if (prompt == 0) return;
  // A prompt that failed to load is null: its copies are null and nothing changes.
  SetAllSystemCursors(prompts_[static_cast<size_t>(prompt - res::FirstPromptCursor)]);
}

}  // namespace pointseek
