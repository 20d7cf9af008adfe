// What one run of the game is asked to do, as a plain record every host fills in (the desktop
// from its command line, the web page from its query string), and the readers of its values.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/asset_search.hpp"

// A picture or a scene dump to write at a given game time.
struct Capture {
  enum class Kind { Screenshot, Dump };
  Kind kind = Kind::Screenshot;
  double time = 0;  // game seconds, as given
  long frame = 0;   // round(time * 60): written at the end of this frame
  std::string path;
};

// One `--set NAME=VALUE`.
struct Setting {
  std::string name;  // one of sharedStateNames()
  int value = 0;
};

struct RunOptions {
  bool headless = false;
  int width = 720;  // scene size in pixels
  int height = 1280;
  std::optional<double> seconds;  // game seconds to run; none: see runFrames()
  std::optional<long> stopAt;     // stop stepping after this frame; none: see runFrames()
  std::string script;             // timed input file; empty: none
  bool autoplay = false;
  bool verbose = false;           // debug lines (start-up, renderer, sound device) on stderr
  bool windowIcon = true;         // false: the host shows its own icon (a browser page's)
  std::string scene;              // first screen; empty: the loading screen
  std::vector<Setting> settings;  // applied in order, after the application start
  std::vector<Capture> captures;  // in the order given
  AssetSearch assets;             // where the asset folder is looked for (the host's places)
  // Called once during the start, after the asset folder, the script and the display are
  // checked: the settings file to use, or empty to keep the settings in memory for this run.
  // It reports its own trouble. Unset: in memory.
  std::function<std::string()> settingsFile;
};

// The longest time any flag or script line may ask for: a year of game time. Its frame number
// still fits a 32-bit long (the browser build's).
inline constexpr double kMaxGameSeconds = 365.0 * 24 * 3600;
inline constexpr const char* kMaxGameSecondsText = "31536000";  // for messages

// "WxH" with both sides 1..16384.
bool parseSize(const std::string& text, int& width, int& height, std::string& error);
// "T:FILE" with T game seconds, 0..kMaxGameSeconds.
bool parseCapture(const std::string& text, Capture::Kind kind, Capture& capture, std::string& error);
// "NAME=VALUE" with a known name and a whole-number value.
bool parseSetting(const std::string& text, Setting& setting, std::string& error);
// Game seconds, 0..kMaxGameSeconds, the whole text (no sign, no spaces).
bool parseSeconds(const std::string& text, double& seconds);
// A frame number, 0..frameAt(kMaxGameSeconds), the whole text.
bool parseFrame(const std::string& text, long& frame);

// The frame that ends at game time `seconds` (0..kMaxGameSeconds): round(seconds * 60).
long frameAt(double seconds);
// How many frames the run lasts: --seconds when given; else headless runs end at the
// latest capture, or after 10 s without one; a window runs until closed (-1). A stop frame
// ends the run there if it would not have ended before.
long runFrames(const RunOptions& options);

// The names --scene accepts: the game's screens and "Sample".
const std::vector<std::string>& sceneNames();
// The shared game state names --set accepts.
const std::vector<std::string>& sharedStateNames();
// The shared game state value called `name`, or null for an unknown name.
int* sharedStateSlot(const std::string& name);
// "a, b, c".
std::string joinedNames(const std::vector<std::string>& names);
