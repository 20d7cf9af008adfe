/*
 * Picks the asset folder for a run. A place named by the flag, or failing that by the environment,
 * is final: it is used or the search fails. Only when both are empty are the candidates beside the
 * binary and in the build tree tried, and the first existing folder wins.
 */
#include "platform/runner/asset_search.hpp"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isDir(const std::string& path) {
  std::error_code ec;
  // An error while looking, such as a parent that may not be read, counts as no folder rather than
  // throwing.
  return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

std::vector<std::string> assetCandidates(const AssetSearch& search) {
  std::vector<std::string> out;
  if (!search.binaryDir.empty()) {
    out.push_back((fs::path(search.binaryDir) / "assets").string());
    // The path is tidied as text, without touching the disk: a binary in /opt/fc/bin gives
    // /opt/fc/share/fish-carousel/assets.
    out.push_back(
        (fs::path(search.binaryDir) / ".." / "share" / "fish-carousel" / "assets").lexically_normal().string());
  }
  if (!search.buildTree.empty()) out.push_back(search.buildTree);
  return out;
}

std::optional<std::string> findAssetDir(const AssetSearch& search, std::string& error) {
  // A folder the user names is the one they mean: no quiet fallback when it is wrong.
  if (!search.flag.empty()) {
    if (isDir(search.flag)) return search.flag;
    error = "asset folder not found: " + search.flag + " (given with --assets)";
    return std::nullopt;
  }
  if (!search.environment.empty()) {
    if (isDir(search.environment)) return search.environment;
    error = "asset folder not found: " + search.environment + " (given in $FC_ASSETS)";
    return std::nullopt;
  }
  const std::vector<std::string> candidates = assetCandidates(search);
  for (const std::string& c : candidates) {
    if (isDir(c)) return c;
  }
  std::string tried;
  for (const std::string& c : candidates) tried += (tried.empty() ? "" : ", ") + c;
  error = "no asset folder found (tried " + (tried.empty() ? std::string("nothing") : tried) +
          "); name one with --assets DIR";
  return std::nullopt;
}
