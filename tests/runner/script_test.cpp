// Timed input scripts: reading them, and the engine events they become.
#include "platform/runner/script.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

namespace {

struct ScriptLine {
  long frame;
  ScriptEvent::Kind kind;
  float x, y;
};

TEST(Script, ReadsEventsSkippingCommentsAndBlankLines) {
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
  const char* bad[] = {"abc down 1 2", "1 jump 1 2",  "1 down 1",   "1 down 1 2 3", "1 key",
                       "1 key home",   "-1 down 1 2", "1 down x 2", "1 down nan 2", "1"};
  for (const char* line : bad) {
    std::istringstream in(std::string("# header\n\n0.5 down 1 2\n") + line + "\n2 up 1 2\n");
    std::string error;
    EXPECT_FALSE(parseScript(in, error)) << line;
    EXPECT_EQ(error.rfind("line 4:", 0), 0u) << line << " -> " << error;
  }
}

TEST(Script, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(loadScript("/nonexistent/script.txt", error));
  EXPECT_FALSE(error.empty());
}

TEST(Script, TouchesFlipToTheEnginesYUpAndBackIsKeySix) {
  const int height = 1280;
  const ScriptEvent down{1, ScriptEvent::Kind::Down, 100, 200, 1};
  const auto began = std::get<engine::TouchBegan>(toInputEvent(down, height));
  ASSERT_EQ(began.touches.size(), 1u);
  EXPECT_EQ(began.touches[0].id, 0);
  EXPECT_FLOAT_EQ(began.touches[0].location.x, 100);
  EXPECT_FLOAT_EQ(began.touches[0].location.y, 1080);
  EXPECT_TRUE(std::holds_alternative<engine::TouchMoved>(toInputEvent({1, ScriptEvent::Kind::Move, 0, 0, 1}, height)));
  const auto ended = std::get<engine::TouchEnded>(toInputEvent({1, ScriptEvent::Kind::Up, 5, 1280, 1}, height));
  EXPECT_FLOAT_EQ(ended.touches[0].location.y, 0);
  const auto key = std::get<engine::KeyReleased>(toInputEvent({1, ScriptEvent::Kind::Back, 0, 0, 1}, height));
  EXPECT_EQ(key.code, engine::kBackKey);
}

}  // namespace
