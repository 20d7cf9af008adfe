// The command line of `fish-carousel`, read into a RunOptions and checked once.
#pragma once

#include <string>

#include "platform/runner/run_options.hpp"

enum class ParseOutcome { Run, Help, Version, Error };

// "fish-carousel (Fish Carousel) 1.2.3": the program, the game's name and the build's version.
std::string versionLine();

// Reads the command line, with the desktop's asset search and preference folder.
// Help: `message` is the usage text. Version: `message` is versionLine() and a newline.
// Error: `message` is one line.
ParseOutcome parseOptions(int argc, const char* const* argv, RunOptions& options, std::string& message);
