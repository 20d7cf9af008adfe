#include "engine/store.hpp"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

enum class Read { Missing, Text, Damaged };

// The whole file when it is a regular file of at most kMaxSettingsBytes. A device, a FIFO, a
// folder or anything longer is damaged: reading it could block or never end.
Read readSettingsFile(const std::string& path, std::string& text) {
  // O_NONBLOCK so that opening a FIFO returns at once; a regular file ignores it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Read::Missing : Read::Damaged;
  struct stat st {};
  Read result = Read::Damaged;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= static_cast<off_t>(kMaxSettingsBytes)) {
    char buffer[kMaxSettingsBytes + 1];
    size_t got = 0;
    for (;;) {
      const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) result = Read::Text;
        break;
      }
      got += static_cast<size_t>(n);
      if (got == sizeof buffer) break;  // grew past the limit while being read
    }
    text.assign(buffer, got);
  }
  ::close(fd);
  return result;
}

// Creates `tmp` afresh for writing: a leftover file or link of that name is removed first,
// and the create refuses to follow a link or to open a file that already exists, so nothing
// planted there is ever written through.
int createFresh(const std::string& tmp) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::map<std::string, bool>> parseSettings(const std::string& text) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  std::map<std::string, bool> values;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_boolean()) values[key] = value.get<bool>();
  }
  return values;
}

Store::Store(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::string text;
  const Read read = readSettingsFile(path_, text);
  if (read == Read::Missing) return;  // no file yet: defaults
  std::optional<std::map<std::string, bool>> values;
  if (read == Read::Text) values = parseSettings(text);
  if (!values) {
    std::fprintf(stderr, "settings file %s is damaged; using defaults\n", path_.c_str());
    return;
  }
  values_ = std::move(*values);
}

bool Store::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Store::setBool(const std::string& key, bool value) { values_[key] = value; }

bool Store::flush() {
  if (path_.empty()) return true;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  const std::string text = doc.dump(2) + "\n";
  const std::string tmp = path_ + ".tmp";
  const int fd = createFresh(tmp);
  bool ok = fd >= 0;
  if (ok) {
    ok = writeAll(fd, text);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
  }
  if (ok && failBeforeRename_) return false;
  if (ok) ok = ::rename(tmp.c_str(), path_.c_str()) == 0;
  if (!ok) {
    if (!reportedWriteFailure_) {
      std::fprintf(stderr, "cannot write settings file %s; the values hold until the game ends\n", path_.c_str());
      reportedWriteFailure_ = true;
    }
    if (fd >= 0) ::unlink(tmp.c_str());  // ours; a name we could not create is not touched
    return false;
  }
  // Make the rename itself durable.
  const std::string dir = path_.find('/') == std::string::npos ? "." : path_.substr(0, path_.rfind('/'));
  const int dfd = ::open(dir.empty() ? "/" : dir.c_str(), O_RDONLY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace engine
