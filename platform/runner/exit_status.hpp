// How a run ends, as the process's exit status, and the one line that says why.
#pragma once

#include <cstddef>
#include <string>

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // missing asset folder, a capture not written, ...
inline constexpr int kExitUsage = 2;     // bad flag or script line
inline constexpr int kExitNoWindow = 3;  // the window could not open (try --headless)

// The longest message reportError writes before cutting it short.
inline constexpr std::size_t kMaxReportBytes = 400;

// Writes "fish-carousel: <message>" as one line on stderr: control bytes escaped (see
// excerpt()), at most kMaxReportBytes of the message.
void reportError(const std::string& message);
