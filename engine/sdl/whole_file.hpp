// Writing a whole file and knowing that it is all there: every write and the close checked.
#pragma once

#include <cstddef>
#include <string>

namespace engine::sdl {

// Creates or truncates `path` and writes `size` bytes of `data`. False when any write or the
// close fails (a full disk shows only there), with `error`, if given, set to the system's
// reason, such as "No space left on device".
bool writeWholeFile(const std::string& path, const void* data, std::size_t size, std::string* error = nullptr);

}  // namespace engine::sdl
