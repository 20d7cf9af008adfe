// The browser host's side of one run: the page's animation frames drive GameRun, the page's
// events reach it, and what the game does for its host goes back to the page.
//
//   WebHost host(options, bridge, WebHost::splashFrames());
//   host.start();
//   each animation frame: host.animationFrame(nowSeconds);   // the page's clock
//   when the second data pack is in: host.restArrived();
#pragma once

#include <cstddef>
#include <string>

#include <sys/types.h>

#include "platform/runner/game_run.hpp"

// What the host asks of the page around it (platform/web/page_bridge.cpp on the web).
class PageBridge {
 public:
  virtual ~PageBridge() = default;
  virtual void firstFrame() = 0;                           // a picture is on the canvas
  virtual void hostRequest(const std::string& name) = 0;   // one of the game's six requests
  virtual void saveSettings(const std::string& text) = 0;  // the settings file's new content
};

class WebHost {
 public:
  // The loading screen stands 3.5 s and builds the main menu at the end of its last frame,
  // so the steps are held after this frame until the rest of the files are in.
  static constexpr long kSplashLastFrame = 209;

  // holdAfter: the last frame to step before restArrived(); -1 holds nothing.
  WebHost(RunOptions options, PageBridge& page, long holdAfter);

  // Starts the run (see GameRun::start); a run with another first screen than the loading
  // screen starts only once the rest is in (a failure then is reported by GameRun alone).
  // kExitOk, or the failure's status.
  int start();
  // One animation frame at `nowSeconds` on the page's clock: the backend's events, the due
  // steps (none past the hold, none after the stop frame), one drawing, and the page told
  // of the first picture, new host requests and a changed settings file.
  void animationFrame(double nowSeconds);
  // The browser's back button: the game's back key.
  void back();
  // The rest of the files are there: the music the game started plays, the steps go on.
  void restArrived();

  bool started() const { return started_; }
  // Pointer presses the backend has delivered: one a tap, however the browser reports it.
  long pointerDowns() const { return pointerDowns_; }
  long frameCount() const;
  // GameRun::dump() as text.
  std::string dumpText();
  GameRun& run() { return run_; }

 private:
  void forwardRequests();
  void mirrorSettings();

  // In this order: the run's options name the settings file, which is kept first.
  bool needsAllFiles_;
  std::string settingsFile_;
  GameRun run_;
  PageBridge& page_;
  long holdAfter_;
  bool rest_ = false;
  bool started_ = false;
  bool startPending_ = false;
  bool firstFrameTold_ = false;
  double lastNow_ = -1;
  size_t requestsSeen_ = 0;
  long pointerDowns_ = 0;
  struct FileMark {
    ino_t inode = 0;
    long long modified = 0, size = -1;
    friend bool operator==(const FileMark&, const FileMark&) = default;
  } settingsMark_;
};
