// The desktop's two loops around one GameRun: headless as fast as it goes, or a window in
// real time.
#pragma once

#include "platform/runner/run_options.hpp"

// Starts the run, loops it to its end (or the window's closing) and returns the exit status.
// Every failure is reported once on stderr. SIGINT or SIGTERM ends the run at the next frame;
// after the clean shutdown the process dies of that signal.
int runOnDesktop(RunOptions options);
