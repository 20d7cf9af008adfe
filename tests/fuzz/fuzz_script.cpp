// libFuzzer target: any bytes as a script. Reading must end with events or one error, never
// crash, hang or read past the input; every event it gives is within the documented limits.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/runner/run_options.hpp"
#include "platform/runner/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto events = parseScript(in, error);
  if (!events) {
    if (error.empty() || error.size() > 300 || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  long last = 0;
  for (const ScriptEvent& e : *events) {
    if (e.frame < 1 || e.frame > frameAt(kMaxGameSeconds) || e.frame < last) std::abort();
    if (!std::isfinite(e.x) || !std::isfinite(e.y) || std::fabs(e.x) > kMaxScriptCoordinate ||
        std::fabs(e.y) > kMaxScriptCoordinate)
      std::abort();
    last = e.frame;
    (void)toInputEvent(e, 1280);
  }
  return 0;
}
