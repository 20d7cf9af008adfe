// Ctrl-C and SIGTERM as a request to stop: the loops end the run cleanly, and the process
// then dies of the same signal, so its parent sees the usual status for it.
#pragma once

// Catches SIGINT and SIGTERM from now on. Call before the run starts: SDL then leaves its own
// handlers out (it installs them only over the default action).
void catchStopSignals();
// The signal caught so far, or 0.
int caughtStopSignal();
// Restores the default action for `signal` and raises it: the process ends with that signal.
[[noreturn]] void dieOfSignal(int signal);
