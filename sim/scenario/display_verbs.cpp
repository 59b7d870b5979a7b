#include "sim/scenario/display_verbs.h"

#include <string>

#include "sim/desktop/gbk.h"

namespace pointseek::sim::parse {

// From 100 % to 500 %, the scales the system offers.
StepAction parseDpi(const Args& a) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Dpi{a.number(0, "dpi", 96, 480)};
}

StepAction parseCodePage(const Args& a) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  const auto codePage = static_cast<uint32_t>(a.number(0, "code page", 1, 65535));
  if (!knownAnsiCodePage(codePage)) fail("codepage: no code page " + std::to_string(codePage));
  return step::CodePage{codePage};
}

}  // namespace pointseek::sim::parse
