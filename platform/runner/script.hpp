// Timed input read from a file: one event a line, as a device would report it.
//
//   # grab the rod, drag it, let go; then the back key
//   0.5 down 360 900
//   0.6 move 300 700
//   1.0 up   300 700
//   2.0 key back
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.hpp"

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Back };
  long frame = 0;  // delivered at the start of this frame: round(time * 60), at least 1
  Kind kind = Kind::Down;
  float x = 0, y = 0;  // pixels of the scene, top-left origin, y down
  int line = 0;        // where it was written, for messages
};

// Script coordinates beyond this many pixels from the origin are refused.
inline constexpr double kMaxScriptCoordinate = 1e6;
// The longest line and the longest file a script may have.
inline constexpr std::size_t kMaxScriptLineBytes = 4096;
inline constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;

// Reads every event, in time order (events of one frame keep their file order). On a line
// that cannot be read, `error` names the line number and what is wrong, quoting a short
// excerpt of the line. Times are checked as parseSeconds does.
std::optional<std::vector<ScriptEvent>> parseScript(std::istream& in, std::string& error);
// The same from a file; a missing file, anything but a regular file, or a file longer than
// kMaxScriptBytes is an error too.
std::optional<std::vector<ScriptEvent>> loadScript(const std::string& path, std::string& error);

// The engine's event for it: one touch with id 0, y flipped to the engine's y up.
engine::InputEvent toInputEvent(const ScriptEvent& event, int sceneHeight);
