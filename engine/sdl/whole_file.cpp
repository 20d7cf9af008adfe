#include "engine/sdl/whole_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine::sdl {

bool writeWholeFile(const std::string& path, const void* data, std::size_t size, std::string* error) {
  auto fail = [error] {
    if (error) *error = std::strerror(errno);
    return false;
  };
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return fail();
  const bool written = std::fwrite(data, 1, size, f) == size && std::fflush(f) == 0;
  const int savedErrno = errno;
  // The close can still fail (the last buffer, a network folder), and then the file is short.
  const bool closed = std::fclose(f) == 0;
  if (!written) errno = savedErrno;
  if (!written || !closed) return fail();
  return true;
}

}  // namespace engine::sdl
