#include "platform/runner/exit_status.hpp"

#include <cstdio>

#include "platform/runner/excerpt.hpp"

void reportError(const std::string& message) {
  // Whatever the message quotes, it stays one printable line of bounded length.
  std::fprintf(stderr, "fish-carousel: %s\n", excerpt(message, kMaxReportBytes).c_str());
}
