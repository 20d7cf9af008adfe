#include "platform/desktop/options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <CLI/CLI.hpp>

#include "screen/shared_state.hpp"

namespace {

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// Whole text as a number; no trailing rubbish.
template <class T>
bool parseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool parseSeconds(const std::string& text, double& seconds) {
  return parseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

const std::vector<std::string>& sceneNames() {
  static const std::vector<std::string> names = {"Sample",      "LoadingScreen", "MainMenu",     "ChooseBunch",
                                                 "PlayAreaToy", "PlayAreaToy_2", "PlayAreaToy_3"};
  return names;
}

const std::vector<std::string>& sharedStateNames() {
  static const std::vector<std::string> names = {"Dish_Index", "Hand_Index", "Timer_Index", "Last_Timer_Index",
                                                 "Level_Index"};
  return names;
}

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

long frameAt(double seconds) { return std::lround(seconds * 60.0); }

long runFrames(const RunOptions& options) {
  if (options.seconds) return frameAt(*options.seconds);
  if (!options.headless) return -1;
  if (options.captures.empty()) return frameAt(10.0);
  long last = 0;
  for (const Capture& c : options.captures) last = std::max(last, c.frame);
  return last;
}

bool parseSize(const std::string& text, int& width, int& height, std::string& error) {
  const size_t x = text.find_first_of("xX");
  int w = 0, h = 0;
  if (x == std::string::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) {
    error = "--size " + text + ": expected WIDTHxHEIGHT in pixels, e.g. 720x1280";
    return false;
  }
  if (w < 1 || h < 1 || w > 16384 || h > 16384) {
    error = "--size " + text + ": each side must be 1 to 16384 pixels";
    return false;
  }
  width = w;
  height = h;
  return true;
}

bool parseCapture(const std::string& text, Capture::Kind kind, Capture& capture, std::string& error) {
  const char* flag = kind == Capture::Kind::Screenshot ? "--screenshot " : "--dump ";
  const size_t colon = text.find(':');
  double t = 0;
  if (colon == std::string::npos || !parseSeconds(text.substr(0, colon), t) || colon + 1 == text.size()) {
    error = flag + text + ": expected TIME:FILE with TIME in game seconds (0 or more), e.g. 2.5:shot.png";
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
  const std::string name = text.substr(0, eq);
  if (eq == std::string::npos) {
    error = "--set " + text + ": expected NAME=VALUE, e.g. Hand_Index=2";
    return false;
  }
  if (!sharedStateSlot(name)) {
    error = "--set " + text + ": unknown name " + name + " (known: " + joined(sharedStateNames()) + ")";
    return false;
  }
  int value = 0;
  if (!parseNumber(text.substr(eq + 1), value)) {
    error = "--set " + text + ": the value must be a whole number";
    return false;
  }
  setting.name = name;
  setting.value = value;
  return true;
}

ParseOutcome parseOptions(int argc, const char* const* argv, RunOptions& options, std::string& message) {
  CLI::App app{"Fish Carousel: hook the fish with open mouths and drop them in the net."};
  app.name("fish-carousel");
  RunOptions o;
  std::string size;
  std::string seconds;
  std::vector<std::string> sets;
  std::vector<std::string> screenshots;
  std::vector<std::string> dumps;
  app.add_flag("--headless", o.headless, "No window: draw into memory, run as fast as possible");
  app.add_option("--size", size, "Scene size in pixels (default 720x1280, window fitted to the display)")
      ->type_name("WxH");
  app.add_option("--seconds", seconds, "Stop after S seconds of game time")->type_name("S");
  app.add_option("--script", o.script, "Timed input: 'TIME down|move|up X Y' or 'TIME key back' per line")
      ->type_name("FILE");
  app.add_flag("--autoplay", o.autoplay, "Let a patient child play through the same touches");
  app.add_option("--scene", o.scene, "Start at this screen: " + joined(sceneNames()))->type_name("NAME");
  app.add_option("--set", sets, "Set a shared game state value after the start: " + joined(sharedStateNames()))
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  app.add_option("--screenshot", screenshots, "Write a PNG of the frame at game time T")
      ->type_name("T:FILE.png")
      ->allow_extra_args(false);
  app.add_option("--dump", dumps, "Write the scene and game state as JSON at game time T")
      ->type_name("T:FILE.json")
      ->allow_extra_args(false);
  app.add_option("--assets", o.assets, "Asset folder (default: $FC_ASSETS, then beside the binary)")->type_name("DIR");
  app.add_option("--prefs", o.prefs, "Folder for settings.json (default: the user's preference folder)")
      ->type_name("DIR");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    message = app.help();
    return ParseOutcome::Help;
  } catch (const CLI::ParseError& e) {
    message = e.what();
    return ParseOutcome::Error;
  }

  if (!size.empty() && !parseSize(size, o.width, o.height, message)) return ParseOutcome::Error;
  if (!seconds.empty()) {
    double s = 0;
    if (!parseSeconds(seconds, s)) {
      message = "--seconds " + seconds + ": expected game seconds, 0 or more";
      return ParseOutcome::Error;
    }
    o.seconds = s;
  }
  if (!o.scene.empty() && std::find(sceneNames().begin(), sceneNames().end(), o.scene) == sceneNames().end()) {
    message = "--scene " + o.scene + ": unknown scene (known: " + joined(sceneNames()) + ")";
    return ParseOutcome::Error;
  }
  for (const std::string& s : sets) {
    Setting setting;
    if (!parseSetting(s, setting, message)) return ParseOutcome::Error;
    o.settings.push_back(setting);
  }
  for (const std::string& s : screenshots) {
    Capture c;
    if (!parseCapture(s, Capture::Kind::Screenshot, c, message)) return ParseOutcome::Error;
    o.captures.push_back(c);
  }
  for (const std::string& s : dumps) {
    Capture c;
    if (!parseCapture(s, Capture::Kind::Dump, c, message)) return ParseOutcome::Error;
    o.captures.push_back(c);
  }
  options = std::move(o);
  return ParseOutcome::Run;
}
