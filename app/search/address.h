// Telling a web address from a search term, and making an address safe to hand to the shell.
#pragma once

#include <string>
#include <string_view>

namespace pointseek::search {

// True when one of the address tokens (".com", ".", ".net", ... ".tw") first occurs at
// position 1 or later. A token seen only at position 0 does not count.
bool isAddress(std::string_view text);

// The address as it is opened: unchanged when it begins with "http://" or "https://",
// otherwise with "http://" in front.
std::string withScheme(std::string_view address);

// Percent-encodes the double quote and the control bytes (below 0x20, and 0x7F), so that
// text copied from a page cannot break out of the browser's command line; every other
// byte stays as it is.
std::string escapeForShell(std::string_view address);

}  // namespace pointseek::search
