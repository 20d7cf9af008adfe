#include "platform/desktop/options.hpp"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "platform/desktop/paths.hpp"
#include "platform/runner/excerpt.hpp"
#include "platform/runner/exit_status.hpp"

std::string versionLine() { return std::string("fish-carousel (Fish Carousel) ") + FC_VERSION; }

ParseOutcome parseOptions(int argc, const char* const* argv, RunOptions& options, std::string& message) {
  CLI::App app{"Fish Carousel: hook the fish with open mouths and drop them in the net."};
  app.name("fish-carousel");
  RunOptions o;
  std::string size;
  std::string seconds;
  std::vector<std::string> sets;
  std::vector<std::string> screenshots;
  std::vector<std::string> dumps;
  std::string assets;
  std::string prefs;
  app.set_version_flag("--version", versionLine() + "\n", "Print the name and version and exit");
  app.add_flag("--verbose", o.verbose, "Say on stderr how the game starts: renderer and sound device");
  app.add_flag("--headless", o.headless, "No window: draw into memory, run as fast as possible");
  CLI::Option* sizeFlag =
      app.add_option("--size", size, "Scene size in pixels (default 720x1280, window fitted to the display)")
          ->type_name("WxH");
  CLI::Option* secondsFlag = app.add_option("--seconds", seconds, "Stop after S seconds of game time")->type_name("S");
  CLI::Option* scriptFlag =
      app.add_option("--script", o.script, "Timed input: 'TIME down|move|up X Y' or 'TIME key back' per line")
          ->type_name("FILE");
  app.add_flag("--autoplay", o.autoplay, "Let a patient child play through the same touches");
  CLI::Option* sceneFlag =
      app.add_option("--scene", o.scene, "Start at this screen: " + joinedNames(sceneNames()))->type_name("NAME");
  app.add_option("--set", sets, "Set a shared game state value after the start: " + joinedNames(sharedStateNames()))
      ->type_name("NAME=VALUE");
  app.add_option("--screenshot", screenshots, "Write a PNG of the frame at game time T")->type_name("T:FILE.png");
  app.add_option("--dump", dumps, "Write the scene and game state as JSON at game time T")->type_name("T:FILE.json");
  CLI::Option* assetsFlag =
      app.add_option("--assets", assets, "Asset folder (default: $FC_ASSETS, then beside the binary)")
          ->type_name("DIR");
  CLI::Option* prefsFlag =
      app.add_option("--prefs", prefs, "Folder for settings.json (default: the user's preference folder)")
          ->type_name("DIR");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    message = app.help();
    return ParseOutcome::Help;
  } catch (const CLI::CallForVersion& e) {
    message = e.what();
    return ParseOutcome::Version;
  } catch (const CLI::ParseError& e) {
    message = excerpt(e.what(), kMaxReportBytes);  // it may quote any argument whole
    return ParseOutcome::Error;
  }

  // A flag given an empty value is a mistake, not a flag left out.
  for (const CLI::Option* flag : {sizeFlag, secondsFlag, scriptFlag, sceneFlag, assetsFlag, prefsFlag}) {
    if (flag->count() > 0 && flag->as<std::string>().empty()) {
      message = flag->get_name() + ": the value is empty";
      return ParseOutcome::Error;
    }
  }
  if (sizeFlag->count() > 0 && !parseSize(size, o.width, o.height, message)) return ParseOutcome::Error;
  if (secondsFlag->count() > 0) {
    double s = 0;
    if (!parseSeconds(seconds, s)) {
      message = "--seconds " + excerpt(seconds) + ": expected game seconds, 0 to " + kMaxGameSecondsText + " (a year)";
      return ParseOutcome::Error;
    }
    o.seconds = s;
  }
  if (sceneFlag->count() > 0 && std::find(sceneNames().begin(), sceneNames().end(), o.scene) == sceneNames().end()) {
    message = "--scene " + excerpt(o.scene) + ": unknown scene (known: " + joinedNames(sceneNames()) + ")";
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
  o.assets = assetSearchFor(assets);
  o.settingsFile = [prefs] { return prepareSettingsFile(prefs); };
  options = std::move(o);
  return ParseOutcome::Run;
}
