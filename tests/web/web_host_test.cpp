/*
 * Drives WebHost as a web page would, with animation frames on an invented clock, and records what
 * the host tells the page. The tests cover the hold at the end of the splash until the remaining
 * files arrive, the forwarding of requests and settings, the stop frame and the back button. Time
 * moves only through frames() or a direct animationFrame call, so step counts can be checked
 * exactly.
 */
#include "platform/web/web_host.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/engine.hpp"
#include "host/request_log.hpp"

namespace {

namespace fs = std::filesystem;

// The page as the tests see it: every call it gets, in order.
struct PageRecord final : PageBridge {
  int firstFrames = 0;
  std::vector<std::string> requests;
  std::vector<std::string> settings;
  void firstFrame() override { ++firstFrames; }
  void hostRequest(const std::string& name) override { requests.push_back(name); }
  void saveSettings(const std::string& text) override { settings.push_back(text); }
};

class WebHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The request log is shared by the whole process, so entries from an earlier test would
    // otherwise show up in this one.
    host::clearRequestLog();
    fs::remove_all(prefs_);
    fs::create_directories(prefs_);
  }
  void TearDown() override { fs::remove_all(prefs_); }

  RunOptions options() const {
    RunOptions o;
    o.headless = true;
    o.assets.flag = FC_ASSET_DIR;
    // The path is copied into the lambda, which therefore does not depend on the fixture.
    o.settingsFile = [file = (prefs_ / "settings.json").string()] { return file; };
    return o;
  }
  // Animation frames 1/60 s apart on the page's clock, which starts at 100 s.
  void frames(WebHost& host, int n) {
    // The counter runs on between calls: after 60 frames the next call begins at 101 s, so the
    // clock never jumps back.
    for (int i = 0; i < n; ++i) host.animationFrame(100.0 + (clockFrames_++) / 60.0);
  }
  static std::string screen(WebHost& host) {
    const nlohmann::json d = host.run().dump();
    return d.at("scene").at("children").at(0).at("class");
  }

  // The process id keeps test processes that run at the same time out of each other's directory.
  fs::path prefs_ = fs::path(::testing::TempDir()) / ("fc_web_host_" + std::to_string(::getpid()));
  long clockFrames_ = 0;
  PageRecord page_;
};

TEST_F(WebHostTest, TheSplashWaitsOnItsLastFrameForTheRestOfTheFiles) {
  WebHost host(options(), page_, WebHost::kSplashLastFrame);
  ASSERT_EQ(host.start(), kExitOk);
  frames(host, 6 * 60);
  EXPECT_EQ(host.frameCount(), WebHost::kSplashLastFrame);
  EXPECT_EQ(screen(host), "LoadingScreen");
  // A long stall on the page's clock brings no step past the hold either.
  host.animationFrame(100.0 + clockFrames_ / 60.0 + 30);
  // The stall was shown at 100 + 360/60 + 30 = 136 s. Adding 1801 makes the counter 2161, so the
  // next frame falls 1/60 s after it.
  clockFrames_ += 30 * 60 + 1;
  EXPECT_EQ(host.frameCount(), WebHost::kSplashLastFrame);

  host.restArrived();
  frames(host, 30);
  EXPECT_GT(host.frameCount(), WebHost::kSplashLastFrame);
  EXPECT_EQ(screen(host), "MainMenu");
}

TEST_F(WebHostTest, FilesThatArriveDuringTheSplashHoldNothing) {
  WebHost host(options(), page_, WebHost::kSplashLastFrame);
  ASSERT_EQ(host.start(), kExitOk);
  frames(host, 60);
  host.restArrived();
  // 60 + 239 = 299 animation frames. The first only sets the starting time, which leaves 298
  // steps, the 5 * 60 - 2 expected below.
  frames(host, 4 * 60 - 1);
  // One animation frame of 1/60 s is one step, from the first frame that measures time on.
  EXPECT_EQ(host.frameCount(), 5 * 60 - 2);
  EXPECT_EQ(screen(host), "MainMenu");
}

