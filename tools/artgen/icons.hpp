// The application icon: one drawing written at every size a host asks for.
#pragma once

#include <filesystem>

namespace art {

// One icon file: name, side in pixels, and whether it is maskable (full-bleed background,
// the drawing kept inside the central circle of 80 % that a launcher's mask always shows).
struct IconFile {
  const char* name;
  int size;
  bool maskable;
};

// Every icon: the browser's 192 / 512 px and maskable ones, the desktop's 48 to 512 px.
inline constexpr IconFile kIconFiles[] = {
    {"icon-48.png", 48, false},           {"icon-64.png", 64, false},           {"icon-128.png", 128, false},
    {"icon-192.png", 192, false},         {"icon-256.png", 256, false},         {"icon-512.png", 512, false},
    {"icon-maskable-192.png", 192, true}, {"icon-maskable-512.png", 512, true},
};

// Writes every icon of kIconFiles into dir; 0 on success, else 1 after saying why on stderr.
int writeIcons(const std::filesystem::path& dir);

}  // namespace art
