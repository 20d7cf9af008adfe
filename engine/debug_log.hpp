// The developer's debug lines: the Android log on Android; elsewhere whatever sink the host
// sets, and nothing at all without one, so that a normal desktop run stays quiet.
//
//   engine::setDebugSink([](const std::string& tag, const std::string& text) { ... });
//   engine::debugLog("main", "native start-up: creating the application");
#pragma once

#include <functional>
#include <string>

namespace engine {

using DebugSink = std::function<void(const std::string& tag, const std::string& text)>;

// Where debugLog's lines go off Android (they go to the Android log there as well); an empty
// sink drops them. Process-wide; set it before the engine starts.
void setDebugSink(DebugSink sink);
// One line under a tag (the Android log's tag); `text` has no newline.
void debugLog(const std::string& tag, const std::string& text);

}  // namespace engine
