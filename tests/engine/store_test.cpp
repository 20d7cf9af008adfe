#include "engine/store.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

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

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Settings "files" that are no regular file of a sane size: each is read as damaged (so the
// start neither blocks, nor runs out of memory, nor keeps reading), and a flush then puts a
// good file in its place.
TEST_F(StoreFile, OnlyARegularFileOfASaneSizeIsRead) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> plant;
  };
  const Case cases[] = {
      {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
      {"a FIFO nobody writes to", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a file one byte too long",
       [](const std::string& p) {
         const std::string head = "{\"SoundOn\": false", tail = "}";
         std::ofstream(p) << head << std::string(engine::kMaxSettingsBytes + 1 - head.size() - tail.size(), ' ')
                          << tail;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    c.plant(path);
    engine::Store s(path);
    EXPECT_TRUE(s.getBool("SoundOn", true));
    if (std::filesystem::is_directory(path)) continue;  // rename cannot replace a folder
    s.setBool("SoundOn", false);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_FALSE(engine::Store(path).getBool("SoundOn", true));
  }
  // The longest file still read: the same object padded to the limit exactly.
  std::filesystem::remove_all(path);
  const std::string head = "{\"SoundOn\": false", tail = "}";
  std::ofstream(path) << head << std::string(engine::kMaxSettingsBytes - head.size() - tail.size(), ' ') << tail;
  EXPECT_FALSE(engine::Store(path).getBool("SoundOn", true));
}

// A leftover temporary name planted as a link, to a file or to nowhere: the flush replaces
// the link itself and never writes through it.
TEST_F(StoreFile, AStaleTemporaryLinkIsNeverWrittenThrough) {
  const std::string victim = dir + "/victim.txt", nowhere = dir + "/created-through-link";
  for (const std::string& target : {victim, nowhere}) {
    SCOPED_TRACE(target);
    std::ofstream(victim) << "keep me\n";
    std::filesystem::remove(path + ".tmp");
    ASSERT_EQ(::symlink(target.c_str(), (path + ".tmp").c_str()), 0);
    engine::Store s(path);
    s.setBool("SoundOn", false);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(slurp(victim), "keep me\n");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_FALSE(engine::Store(path).getBool("SoundOn", true));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
  }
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
