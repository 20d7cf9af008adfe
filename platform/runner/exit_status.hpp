// How a run ends, as the process's exit status, and the one line that says why.
#pragma once

#include <string>

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // missing asset folder, a capture not written, ...
inline constexpr int kExitUsage = 2;     // bad flag or script line
inline constexpr int kExitNoWindow = 3;  // the window could not open (try --headless)

// Writes "fish-carousel: <message>" as one line on stderr.
void reportError(const std::string& message);
