#include "platform/runner/excerpt.hpp"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence of a printable character starting at `s[i]`, or 0 when
// the byte there must be escaped.
std::size_t printableLength(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return b >= 0x20 && b != 0x7f ? 1 : 0;
  std::size_t n = 0;
  unsigned lowest = 0;  // the smallest code point of that length: anything less is overlong
  unsigned code = 0;
  if ((b & 0xe0) == 0xc0) {
    n = 2, lowest = 0x80, code = b & 0x1f;
  } else if ((b & 0xf0) == 0xe0) {
    n = 3, lowest = 0x800, code = b & 0x0f;
  } else if ((b & 0xf8) == 0xf0) {
    n = 4, lowest = 0x10000, code = b & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xc0) != 0x80) return 0;
    code = (code << 6) | (c & 0x3f);
  }
  const bool c1Control = code >= 0x80 && code < 0xa0;
  const bool surrogate = code >= 0xd800 && code < 0xe000;
  if (code < lowest || code > 0x10ffff || c1Control || surrogate) return 0;
  return n;
}

}  // namespace

std::string excerpt(std::string_view text, std::size_t limit) {
  const bool cut = text.size() > limit;
  if (cut) text = text.substr(0, limit);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = printableLength(text, i)) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(text[i]));
      out += hex;
      ++i;
    }
  }
  if (cut) out += "...";
  return out;
}
