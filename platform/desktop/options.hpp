// The command line of `fish-carousel`, read into a RunOptions and checked once.
#pragma once

#include <string>

#include "platform/runner/run_options.hpp"

enum class ParseOutcome { Run, Help, Error };

// Reads the command line, with the desktop's asset search and preference folder.
// Help: `message` is the usage text. Error: `message` is one line.
ParseOutcome parseOptions(int argc, const char* const* argv, RunOptions& options, std::string& message);
