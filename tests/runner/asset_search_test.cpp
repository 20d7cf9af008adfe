// The order in which a run looks for its asset folder.
#include "platform/runner/asset_search.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Checks the order in which findAssetDir settles on a folder, using a fresh temporary tree for
// each test. SetUp names a candidate for each source but creates just the binary's own folder, so
// a candidate is there once a test makes it. found() clears the error, runs the search and turns
// no result into an empty string, leaving the message in error for the test to read.
class AssetSearchOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/fc-asset-search-XXXXXX";
    root = mkdtemp(tmpl);
    search.flag = root + "/flag";
    search.environment = root + "/env";
    search.binaryDir = root + "/prefix/bin";
    search.buildTree = root + "/build/assets";
    fs::create_directories(search.binaryDir);
  }
  void TearDown() override { fs::remove_all(root); }
  void make(const std::string& dir) { fs::create_directories(dir); }
  std::string found() {
    error.clear();
    return findAssetDir(search, error).value_or("");
  }

  std::string root;
  AssetSearch search;
  std::string error;
};

TEST_F(AssetSearchOrder, TheFlagWinsAndMustExist) {
  make(search.environment);
  EXPECT_EQ(found(), "");
  EXPECT_NE(error.find("--assets"), std::string::npos) << error;
  make(search.flag);
  EXPECT_EQ(found(), search.flag);
}

TEST_F(AssetSearchOrder, TheEnvironmentComesNextAndMustExist) {
  search.flag.clear();
  // The build tree exists here, yet a named environment folder that is missing gives an error and
  // no fallback.
  make(search.buildTree);
  EXPECT_EQ(found(), "");
  EXPECT_NE(error.find("FC_ASSETS"), std::string::npos) << error;
  make(search.environment);
  EXPECT_EQ(found(), search.environment);
}

TEST_F(AssetSearchOrder, ThenBesideTheBinaryThenTheSharedFolderThenTheBuildTree) {
  search.flag.clear();
  search.environment.clear();
  EXPECT_EQ(found(), "");
  EXPECT_NE(error.find(search.buildTree), std::string::npos) << "the message lists what was tried: " << error;
  // Folders are made from the last choice to the first, so each new one has to beat those already
  // there.
  make(search.buildTree);
  EXPECT_EQ(found(), search.buildTree);
  make(root + "/prefix/share/fish-carousel/assets");
  EXPECT_EQ(found(), root + "/prefix/share/fish-carousel/assets");
  make(root + "/prefix/bin/assets");
  EXPECT_EQ(found(), root + "/prefix/bin/assets");
}

}  // namespace
