// The desktop host's own logic: its command line read into a run record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/options.hpp"

namespace {

// Feeds hand-made argument lists to parseOptions and checks the outcome, the record and the
// message it leaves. Accepted command lines go through parsed, which adds the program name,
// expects Run and returns the record. The tests that expect Version or Error call parseOptions
// themselves, because parsed would count either outcome as a failure.
RunOptions parsed(std::vector<const char*> args, std::string* message = nullptr) {
  args.insert(args.begin(), "fish-carousel");
  RunOptions o;
  std::string m;
  // A fatal ASSERT cannot be used in a function that returns a value, so after a failed parse the
  // caller still gets the record as it stands.
  EXPECT_EQ(parseOptions(static_cast<int>(args.size()), args.data(), o, m), ParseOutcome::Run) << m;
  if (message) *message = m;
  return o;
}

TEST(CommandLine, KeepsRepeatedValuesInOrder) {
  const RunOptions o = parsed({"--headless", "--size", "640x1136", "--set", "Hand_Index=2", "--set", "Hand_Index=1",
                               "--screenshot", "1:a.png", "--dump", "0.5:b.json", "--screenshot", "3:c.png"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 1136);
  // The size checks are fatal because the indexed reads after them would run past the end of a
  // shorter vector.
  ASSERT_EQ(o.settings.size(), 2u);
  // A name given twice is neither merged nor overwritten: both Hand_Index entries stay, 2 and then
  // 1.
  EXPECT_EQ(o.settings[0].value, 2);
  EXPECT_EQ(o.settings[1].value, 1);
  ASSERT_EQ(o.captures.size(), 3u);
  EXPECT_EQ(o.captures[0].path, "a.png");
  EXPECT_EQ(o.captures[1].path, "c.png");
  // Captures are grouped by kind, not sorted by time or by place on the command line: the dump was
  // given second and has the earliest time, 0.5, yet comes after the screenshots at 1 and 3.
  EXPECT_EQ(o.captures[2].kind, Capture::Kind::Dump);
}

TEST(CommandLine, AFlagTakesSeveralValuesAndRepeatingItAddsMore) {
  struct Row {
    std::vector<const char*> args;
    std::vector<std::pair<std::string, int>> settings;  // in order
    std::vector<std::string> captures;                  // paths, screenshots before dumps
  };
  // A flag's values run up to the next flag. In the third row --headless ends the first --set, and
  // the second --set appends, giving 2 and then 3.
  const Row rows[] = {
      {{"--set", "Hand_Index=2", "Dish_Index=3"}, {{"Hand_Index", 2}, {"Dish_Index", 3}}, {}},
      {{"--set", "Hand_Index=2", "Dish_Index=3", "--set", "Level_Index=4"},
       {{"Hand_Index", 2}, {"Dish_Index", 3}, {"Level_Index", 4}},
       {}},
      {{"--set", "Hand_Index=2", "--headless", "--set", "Dish_Index=3"}, {{"Hand_Index", 2}, {"Dish_Index", 3}}, {}},
      {{"--screenshot", "1:a.png", "2:b.png", "--dump", "1:c.json", "2:d.json", "--set", "Timer_Index=60"},
       {{"Timer_Index", 60}},
       {"a.png", "b.png", "c.json", "d.json"}},
  };
  for (const Row& row : rows) {
    const RunOptions o = parsed(row.args);
    // Settings and captures are flattened to pairs and strings, so that one comparison covers
    // length, order and content, and a failure prints both sides.
    std::vector<std::pair<std::string, int>> settings;
    for (const Setting& s : o.settings) settings.emplace_back(s.name, s.value);
    std::vector<std::string> captures;
    for (const Capture& c : o.captures) captures.push_back(c.path);
    EXPECT_EQ(settings, row.settings) << row.args[1];
    EXPECT_EQ(captures, row.captures) << row.args[1];
  }
}

TEST(CommandLine, VersionAndVerbose) {
  std::vector<const char*> args = {"fish-carousel", "--version"};
  RunOptions o;
  std::string message;
  // The count is written by hand and must match args, program name included.
  EXPECT_EQ(parseOptions(2, args.data(), o, message), ParseOutcome::Version);
  // FC_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
  EXPECT_EQ(message, "fish-carousel (Fish Carousel) " FC_VERSION "\n");
  EXPECT_EQ(versionLine() + "\n", message);
  EXPECT_FALSE(parsed({}).verbose);
  EXPECT_TRUE(parsed({"--verbose", "--headless"}).verbose);
}

TEST(CommandLine, DefaultsWithoutFlags) {
  const RunOptions o = parsed({});
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_FALSE(o.seconds);
  // An absent --scene leaves an empty string, so an explicit empty value could not be told apart
  // from it in the record; RefusesWithOneLine expects that one to be an error.
  EXPECT_TRUE(o.scene.empty());
}

TEST(CommandLine, HandsTheRunTheAssetFlagAndASettingsFileInThePrefsFolder) {
  // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
  // literal.
  char tmpl[] = "/tmp/fc-desktop-prefs-XXXXXX";
  const std::filesystem::path root = mkdtemp(tmpl);
  // Neither deep nor prefs exists yet, so the later call has to create the parent folder too.
  const std::string prefs = (root / "deep" / "prefs").string();
  const RunOptions o = parsed({"--assets", "/some/assets", "--prefs", prefs.c_str()});
  EXPECT_EQ(o.assets.flag, "/some/assets");
  // Fatal, because settingsFile is called below and must hold something to call.
  ASSERT_TRUE(o.settingsFile);
  EXPECT_FALSE(std::filesystem::exists(prefs)) << "the folder is made when the run asks, not while parsing";
  EXPECT_EQ(o.settingsFile(), prefs + "/settings.json");
  EXPECT_TRUE(std::filesystem::is_directory(prefs));
  std::filesystem::remove_all(root);
}

TEST(CommandLine, RefusesWithOneLine) {
  const std::vector<std::vector<const char*>> rows = {{"--bogus"},
                                                      {"--size", "12"},
                                                      {"--seconds", "soon"},
                                                      {"--scene", "Nowhere"},
                                                      {"--set", "Hand_Index=1", "stray"},
                                                      {"--set"},
                                                      {"--dump", "later.json"},
                                                      {"stray"},
                                                      // An empty value is refused, not taken as "not given".
                                                      {"--size", ""},
                                                      {"--seconds", ""},
                                                      {"--scene", ""},
                                                      {"--script", ""},
                                                      {"--assets", ""},
                                                      {"--prefs", ""},
                                                      // Times past a year of game time.
                                                      {"--seconds", "1e300"},
                                                      {"--seconds", "2e17"},
                                                      {"--screenshot", "1e300:h.png"},
                                                      {"--dump", "1.6e17:d.json"}};
  // Each row is copied, so the program name can be put in front while the table stays const.
  for (std::vector<const char*> args : rows) {
    args.insert(args.begin(), "fish-carousel");
    RunOptions o;
    std::string message;
    EXPECT_EQ(parseOptions(static_cast<int>(args.size()), args.data(), o, message), ParseOutcome::Error) << args[1];
    EXPECT_FALSE(message.empty());
    // Unlike the version text, which ends in a newline, an error message carries none, not even at
    // its end.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

}  // namespace
