/*
 * Passes each debug line to the platform's log and to the host's sink, if set.
 */
#include "engine/debug_log.hpp"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {
DebugSink& sink() {
  // Made on first use, so static initialisers can already log.
  static DebugSink s;
  return s;
}
}  // namespace

void setDebugSink(DebugSink s) { sink() = std::move(s); }

void debugLog(const std::string& tag, const std::string& text) {
#ifdef __ANDROID__
  __android_log_print(ANDROID_LOG_DEBUG, tag.c_str(), "%s", text.c_str());
#endif
  if (sink()) sink()(tag, text);
}

}  // namespace engine
