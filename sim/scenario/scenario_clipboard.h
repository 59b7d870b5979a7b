// The `clipboard` verb: text "TEXT", image, busy, peek, and formats with text="TEXT",
// html="TEXT", image and files, each at most once, in any order.
#pragma once

#include "sim/scenario/scenario.h"
#include "sim/scenario/verb_args.h"

namespace pointseek::sim {

// The step of one `clipboard` line; a malformed line throws parse::Malformed.
step::Clipboard parseClipboardLine(const parse::Args& a);

}  // namespace pointseek::sim
