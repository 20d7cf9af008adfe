/*
 * Turns a text script into events sorted by frame, and one such event into the engine's own type.
 * loadScript checks the file's kind and size before opening it, then leaves the reading to
 * parseScript, which also takes any other stream. parseScript gets its lines from readLine one by
 * one and stops at the first bad one, so a script is accepted whole or not at all.
 */
#include "platform/runner/script.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runner/excerpt.hpp"
#include "platform/runner/number_text.hpp"
#include "platform/runner/run_options.hpp"

namespace fs = std::filesystem;

namespace {

// std::getline, but it stops taking characters one past the longest line, so that a file
// with no line ends is not read whole into one string.
bool readLine(std::istream& in, std::string& text) {
  text.clear();
  // The true keeps the sentry from skipping white space, so blank lines are still counted. Once
  // the end has been reached it fails, which ends the caller's loop.
  std::istream::sentry ok(in, true);
  if (!ok) return false;
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // A last line without a line end is still returned; failbit is set only when nothing was
      // read.
      in.setstate(text.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return !text.empty();
    }
    if (c == '\n') return true;
    // The text may reach 4097 bytes, one over the limit, which is how parseScript spots a long
    // line. A carriage return counts towards it.
    if (text.size() <= kMaxScriptLineBytes) text.push_back(static_cast<char>(c));
  }
}

}  // namespace

std::optional<std::vector<ScriptEvent>> parseScript(std::istream& in, std::string& error) {
  std::vector<ScriptEvent> events;
  std::string text;
  int line = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why + ": " + excerpt(text, 40);
    return std::nullopt;
  };
  while (readLine(in, text)) {
    ++line;
    if (text.size() > kMaxScriptLineBytes) return fail("longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string body = text.substr(0, text.find('#'));
    std::istringstream words(body);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;

    double time = 0;
    if (!parseSeconds(w[0], time)) {
      return fail(std::string("the time must be game seconds, 0 to ") + kMaxGameSecondsText + " (a year)");
    }
    ScriptEvent e;
    e.line = line;
    // Frame 0 is the state before any step, so the earliest delivery is frame 1.
    e.frame = std::max(1L, std::lround(time * 60.0));
    if (w.size() >= 2 && w[1] == "key") {
      if (w.size() != 3 || w[2] != "back") return fail("expected 'TIME key back'");
      e.kind = ScriptEvent::Kind::Back;
    } else {
      if (w.size() < 2) return fail("expected 'TIME down|move|up X Y' or 'TIME key back'");
      if (w[1] == "down") {
        e.kind = ScriptEvent::Kind::Down;
      } else if (w[1] == "move") {
        e.kind = ScriptEvent::Kind::Move;
      } else if (w[1] == "up") {
        e.kind = ScriptEvent::Kind::Up;
      } else {
        return fail("unknown event '" + excerpt(w[1], 20) + "' (down, move, up or key)");
      }
      double x = 0, y = 0;
      // The count is tested first, so that w[2] and w[3] exist when they are read.
      if (w.size() != 4 || !readReal(w[2], x) || !readReal(w[3], y)) return fail("expected 'TIME " + w[1] + " X Y'");
      if (std::fabs(x) > kMaxScriptCoordinate || std::fabs(y) > kMaxScriptCoordinate) {
        return fail("X and Y must be within " + std::to_string(static_cast<long>(kMaxScriptCoordinate)) +
                    " pixels of the origin");
      }
      e.x = static_cast<float>(x);
      e.y = static_cast<float>(y);
    }
    events.push_back(e);
  }
  // Sorted by frame, not by time: 0.504 and 0.5 both give frame 30 and keep the order of the file.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

std::optional<std::vector<ScriptEvent>> loadScript(const std::string& path, std::string& error) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) {
    error = "no such file";
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    error = "not a regular file";
    return std::nullopt;
  }
  // A failed file_size returns the largest value of its type, so that case is refused here too.
  // Exactly 64 MiB still passes.
  if (fs::file_size(path, ec) > kMaxScriptBytes) {
    error = "longer than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return parseScript(in, error);
}

// With a height of 1280, y = 900 becomes 380. Back leaves the switch with its touch unused and
// becomes the key release.
engine::InputEvent toInputEvent(const ScriptEvent& event, int sceneHeight) {
  const engine::TouchSet touches{{0, {event.x, static_cast<float>(sceneHeight) - event.y}}};
  switch (event.kind) {
    case ScriptEvent::Kind::Down:
      return engine::TouchBegan{touches};
    case ScriptEvent::Kind::Move:
      return engine::TouchMoved{touches};
    case ScriptEvent::Kind::Up:
      return engine::TouchEnded{touches};
    case ScriptEvent::Kind::Back:
      break;
  }
  return engine::KeyReleased{engine::kBackKey};
}
