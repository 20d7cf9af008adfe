// Timed input scripts: reading them, and the engine events they become.
#include "platform/runner/script.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

namespace {

// Follows a timed script from text to engine events. parseScript turns lines into ScriptEvents in
// frame order, or gives no result and an error that names the line; loadScript starts from a path,
// and toInputEvent makes one event into a touch or a key for a given height. ScriptLine holds the
// fields that the first test compares.
struct ScriptLine {
  long frame;
  ScriptEvent::Kind kind;
  float x, y;
};

TEST(Script, ReadsEventsSkippingCommentsAndBlankLines) {
  // 0.004 s is about a quarter of a frame and would round to 0, so it moves to frame 1 with the
  // key at time 0, which stays ahead because its line comes first. Indentation, a trailing comment
  // and a carriage return do not spoil a line.
  std::istringstream in(
      "# a tap and a drag\n"
      "\n"
      "0.5 down 360 900\n"
      "  1 move 10.5 20   # halfway\n"
      "2 up 0 0\r\n"
      "0 key back\n"
      "0.004 down 1 2\n"
      "1.0 key back\n");
  std::string error;
  const auto events = parseScript(in, error);
  ASSERT_TRUE(events) << error;
  // In time order; frame 0 means the first step; lines of one frame keep their order.
  const ScriptLine expected[] = {{1, ScriptEvent::Kind::Back, 0, 0},      {1, ScriptEvent::Kind::Down, 1, 2},
                                 {30, ScriptEvent::Kind::Down, 360, 900}, {60, ScriptEvent::Kind::Move, 10.5f, 20},
                                 {60, ScriptEvent::Kind::Back, 0, 0},     {120, ScriptEvent::Kind::Up, 0, 0}};
  // Unequal sizes have to stop the test, as the loop indexes expected by the events' count.
  ASSERT_EQ(events->size(), std::size(expected));
  for (size_t i = 0; i < events->size(); ++i) {
    const ScriptEvent& e = (*events)[i];
    EXPECT_EQ(e.frame, expected[i].frame) << "event " << i;
    EXPECT_EQ(e.kind, expected[i].kind) << "event " << i;
    EXPECT_FLOAT_EQ(e.x, expected[i].x) << "event " << i;
    EXPECT_FLOAT_EQ(e.y, expected[i].y) << "event " << i;
  }
}

TEST(Script, NamesTheLineThatCannotBeRead) {
  const char* bad[] = {"abc down 1 2", "1 jump 1 2", "1 down 1", "1 down 1 2 3", "1 key", "1 key home", "-1 down 1 2",
                       "1 down x 2", "1 down nan 2", "1",
                       // Times past a year, and coordinates beyond a million pixels (or a float).
                       "1e300 down 1 2", "31536001 key back", "1 move 1e39 640", "1 move 640 -1e7", "1 up 1000001 0"};
  for (const char* line : bad) {
    // A comment, a blank line and a good event come first, so the number 4 proves that skipped
    // lines are counted too.
    std::istringstream in(std::string("# header\n\n0.5 down 1 2\n") + line + "\n2 up 1 2\n");
    std::string error;
    EXPECT_FALSE(parseScript(in, error)) << line;
    // rfind from position 0 can match at the very start alone, so this is a prefix check.
    EXPECT_EQ(error.rfind("line 4:", 0), 0u) << line << " -> " << error;
  }
}

TEST(Script, TheLimitsThemselvesAreRead) {
  std::istringstream in("31536000 key back\n1 move -1000000 1000000\n");
  std::string error;
  const auto events = parseScript(in, error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 2u);
  // The later time stands first in the text, so it is at the back because the events were sorted.
  EXPECT_EQ(events->back().frame, 1892160000L);
  EXPECT_FLOAT_EQ(events->front().x, -1e6f);
}

// A line that cannot be read is quoted short and printable: a huge line or raw control bytes
// must not reach the terminal whole.
TEST(Script, QuotesAShortPrintableExcerptOfTheLine) {
  struct Case {
    const char* what;
    std::string line;
    const char* quoted;  // how the line appears at the end of the error
  };
  // In the last case the part before the # is a valid event, so the length of the line is the one
  // reason to refuse it.
  const Case cases[] = {
      {"control bytes", "1 down \x1b[2J\x07 2", "1 down \\x1b[2J\\x07 2"},
      {"a very long line", "1 down 1 2 " + std::string(4000, 'z'), "1 down 1 2 zzzzzzzzzzzzzzzzzzzzzzzzzzzzz..."},
      {"no UTF-8", "1 down \xff\xfe 2", "1 down \\xff\\xfe 2"},
      {"UTF-8 kept", "1 d\xc3\xb6wn 1 2", "1 d\xc3\xb6wn 1 2"},
      {"longer than a line may be", "1 down 1 2 # " + std::string(kMaxScriptLineBytes, 'z'), "1 down 1 2 # zzz"},
  };
  for (const Case& c : cases) {
    std::istringstream in("0 key back\n" + c.line + "\n");
    std::string error;
    EXPECT_FALSE(parseScript(in, error)) << c.what;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.quoted), std::string::npos) << c.what << ": " << error;
    // The bound covers the whole message, so neither the 4000 letters nor the overlong line can
    // have been copied in full.
    EXPECT_LT(error.size(), 200u) << c.what;
  }
}

TEST(Script, OnlyARegularFileIsAScript) {
  // These are a missing file, a directory, a device that never ends and one that reads as empty.
  // Even the last is an error and not a script without events.
  for (const char* path : {"/nonexistent/script.txt", "/tmp", "/dev/zero", "/dev/null"}) {
    std::string error;
    EXPECT_FALSE(loadScript(path, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

TEST(Script, TouchesFlipToTheEnginesYUpAndBackIsKeySix) {
  const int height = 1280;
  const ScriptEvent down{1, ScriptEvent::Kind::Down, 100, 200, 1};
  // std::get throws if the event became another kind, so this line checks the type as well.
  const auto began = std::get<engine::TouchBegan>(toInputEvent(down, height));
  ASSERT_EQ(began.touches.size(), 1u);
  EXPECT_EQ(began.touches[0].id, 0);
  EXPECT_FLOAT_EQ(began.touches[0].location.x, 100);
  // A script measures y from the top and the engine from the bottom: 1280 - 200 = 1080. The touch
  // that ends at 1280 below comes out at 0.
  EXPECT_FLOAT_EQ(began.touches[0].location.y, 1080);
  EXPECT_TRUE(std::holds_alternative<engine::TouchMoved>(toInputEvent({1, ScriptEvent::Kind::Move, 0, 0, 1}, height)));
  const auto ended = std::get<engine::TouchEnded>(toInputEvent({1, ScriptEvent::Kind::Up, 5, 1280, 1}, height));
  EXPECT_FLOAT_EQ(ended.touches[0].location.y, 0);
  const auto key = std::get<engine::KeyReleased>(toInputEvent({1, ScriptEvent::Kind::Back, 0, 0, 1}, height));
  EXPECT_EQ(key.code, engine::kBackKey);
}

}  // namespace
