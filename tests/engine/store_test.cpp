#include "engine/store.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class StoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/fc-store-XXXXXX";
    dir = mkdtemp(tmpl);
    path = dir + "/settings.json";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& text) { std::ofstream(path) << text; }
  std::string dir, path;
};

TEST_F(StoreFile, ValuesSurviveAFlush) {
  engine::Store s(path);
  s.setBool("SoundOn", false);
  ASSERT_TRUE(s.flush());
  EXPECT_FALSE(engine::Store(path).getBool("SoundOn", true));
}

TEST_F(StoreFile, MissingOrDamagedFilesReadAsDefaults) {
  for (const char* text : {"", "{ \"SoundOn\": fal", "[1, 2]", "\x01\x02garbage", "{\"SoundOn\": \"no\"}"}) {
    write(text);
    engine::Store s(path);
    EXPECT_TRUE(s.getBool("SoundOn", true)) << text;
    s.setBool("SoundOn", false);
    EXPECT_TRUE(s.flush());  // and a damaged file is replaced by a good one
    EXPECT_FALSE(engine::Store(path).getBool("SoundOn", true));
  }
  std::filesystem::remove(path);
  EXPECT_TRUE(engine::Store(path).getBool("SoundOn", true));
}

TEST_F(StoreFile, AFlushInterruptedBeforeTheRenameKeepsTheOldFile) {
  engine::Store s(path);
  s.setBool("SoundOn", true);
  ASSERT_TRUE(s.flush());
  s.setBool("SoundOn", false);
  s.failBeforeRenameForTest(true);
  EXPECT_FALSE(s.flush());
  EXPECT_TRUE(engine::Store(path).getBool("SoundOn", false));  // the old value, intact
  EXPECT_FALSE(s.getBool("SoundOn", true));                    // memory keeps the new one
  s.failBeforeRenameForTest(false);
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(engine::Store(path).getBool("SoundOn", true));
}

TEST_F(StoreFile, AnUnwritableFolderFailsPlainlyAndKeepsTheValue) {
  engine::Store s(dir + "/no/such/folder/settings.json");
  s.setBool("SoundOn", false);
  EXPECT_FALSE(s.flush());
  EXPECT_FALSE(s.getBool("SoundOn", true));
}

}  // namespace
