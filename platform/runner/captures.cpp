#include "platform/runner/captures.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "app/shared_state.hpp"
#include "engine/sdl/video.hpp"
#include "host/request_log.hpp"
#include "platform/runner/run_options.hpp"

nlohmann::json gameDump(engine::Engine& engine) {
  nlohmann::json out = engine.dump();
  nlohmann::json globals = nlohmann::json::object();
  for (const std::string& name : sharedStateNames()) globals[name] = *sharedStateSlot(name);
  globals[kSoundOnKey] = engine.store().getBool(kSoundOnKey, false);
  out["globals"] = std::move(globals);
  nlohmann::json requests = nlohmann::json::array();
  for (const host::Request& r : host::requestLog()) requests.push_back({r.time, r.name});
  out["host"] = std::move(requests);
  return out;
}

bool writeScreenshot(engine::Engine& engine, const std::string& path, std::string& error) {
  engine::sdl::Video* video = engine.video();
  if (!video) {
    error = "no drawing view";
    return false;
  }
  engine.render();
  if (!video->savePNG(path)) {
    error = "cannot write the picture";
    return false;
  }
  return true;
}

bool writeDump(engine::Engine& engine, const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::trunc);
  if (out) out << gameDump(engine).dump(2) << '\n';
  if (!out) {
    error = std::string("cannot write the file: ") + std::strerror(errno);
    return false;
  }
  return true;
}
