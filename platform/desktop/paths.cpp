/*
 * Works out the desktop's folders from the command line, the environment and the binary's own
 * location, without checking that the asset places exist. An unset variable and an empty one are
 * treated alike, and an empty string stands for a place that is not known. The preference folder
 * is created only when the settings file's path is asked for.
 */
#include "platform/desktop/paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/runner/exit_status.hpp"

namespace fs = std::filesystem;

namespace {

std::string envOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

AssetSearch assetSearchFor(const std::string& flag) {
  AssetSearch s;
  s.flag = flag;
  s.environment = envOrEmpty("FC_ASSETS");
  s.binaryDir = binaryDir();
#ifdef FC_ASSET_DIR
  s.buildTree = FC_ASSET_DIR;
#endif
  return s;
}

std::string defaultPrefsDir() {
  const std::string xdg = envOrEmpty("XDG_CONFIG_HOME");
  // The XDG rules ignore a relative value.
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "fish-carousel").string();
  const std::string home = envOrEmpty("HOME");
  if (!home.empty()) return (fs::path(home) / ".config" / "fish-carousel").string();
  return "";
}

std::string prepareSettingsFile(const std::string& flag) {
  const std::string dir = flag.empty() ? defaultPrefsDir() : flag;
  if (dir.empty()) {
    reportError("no preference folder ($HOME is not set): settings are kept for this run only");
    return "";
  }
  std::error_code ec;
  // With an error code these calls report failure instead of throwing. A folder that already
  // exists is no error, so later runs pass too.
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    reportError("cannot create the preference folder " + dir + ": settings are kept for this run only");
    return "";
  }
  return (fs::path(dir) / "settings.json").string();
}

std::string binaryDir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return self.parent_path().string();
}
