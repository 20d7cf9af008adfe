// The sound generator is deterministic: every run writes the same bytes as the build did.
#include "app/asset_catalogue.hpp"
#include "asset_image.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace asset_test {
namespace {

// Runs the generator at FC_SOUNDGEN into a folder of its own and compares each file named in
// assets::kSounds with the copy found by assetPath; without that macro the test is skipped. An
// unopened file reads as an empty vector.
std::vector<char> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Soundgen, WritesIdenticalBytesOnEveryRun) {
#ifndef FC_SOUNDGEN
  GTEST_SKIP() << "soundgen is not part of this build";
#else
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("soundgen_rerun_" + std::to_string(::getpid()));
  // A folder left by an earlier process with the same id would otherwise supply old files that
  // pass for new output.
  std::filesystem::remove_all(dir);
  const std::string command = std::string("\"") + FC_SOUNDGEN + "\" \"" + dir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const auto& s : assets::kSounds) {
    const std::vector<char> again = readAll(dir / s.name);
    const std::vector<char> built = readAll(assetPath(s.name));
    // Checked first, because two unreadable files would both be empty and compare equal.
    ASSERT_FALSE(again.empty()) << s.name << " was not written again";
    EXPECT_TRUE(again == built) << s.name << " differs from the build's copy (" << again.size() << " vs "
                                << built.size() << " bytes)";
  }
  std::filesystem::remove_all(dir);
#endif
}

}  // namespace
}  // namespace asset_test
