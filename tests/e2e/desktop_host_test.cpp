// The desktop host's own logic: its command line read into a run record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/options.hpp"

namespace {

RunOptions parsed(std::vector<const char*> args, std::string* message = nullptr) {
  args.insert(args.begin(), "fish-carousel");
  RunOptions o;
  std::string m;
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
  ASSERT_EQ(o.settings.size(), 2u);
  EXPECT_EQ(o.settings[0].value, 2);
  EXPECT_EQ(o.settings[1].value, 1);
  ASSERT_EQ(o.captures.size(), 3u);
  EXPECT_EQ(o.captures[0].path, "a.png");
  EXPECT_EQ(o.captures[1].path, "c.png");
  EXPECT_EQ(o.captures[2].kind, Capture::Kind::Dump);
}

TEST(CommandLine, DefaultsWithoutFlags) {
  const RunOptions o = parsed({});
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_FALSE(o.seconds);
  EXPECT_TRUE(o.scene.empty());
}

TEST(CommandLine, HandsTheRunTheAssetFlagAndASettingsFileInThePrefsFolder) {
  char tmpl[] = "/tmp/fc-desktop-prefs-XXXXXX";
  const std::filesystem::path root = mkdtemp(tmpl);
  const std::string prefs = (root / "deep" / "prefs").string();
  const RunOptions o = parsed({"--assets", "/some/assets", "--prefs", prefs.c_str()});
  EXPECT_EQ(o.assets.flag, "/some/assets");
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
                                                      {"--set", "Hand_Index=1", "Level_Index=2"},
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
  for (std::vector<const char*> args : rows) {
    args.insert(args.begin(), "fish-carousel");
    RunOptions o;
    std::string message;
    EXPECT_EQ(parseOptions(static_cast<int>(args.size()), args.data(), o, message), ParseOutcome::Error) << args[1];
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

}  // namespace
