#include "platform/runner/script.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/runner/number_text.hpp"

std::optional<std::vector<ScriptEvent>> parseScript(std::istream& in, std::string& error) {
  std::vector<ScriptEvent> events;
  std::string text;
  int line = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why + ": " + text;
    return std::nullopt;
  };
  while (std::getline(in, text)) {
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string body = text.substr(0, text.find('#'));
    std::istringstream words(body);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;

    double time = 0;
    if (!readReal(w[0], time) || time < 0) return fail("the time must be game seconds, 0 or more");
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
        return fail("unknown event '" + w[1] + "' (down, move, up or key)");
      }
      double x = 0, y = 0;
      if (w.size() != 4 || !readReal(w[2], x) || !readReal(w[3], y)) return fail("expected 'TIME " + w[1] + " X Y'");
      e.x = static_cast<float>(x);
      e.y = static_cast<float>(y);
    }
    events.push_back(e);
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

std::optional<std::vector<ScriptEvent>> loadScript(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return parseScript(in, error);
}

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
