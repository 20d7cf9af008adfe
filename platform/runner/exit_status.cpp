#include "platform/runner/exit_status.hpp"

#include <cstdio>

void reportError(const std::string& message) { std::fprintf(stderr, "fish-carousel: %s\n", message.c_str()); }
