// Booleans by key in a JSON file; flush replaces the file atomically.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The longest settings file read; the game writes a few dozen bytes.
inline constexpr std::size_t kMaxSettingsBytes = 4096;

// The booleans of a settings text (other values are ignored); none when it is not a JSON object.
std::optional<std::map<std::string, bool>> parseSettings(const std::string& text);

class Store {
 public:
  // Reads `path`; a missing or damaged file reads as empty (every key at its default),
  // a damaged one is reported once on stderr. Only a regular file of at most
  // kMaxSettingsBytes is read: a device, FIFO, folder or longer file counts as damaged.
  // An empty path keeps values in memory only.
  explicit Store(std::string path);

  bool getBool(const std::string& key, bool fallback) const;
  void setBool(const std::string& key, bool value);
  // Writes a temporary file `path.tmp`, syncs it and renames it over the old one, so a crash
  // at any moment leaves the old file or the new one. A leftover `path.tmp` (file or link) is
  // removed and created afresh, never written through. False (and reported) when it cannot write;
  // the values still hold in memory.
  bool flush();
  const std::string& path() const { return path_; }

  // Test hook: stop a flush after writing the temporary file, before the rename.
  void failBeforeRenameForTest(bool fail) { failBeforeRename_ = fail; }

 private:
  std::string path_;
  std::map<std::string, bool> values_;
  bool failBeforeRename_ = false;
  bool reportedWriteFailure_ = false;
};

}  // namespace engine
