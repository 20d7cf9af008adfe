// Numbers read from the whole of a short text: a flag's value, a word of a script line.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

// A finite decimal number taking up the whole text: an optional '-', digits, a point, an
// exponent. No leading space or '+', no hexadecimal, no "inf" or "nan"; out of range refused.
inline bool readReal(const std::string& text, double& value) {
  // strtod rather than from_chars: the browser build's library has no floating from_chars.
  // strtod is looser than wanted, so what it would take beyond plain decimals is refused first.
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  if (text.find_first_of("xX") != std::string::npos) return false;
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(begin, &end);
  if (errno == ERANGE || end != begin + text.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// A whole number taking up the whole text: an optional '-' and digits.
template <class T>
bool readWhole(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}