TEST_F(WebHostTest, AnotherFirstScreenStartsOnceEveryFileIsThere) {
  RunOptions o = options();
  o.scene = "MainMenu";
  WebHost host(std::move(o), page_, WebHost::kSplashLastFrame);
  ASSERT_EQ(host.start(), kExitOk);
  frames(host, 10);
  EXPECT_FALSE(host.started());
  EXPECT_EQ(host.frameCount(), 0);
  EXPECT_EQ(page_.firstFrames, 0);
  host.restArrived();
  // Checked before any further animation frame, so restArrived() itself must do the delayed start.
  ASSERT_TRUE(host.started());
  frames(host, 10);
  EXPECT_EQ(screen(host), "MainMenu");
  EXPECT_EQ(page_.firstFrames, 1);
}

TEST_F(WebHostTest, ThePageHearsOfTheFirstPictureEachRequestAndEachSettingsFlushOnce) {
  WebHost host(options(), page_, WebHost::kSplashLastFrame);
  ASSERT_EQ(host.start(), kExitOk);
  frames(host, 5);
  EXPECT_EQ(page_.firstFrames, 1);
  std::vector<std::string> logged;
  // A local variable is also called host, but lookup before :: ignores variables, so host::Request
  // still means the namespace.
  for (const host::Request& r : host::requestLog()) logged.push_back(r.name);
  EXPECT_FALSE(logged.empty()) << "the loading screen hides the banner";
  // Comparing whole lists checks the order as well as that nothing is lost or doubled.
  EXPECT_EQ(page_.requests, logged);
  ASSERT_EQ(page_.settings.size(), 1u) << "the start's flush, once";
  EXPECT_NE(page_.settings[0].find("SoundOn"), std::string::npos);
  EXPECT_NE(page_.settings[0].find("true"), std::string::npos);

  engine::Store& store = host.run().engine().store();
  store.setBool("SoundOn", false);
  store.flush();
  frames(host, 3);
  ASSERT_EQ(page_.settings.size(), 2u);
  EXPECT_NE(page_.settings[1].find("false"), std::string::npos);
  EXPECT_EQ(page_.requests, logged) << "nothing forwarded twice";
}

TEST_F(WebHostTest, RequestsPastTheLogsWindowStillReachThePage) {
  WebHost host(options(), page_, WebHost::kSplashLastFrame);
  ASSERT_EQ(host.start(), kExitOk);
  frames(host, 1);
  const std::size_t before = page_.requests.size();
  // A whole day of play asks for more than the log keeps; the page must hear every one.
  for (std::size_t i = 0; i < host::kRequestLogWindow + 10; ++i) {
    host::recordRequest("IntertialCall");
    // Forwarding happens at i = 0, 7, 14 and so on, so at most seven new requests wait at a time
    // while the total outgrows the log.
    if (i % 7 == 0) frames(host, 1);
  }
  // Delivers the requests recorded since the last multiple of seven.
  frames(host, 1);
  EXPECT_EQ(page_.requests.size(), before + host::kRequestLogWindow + 10);
  host::recordRequest("Share");
  frames(host, 1);
  EXPECT_EQ(page_.requests.back(), "Share");
  EXPECT_EQ(page_.requests.size(), before + host::kRequestLogWindow + 11);
}

TEST_F(WebHostTest, TheStopFrameEndsTheSteps) {
  RunOptions o = options();
  o.stopAt = 30;
  // With -1 as the last argument the steps run on without restArrived().
  WebHost host(std::move(o), page_, -1);
  ASSERT_EQ(host.start(), kExitOk);
  frames(host, 100);
  EXPECT_EQ(host.frameCount(), 30);
  // 30 steps of 1/60 s make 0.5 s, so game time stops with the steps although 100 animation frames
  // came.
  EXPECT_EQ(nlohmann::json::parse(host.dumpText()).at("time"), 0.5);
}

TEST_F(WebHostTest, TheBackButtonIsTheBackKeyOnTheNextStep) {
  RunOptions o = options();
  o.scene = "ChooseBunch";
  WebHost host(std::move(o), page_, -1);
  // Here the files arrive before start(), the reverse of the order in the tests above.
  host.restArrived();
  ASSERT_EQ(host.start(), kExitOk);
  frames(host, 10);
  host.back();
  frames(host, 30);
  EXPECT_EQ(screen(host), "MainMenu");
}

}  // namespace
