/*
 * Saves the running game's state or picture to a file. A dump joins the engine's own JSON with
 * state kept outside it, then goes out as text. Failures return false with a prefixed reason in
 * `error`, and reporting them is left to the caller.
 */
#include "platform/runner/captures.hpp"

#include "engine/sdl/video.hpp"
#include "engine/sdl/whole_file.hpp"
#include "host/request_log.hpp"
#include "platform/runner/run_options.hpp"
#include "screen/shared_state.hpp"

nlohmann::json gameDump(engine::Engine& engine) {
  nlohmann::json out = engine.dump();
  nlohmann::json globals = nlohmann::json::object();
  // The pointer is used unchecked, so each listed name needs a row in sharedStateSlot().
  for (const std::string& name : sharedStateNames()) globals[name] = *sharedStateSlot(name);
  globals[kSoundOnKey] = engine.store().getBool(kSoundOnKey, false);
  out["globals"] = std::move(globals);
  nlohmann::json requests = nlohmann::json::array();
  for (const host::Request& r : host::requestLog()) requests.push_back({r.time, r.name});
  out["host"] = std::move(requests);
  out["host_dropped"] = host::droppedRequests();
  return out;
}

bool writeScreenshot(engine::Engine& engine, const std::string& path, std::string& error) {
  engine::sdl::Video* video = engine.video();
  if (!video) {
    error = "no drawing view";
    return false;
  }
  // GameRun captures right after a step, before its own drawing; without this the picture would
  // show an earlier frame.
  engine.render();
  std::string why;
  if (!video->savePNG(path, &why)) {
    error = "cannot write the picture: " + why;
    return false;
  }
  return true;
}

bool writeDump(engine::Engine& engine, const std::string& path, std::string& error) {
  const std::string text = gameDump(engine).dump(2) + "\n";
  std::string why;
  if (!engine::sdl::writeWholeFile(path, text.data(), text.size(), &why)) {
    error = "cannot write the file: " + why;
    return false;
  }
  return true;
}
