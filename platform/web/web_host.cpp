#include "platform/web/web_host.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <variant>

#include <sys/stat.h>

#include "app/game_app.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/events.hpp"
#include "host/request_log.hpp"
#include "platform/runner/exit_status.hpp"

namespace {

RunOptions withSettingsFile(RunOptions options, std::string& file) {
  if (options.settingsFile) file = options.settingsFile();
  options.settingsFile = [file] { return file; };
  return options;
}

}  // namespace

WebHost::WebHost(RunOptions options, PageBridge& page, long holdAfter)
    // A first screen other than the loading screen is built at the start: it needs every file.
    : needsAllFiles_(!options.scene.empty() && options.scene != "LoadingScreen"),
      run_(withSettingsFile(std::move(options), settingsFile_)),
      page_(page),
      holdAfter_(holdAfter) {}

int WebHost::start() {
  if (needsAllFiles_ && !rest_) {
    startPending_ = true;
    return kExitOk;
  }
  startPending_ = false;
  const int status = run_.start();
  started_ = status == kExitOk;
  return status;
}

long WebHost::frameCount() const { return started_ ? run_.frameCount() : 0; }

std::string WebHost::dumpText() { return started_ ? run_.dump().dump() : "null"; }

void WebHost::back() {
  if (started_) run_.handle(engine::sdl::BackKey{});
}

void WebHost::restArrived() {
  if (rest_) return;
  rest_ = true;
  if (startPending_) {
    start();
    return;
  }
  if (!started_) return;
  PrepareEveryPicture();
  run_.engine().audio().restoreMusic();
}

void WebHost::animationFrame(double nowSeconds) {
  double elapsed = lastNow_ < 0 ? 0 : std::max(0.0, nowSeconds - lastNow_);
  lastNow_ = nowSeconds;
  if (!started_) return;
  engine::Engine& engine = run_.engine();
  if (engine.video())
    for (const engine::sdl::BackendEvent& e : engine::sdl::pollEvents(*engine.video())) {
      if (std::holds_alternative<engine::sdl::PointerDown>(e)) ++pointerDowns_;
      run_.handle(e);
    }
  if (run_.finished()) return;
  if (!rest_ && holdAfter_ >= 0) {
    // No more steps than reach the hold: the clock's backlog plus this frame's time may hold
    // several, as after a slow frame.
    const long room = std::max(0L, holdAfter_ - run_.frameCount());
    const double allowed = room / 60.0 - run_.clock().backlog();
    elapsed = std::clamp(elapsed, 0.0, std::max(0.0, allowed));
  }
  run_.frame(elapsed);
  if (!firstFrameTold_ && !engine.inBackground()) {
    firstFrameTold_ = true;
    page_.firstFrame();
  }
  forwardRequests();
  mirrorSettings();
}

void WebHost::forwardRequests() {
  // The log keeps only its latest requests, so count them from the start: dropped + kept.
  const auto& log = host::requestLog();
  const std::size_t dropped = host::droppedRequests();
  const std::size_t total = dropped + log.size();
  if (total < requestsSeen_) requestsSeen_ = 0;  // the log was cleared
  for (; requestsSeen_ < total; ++requestsSeen_) {
    if (requestsSeen_ >= dropped) page_.hostRequest(log[requestsSeen_ - dropped].name);
  }
}

void WebHost::mirrorSettings() {
  if (settingsFile_.empty()) return;
  struct stat st {};
  if (::stat(settingsFile_.c_str(), &st) != 0) return;
  // The store writes a fresh file and renames it over the old one, so each flush is a new
  // inode even when it lands within the clock's resolution.
  const FileMark mark{st.st_ino, static_cast<long long>(st.st_mtime), static_cast<long long>(st.st_size)};
  if (mark == settingsMark_) return;
  settingsMark_ = mark;
  std::ifstream in(settingsFile_, std::ios::binary);
  page_.saveSettings(std::string(std::istreambuf_iterator<char>(in), {}));
}
