// fish-carousel: the game in a desktop window, or headless for scripts, tests and pictures.
#include <cstdio>

#include "platform/desktop/desktop_run.hpp"
#include "platform/desktop/options.hpp"
#include "platform/runner/exit_status.hpp"

int main(int argc, char** argv) {
  RunOptions options;
  std::string message;
  switch (parseOptions(argc, argv, options, message)) {
    case ParseOutcome::Help:
      std::fputs(message.c_str(), stdout);
      return kExitOk;
    case ParseOutcome::Error:
      reportError(message);
      return kExitUsage;
    case ParseOutcome::Run:
      break;
  }
  return runOnDesktop(std::move(options));
}
