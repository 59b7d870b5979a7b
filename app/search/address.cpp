/*
 * Decides whether text is a web address, completes its scheme and escapes it, in three independent
 * functions that keep no state.
 */
#include "app/search/address.h"

#include <array>

namespace pointseek::search {
namespace {

// Order matters only for reading: any token that counts makes the text an address.
constexpr std::array<std::string_view, 11> AddressTokens = {
    ".com", ".", ".net", ".org", ".gov", ".edu", "www.", ".cn", ".uk", ".jp", ".tw"};

constexpr std::string_view HttpPrefix = "http://";
constexpr std::string_view HttpsPrefix = "https://";

constexpr char HexDigits[] = "0123456789ABCDEF";

}  // namespace

bool isAddress(std::string_view text) {
  // Just the first occurrence of each token is tested: ".a.b" fails because its first "." is at 0,
  // while "a.b" passes with "." at 1.
  for (std::string_view token : AddressTokens) {
    const std::size_t at = text.find(token);
    if (at != std::string_view::npos && at >= 1) return true;
  }
  return false;
}

std::string withScheme(std::string_view address) {
  if (address.starts_with(HttpPrefix) || address.starts_with(HttpsPrefix)) {
    return std::string(address);
  }
  std::string out(HttpPrefix);
  out.append(address);
  return out;
}

std::string escapeForShell(std::string_view address) {
  std::string out;
  out.reserve(address.size());
  for (const char c : address) {
    // char may be signed: without the cast a byte such as 0xC1 would be negative, pass the b <
    // 0x20 test and index HexDigits out of range.
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x22 || b < 0x20 || b == 0x7F) {
      out.push_back('%');
      // High half first: a line feed, 0x0A, becomes "%0A".
      out.push_back(HexDigits[b >> 4]);
      out.push_back(HexDigits[b & 0x0F]);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace pointseek::search
