/*
 * Turns the text of command-line flags into checked values and works out how many frames a run
 * lasts. Each parser fills local variables first and writes its results only once every check has
 * passed, so a false return leaves them as they were. Times become frame numbers through
 * frameAt(), the unit in which captures and run ends are compared.
 */
#include "platform/runner/run_options.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/runner/excerpt.hpp"
#include "platform/runner/number_text.hpp"
#include "screen/shared_state.hpp"

std::string joinedNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& s : names) out += (out.empty() ? "" : ", ") + s;
  return out;
}

bool parseSeconds(const std::string& text, double& seconds) {
  double s = 0;
  // NaN would slip through both comparisons; readReal() has already refused it.
  if (!readReal(text, s) || s < 0 || s > kMaxGameSeconds) return false;
  seconds = s;
  return true;
}

bool parseFrame(const std::string& text, long& frame) {
  long f = 0;
  if (!readWhole(text, f) || f < 0 || f > frameAt(kMaxGameSeconds)) return false;
  frame = f;
  return true;
}

const std::vector<std::string>& sceneNames() {
  static const std::vector<std::string> names = {"Sample",      "LoadingScreen", "MainMenu",     "ChooseBunch",
                                                 "PlayAreaToy", "PlayAreaToy_2", "PlayAreaToy_3"};
  return names;
}

// Also the list gameDump() walks, dereferencing each slot, so a name added here needs a row in
// sharedStateSlot() as well.
const std::vector<std::string>& sharedStateNames() {
  static const std::vector<std::string> names = {"Dish_Index", "Hand_Index", "Timer_Index", "Last_Timer_Index",
                                                 "Level_Index"};
  return names;
}

// Hands out the address of the game's own variable, so a write through it changes the running
// game. Null means an unknown name, which is how parseSetting() tests one.
int* sharedStateSlot(const std::string& name) {
  struct Row {
    const char* name;
    int* slot;
  };
  static const Row rows[] = {{"Dish_Index", &Dish_Index},
                             {"Hand_Index", &Hand_Index},
                             {"Timer_Index", &Timer_Index},
                             {"Last_Timer_Index", &Last_Timer_Index},
                             {"Level_Index", &Level_Index}};
  for (const Row& r : rows) {
    if (name == r.name) return r.slot;
  }
  return nullptr;
}

// Rounds to the nearest frame: 2.5 s is frame 150, 0.01 s (0.6) is frame 1 and 0.008 s (0.48) is
// frame 0.
long frameAt(double seconds) {
  assert(seconds >= 0 && seconds <= kMaxGameSeconds && "frameAt: times are checked by parseSeconds first");
  return std::lround(seconds * 60.0);
}

namespace {

// Explicit seconds win, even when they end the run before a capture. Otherwise a windowed run is
// open-ended (-1), and a headless one stops at its last capture, or after 600 frames if it has
// none.
long framesWithoutStop(const RunOptions& options) {
  if (options.seconds) return frameAt(*options.seconds);
  if (!options.headless) return -1;
  if (options.captures.empty()) return frameAt(10.0);
  long last = 0;
  for (const Capture& c : options.captures) last = std::max(last, c.frame);
  return last;
}

}  // namespace

long runFrames(const RunOptions& options) {
  const long frames = framesWithoutStop(options);
  if (!options.stopAt) return frames;
  // The open-ended -1 must be singled out, since min(-1, 300) would lose the stop frame. Against a
  // real length the stop can only shorten: 300 against 600 gives 300, 900 gives 600.
  return frames < 0 ? *options.stopAt : std::min(frames, *options.stopAt);
}

bool parseSize(const std::string& text, int& width, int& height, std::string& error) {
  const size_t x = text.find_first_of("xX");
  int w = 0, h = 0;
  if (x == std::string::npos || !readWhole(text.substr(0, x), w) || !readWhole(text.substr(x + 1), h)) {
    error = "--size " + excerpt(text) + ": expected WIDTHxHEIGHT in pixels, e.g. 720x1280";
    return false;
  }
  if (w < 1 || h < 1 || w > 16384 || h > 16384) {
    error = "--size " + excerpt(text) + ": each side must be 1 to 16384 pixels";
    return false;
  }
  width = w;
  height = h;
  return true;
}

bool parseCapture(const std::string& text, Capture::Kind kind, Capture& capture, std::string& error) {
  const char* flag = kind == Capture::Kind::Screenshot ? "--screenshot " : "--dump ";
  // Splitting at the first colon lets the path hold more of them: "1:a:b.png" is time 1 and path
  // "a:b.png".
  const size_t colon = text.find(':');
  double t = 0;
  if (colon == std::string::npos || !parseSeconds(text.substr(0, colon), t) || colon + 1 == text.size()) {
    error = flag + excerpt(text) + ": expected TIME:FILE with TIME in game seconds (0 to " + kMaxGameSecondsText +
            ", a year), e.g. 2.5:shot.png";
    return false;
  }
  capture.kind = kind;
  capture.time = t;
  capture.frame = frameAt(t);
  capture.path = text.substr(colon + 1);
  return true;
}

bool parseSetting(const std::string& text, Setting& setting, std::string& error) {
  const size_t eq = text.find('=');
  // Without '=' this takes the whole text, which does no harm because the next check returns.
  const std::string name = text.substr(0, eq);
  if (eq == std::string::npos) {
    error = "--set " + excerpt(text) + ": expected NAME=VALUE, e.g. Hand_Index=2";
    return false;
  }
  if (!sharedStateSlot(name)) {
    error = "--set " + excerpt(text) + ": unknown name " + excerpt(name) +
            " (known: " + joinedNames(sharedStateNames()) + ")";
    return false;
  }
  int value = 0;
  // An empty value, trailing characters or a number too large for int are refused here; negative
  // ones pass.
  if (!readWhole(text.substr(eq + 1), value)) {
    error = "--set " + excerpt(text) + ": the value must be a whole number";
    return false;
  }
  setting.name = name;
  setting.value = value;
  return true;
}
