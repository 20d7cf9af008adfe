// The asset generators are deterministic: a second run writes the same bytes as the build did.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "asset_image.hpp"
#include "screen/asset_catalogue.hpp"

namespace asset_test {
namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers have to check for
// emptiness themselves.
std::vector<char> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A generator program and the catalogue files it writes.
struct Generator {
  const char* name;
  const char* program;  // empty when the tool is not part of this build
  std::vector<std::string> files;
};
void PrintTo(const Generator& g, std::ostream* os) { *os << g.name; }

#ifndef FC_ARTGEN
// The empty fallback still compiles and registers the test, which then skips itself at run time.
#define FC_ARTGEN ""
#endif
#ifndef FC_SOUNDGEN
#define FC_SOUNDGEN ""
#endif

std::vector<Generator> generators() {
  Generator art{"artgen", FC_ARTGEN, {}}, sound{"soundgen", FC_SOUNDGEN, {}};
  for (const auto& p : assets::kPictures) art.files.emplace_back(p.name);
  for (const auto& s : assets::kSounds) sound.files.emplace_back(s.name);
  return {art, sound};
}

class GeneratorRerun : public ::testing::TestWithParam<Generator> {};

TEST_P(GeneratorRerun, WritesIdenticalBytes) {
  const Generator& g = GetParam();
  if (std::string(g.program).empty()) GTEST_SKIP() << g.name << " is not part of this build";
  // The process id keeps test processes running at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / (std::string(g.name) + "_rerun_" + std::to_string(::getpid()));
  // Clears leftovers from an earlier run, which could otherwise pass for fresh output. Nothing
  // here creates the directory again, so the program has to.
  std::filesystem::remove_all(dir);
  // The quotes keep paths with spaces in one piece; only standard output is dropped, so error
  // messages still show.
  const std::string command = std::string("\"") + g.program + "\" \"" + dir.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const std::string& name : g.files) {
    const std::vector<char> again = readAll(dir / name);
    const std::vector<char> built = readAll(assetPath(name));
    // Two unreadable files would compare equal, so emptiness is ruled out first. A failed ASSERT
    // returns at once and leaves the directory behind, while a failed EXPECT goes on to the next
    // file.
    ASSERT_FALSE(again.empty()) << name << " was not written again by " << g.name;
    EXPECT_TRUE(again == built) << name << " differs from the build's copy (" << again.size() << " vs " << built.size()
                                << " bytes)";
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Tools, GeneratorRerun, ::testing::ValuesIn(generators()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace asset_test
