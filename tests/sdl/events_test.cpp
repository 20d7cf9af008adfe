/*
 * Pushes hand-made SDL events into the real SDL queue, lets pollEvents translate them, and
 * compares the result as one string. The builder functions fill in only the fields a row cares
 * about, and describe turns the translated events into text ending in a semicolon each. The table
 * checks events one at a time, and the last test checks a mixed sequence. Both need an open Video,
 * whose 100 x 200 size sets the scaling and the flip, and both drain the queue first so that
 * start-up events do not mix with the pushed ones.
 */
#include "engine/sdl/events.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include <SDL.h>

#include "engine/sdl/video.hpp"

namespace engine::sdl {
namespace {

// One line per event, so that a whole drain compares as a string.
std::string describe(const std::vector<BackendEvent>& events) {
  std::ostringstream out;
  for (const BackendEvent& e : events) {
    std::visit(
        [&](const auto& v) {
          using E = std::decay_t<decltype(v)>;
          // The type is decayed first because v arrives as a const reference, which would match
          // none of these. The last branch takes whatever type is left, so a new kind of event
          // would print as quit until it gets its own branch.
          if constexpr (std::is_same_v<E, PointerDown>)
            out << "down " << v.id << " " << v.x << " " << v.y;
          else if constexpr (std::is_same_v<E, PointerMove>)
            out << "move " << v.id << " " << v.x << " " << v.y;
          else if constexpr (std::is_same_v<E, PointerUp>)
            out << "up " << v.id << " " << v.x << " " << v.y;
          else if constexpr (std::is_same_v<E, BackKey>)
            out << "back";
          else if constexpr (std::is_same_v<E, FullscreenKey>)
            out << "fullscreen";
          else if constexpr (std::is_same_v<E, Minimised>)
            out << "minimised";
          else if constexpr (std::is_same_v<E, Restored>)
            out << "restored";
          else
            out << "quit";
        },
        e);
    out << ";";
  }
  return out.str();
}

// The which argument names the mouse. SDL puts SDL_TOUCH_MOUSEID there for mouse events it makes
// up from touches, which the ignored rows use, since the finger events already report the same
// touch.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The state is a mask of all buttons held during the motion, not a single button number, so left
// and right together still count as a left drag.
SDL_Event mouseMotion(Uint32 state, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = state;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down. On the 100 x 200
// frame, 0.5, 0.25 becomes x 50 and y 200 - 50 = 150. The id comes out one higher than the
// finger's, because 0 is the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The scancode stays unknown by default, so most rows show that the key code alone is enough. One
// row does the reverse and gives only the back scancode.
SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  return e;
}

// Window changes share a single SDL event type; the kind of change is in the inner event field.
SDL_Event window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct EventRow {
  const char* name;
  SDL_Event event;
  const char* expected;  // describe() of what comes out; "" for nothing
};

// GoogleTest finds this by argument lookup and prints the row's name in its output instead of the
// raw bytes of the struct.
void PrintTo(const EventRow& row, std::ostream* os) { *os << row.name; }

// The headless frame is 100 x 200: window points only flip (y' = 200 - y).
const EventRow kRows[] = {
    {"left press", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), "down 0 10 180;"},
    {"left release", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 99, 0), "up 0 99 200;"},
    {"right press ignored", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), ""},
    {"right release ignored", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20), ""},
    {"press made up from touch ignored", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID),
     ""},
    {"release made up from touch ignored", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID),
     ""},
    {"drag with the left button", mouseMotion(SDL_BUTTON_LMASK, 50, 150), "move 0 50 50;"},
    {"drag with left and right", mouseMotion(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 1, 2), "move 0 1 198;"},
    {"hover ignored", mouseMotion(0, 50, 150), ""},
    {"drag with the right button ignored", mouseMotion(SDL_BUTTON_RMASK, 50, 150), ""},
    {"drag made up from touch ignored", mouseMotion(SDL_BUTTON_LMASK, 50, 150, SDL_TOUCH_MOUSEID), ""},
    {"finger 0 down", finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f), "down 1 50 150;"},
    {"finger 3 moves", finger(SDL_FINGERMOTION, 3, 0.1f, 1.0f), "move 4 10 0;"},
    {"finger 7 up", finger(SDL_FINGERUP, 7, 1.0f, 0.0f), "up 8 100 200;"},
    {"escape released", key(SDL_KEYUP, SDLK_ESCAPE), "back;"},
    {"backspace released", key(SDL_KEYUP, SDLK_BACKSPACE), "back;"},
    {"android back key released", key(SDL_KEYUP, SDLK_AC_BACK), "back;"},
    {"android back scancode released", key(SDL_KEYUP, SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK), "back;"},
    {"escape pressed ignored", key(SDL_KEYDOWN, SDLK_ESCAPE), ""},
    {"F11 released", key(SDL_KEYUP, SDLK_F11), "fullscreen;"},
    {"F11 pressed ignored", key(SDL_KEYDOWN, SDLK_F11), ""},
    {"other key ignored", key(SDL_KEYUP, SDLK_a), ""},
    {"window minimised", window(SDL_WINDOWEVENT_MINIMIZED), "minimised;"},
    {"window restored", window(SDL_WINDOWEVENT_RESTORED), "restored;"},
    {"window moved ignored", window(SDL_WINDOWEVENT_MOVED), ""},
    {"app to background", plain(SDL_APP_WILLENTERBACKGROUND), "minimised;"},
    {"app to foreground", plain(SDL_APP_DIDENTERFOREGROUND), "restored;"},
    {"quit", plain(SDL_QUIT), "quit;"},
};

// Each row gets its own Video, so nothing left in one row's state can reach the next.
class PollEvents : public ::testing::TestWithParam<EventRow> {
 protected:
  // Opening the video can queue window events of its own. Draining them here leaves the pushed
  // event as the only one the test expects to see.
  PollEvents() : video(VideoConfig{100, 200, true, "events"}) { pollEvents(video); }
  Video video;
};

TEST_P(PollEvents, TranslatesOneEvent) {
  ASSERT_TRUE(video.ok()) << video.error();
  const EventRow& row = GetParam();
  // SDL_PushEvent takes a pointer to a non-const event, and the row is const, so a copy is pushed.
  SDL_Event e = row.event;
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // error. Without this check, a row that expects nothing would pass even if its event never got
  // in.
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  EXPECT_EQ(describe(pollEvents(video)), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, PollEvents, ::testing::ValuesIn(kRows));

TEST(PollEventsQueue, DrainsInArrivalOrderAndLeavesTheQueueEmpty) {
  Video video(VideoConfig{100, 200, true, "events"});
  ASSERT_TRUE(video.ok()) << video.error();
  pollEvents(video);
  // Mouse and finger are interleaved to show that events are not grouped by source. The finger at
  // 0.5, 0.5 gives 50, 100, and the mouse at y 1, 2 and 3 gives 199, 198 and 197.
  SDL_Event sequence[] = {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1),
                          finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f), mouseMotion(SDL_BUTTON_LMASK, 2, 2),
                          key(SDL_KEYUP, SDLK_ESCAPE), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 3)};
  for (SDL_Event& e : sequence) ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_EQ(describe(pollEvents(video)), "down 0 1 199;down 1 50 100;move 0 2 198;back;up 0 3 197;");
  EXPECT_TRUE(pollEvents(video).empty());
}

}  // namespace
}  // namespace engine::sdl
