// Quoting outside text in messages: short, printable, valid UTF-8 kept.
#include "platform/runner/excerpt.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs excerpt over a table of texts and limits and compares each result with the expected text,
// then feeds that result through again. An escape is itself printable text, so the second pass,
// with its limit of 1000, has to leave backslashes and dots as they are.
TEST(Excerpt, EscapesWhatATerminalWouldObeyAndCutsLongText) {
  struct Case {
    std::string text;
    // The dots come on top of the limit: eight letters at limit 5 give five letters and "...",
    // while exactly five stay whole.
    std::size_t limit;
    const char* out;
  };
  const Case cases[] = {
      {"720x1280", 60, "720x1280"},
      {"a\nb\r\tc", 60, "a\\x0ab\\x0d\\x09c"},
      {"\x1b]0;title\x07", 60, "\\x1b]0;title\\x07"},
      {"del\x7f", 60, "del\\x7f"},
      {std::string("nul\0end", 7), 60, "nul\\x00end"},
      {"f\xc3\xb6rm \xe2\x82\xac \xf0\x9f\x90\x9f", 60, "f\xc3\xb6rm \xe2\x82\xac \xf0\x9f\x90\x9f"},
      {"\xc2\x9b"
       "31m",
       60, "\\xc2\\x9b31m"},                    // C1 control sequence introducer
      {"\xc0\xaf", 60, "\\xc0\\xaf"},           // overlong '/'
      {"\xed\xa0\x80", 60, "\\xed\\xa0\\x80"},  // a lone surrogate
      {"\xe2\x82", 60, "\\xe2\\x82"},           // cut inside a character
      {"abcdefgh", 5, "abcde..."},
      {"abcde", 5, "abcde"},
      {std::string(10'000'000, 'x'), 3, "xxx..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(excerpt(c.text, c.limit), c.out) << c.out;
    EXPECT_EQ(excerpt(excerpt(c.text, c.limit), 1000), c.out) << "a second excerpt changes nothing: " << c.out;
  }
}

}  // namespace
