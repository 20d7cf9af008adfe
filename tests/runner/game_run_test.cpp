// GameRun driven as a host drives it, on a headless engine: host frames of chosen wall time,
// backend events, the end of the run and its captures.
#include "platform/runner/game_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>

#include "engine/engine.hpp"
#include "engine/sdl/video.hpp"
#include "screen/shared_state.hpp"

namespace fs = std::filesystem;

namespace {

// Drives GameRun through the calls a host makes: start, then host frames of chosen length or
// single steps, with backend events between them, and finish at the end. The fixture gives each
// test a temporary folder and a headless 240 by 400 run of the Sample scene, which the test
// adjusts before it builds the run. Shared state outlives a run, so TearDown resets it as well as
// removing the folder. Results are read from frame counts, exit codes, dump files and captured
// stderr.
constexpr double kStep = engine::kFrameSeconds;

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into its argument, so this has to be a writable array and not
    // a pointer to the literal.
    char tmpl[] = "/tmp/fc-game-run-XXXXXX";
    dir = mkdtemp(tmpl);
    options.headless = true;
    options.width = 240;
    options.height = 400;
    options.scene = "Sample";
    // The flag comes first in the asset search, so neither the environment nor the binary's place
    // can change what these runs load.
    options.assets.flag = FC_ASSET_DIR;
  }
  void TearDown() override {
    ResetSharedState();
    fs::remove_all(dir);
  }
  // The frame is worked out from the same time by frameAt, so the two agree: 0.1 s becomes frame
  // 6.
  Capture dumpAt(double seconds, const std::string& name) const {
    return {Capture::Kind::Dump, seconds, frameAt(seconds), dir + "/" + name};
  }
  // A missing or empty file makes parse throw, which fails the test that asked for it.
  nlohmann::json readJson(const std::string& name) const {
    std::ifstream in(dir + "/" + name);
    return nlohmann::json::parse(in);
  }

  std::string dir;
  RunOptions options;
};

TEST_F(GameRunTest, HostFramesStepWhatIsDueAndStopAtTheEnd) {
  options.seconds = 0.5;  // 30 steps
  GameRun run(options);
  ASSERT_EQ(run.start(), kExitOk);
  struct HostFrame {
    double elapsed;
    int steps;
    // The running total after the call, while steps counts that call alone.
    long frameCount;
  };
  // The 2 s stall counts as 0.25 s, or 15 steps, from frame 8 to 23. The next 0.25 s makes 15 more
  // due, but 7 of them reach frame 30 and the rest are not taken.
  const HostFrame frames[] = {
      {0.0, 0, 0},       {kStep, 1, 1},     {0.1, 6, 7},
      {kStep / 2, 0, 7}, {kStep / 2, 1, 8}, {2.0, 15, 23},  // a stall: 0.25 s of catching up at most
      {0.25, 7, 30},                                        // the run ends at 0.5 s though more is due
      {0.25, 0, 30},
  };
  for (const HostFrame& f : frames) {
    EXPECT_EQ(run.frame(f.elapsed), f.steps) << "after frame " << run.frameCount();
    EXPECT_EQ(run.frameCount(), f.frameCount);
    // The engine's own frame number has to keep pace with the run's.
    EXPECT_EQ(run.engine().frame(), f.frameCount);
  }
  EXPECT_TRUE(run.finished());
  EXPECT_EQ(run.finish(), kExitOk);
}

TEST_F(GameRunTest, AStopFrameEndsARunThatWouldGoOn) {
  options.headless = true;
  options.stopAt = 20;
  GameRun run(options);
  ASSERT_EQ(run.start(), kExitOk);
  EXPECT_EQ(run.frame(0.25), 15);
  EXPECT_FALSE(run.finished());
  // Another 15 steps are due, but frame 20 is 5 away and the run takes no more than that.
  EXPECT_EQ(run.frame(0.25), 5);
  EXPECT_TRUE(run.finished());
  while (!run.finished()) run.advanceFrame();
  EXPECT_EQ(run.frameCount(), 20);
}

TEST_F(GameRunTest, TheBackgroundStandsStillAndForgetsTheBacklog) {
  GameRun run(options);
  ASSERT_EQ(run.start(), kExitOk);
  ASSERT_EQ(run.frame(0.1), 6);
  const double time = run.engine().time();

  // While minimised, the run takes no steps, and neither the frame count nor engine time moves.
  // The 0.4 s that pass here must not become a debt either.
  EXPECT_TRUE(run.handle(engine::sdl::Minimised{}));
  EXPECT_EQ(run.frame(0.2), 0);
  EXPECT_EQ(run.frame(0.2), 0);
  EXPECT_EQ(run.frameCount(), 6);
  EXPECT_DOUBLE_EQ(run.engine().time(), time);

  EXPECT_TRUE(run.handle(engine::sdl::Restored{}));
  EXPECT_EQ(run.frame(0.0), 0) << "no backlog is left from the background";
  // Two steps are taken but the count goes from 6 to 7, so the steps returned and the frames
  // counted can differ after a return.
  EXPECT_EQ(run.frame(2 * kStep), 2);
  EXPECT_EQ(run.frameCount(), 7) << "the first step back advances no time";
  EXPECT_EQ(run.frame(kStep), 1);
  EXPECT_EQ(run.frameCount(), 8);
}

TEST_F(GameRunTest, TouchesWaitForTheNextStepAndAQuitIsRefused) {
  GameRun run(options);
  ASSERT_EQ(run.start(), kExitOk);
  std::vector<std::string> got;
  engine::TouchListener touches;
  touches.onBegan = [&](const engine::TouchSet& t) { got.push_back("began " + std::to_string(t.at(0).id)); };
  touches.onEnded = [&](const engine::TouchSet& t) { got.push_back("ended " + std::to_string(t.at(0).id)); };
  run.engine().runningScene()->addTouchListener(touches);

  // Both events arrive between steps. They have to wait, then reach the listener in order within
  // the single step that the two half frames add up to.
  EXPECT_TRUE(run.handle(engine::sdl::PointerDown{3, 10, 20}));
  EXPECT_TRUE(run.handle(engine::sdl::PointerUp{3, 10, 20}));
  EXPECT_EQ(run.frame(kStep / 2), 0);
  EXPECT_TRUE(got.empty()) << "no step was due";
  EXPECT_EQ(run.frame(kStep / 2), 1);
  EXPECT_EQ(got, (std::vector<std::string>{"began 3", "ended 3"}));
  // The false return sets a refused quit apart from the pointer events above, which gave true.
  EXPECT_FALSE(run.handle(engine::sdl::QuitRequest{}));
}

TEST_F(GameRunTest, CapturesAreWrittenAtTheirFrameWhateverTheHostFrames) {
  // The list is out of time order and holds two captures for frame 6; each still has to be written
  // at its own frame.
  options.captures = {dumpAt(0.1, "a.json"), dumpAt(0, "zero.json"), dumpAt(0.1, "b.json"), dumpAt(0.3, "c.json")};
  options.seconds = 0.3;
  GameRun run(options);
  ASSERT_EQ(run.start(), kExitOk);
  EXPECT_TRUE(fs::exists(dir + "/zero.json")) << "T = 0 is written by the start";
  EXPECT_FALSE(fs::exists(dir + "/a.json"));
  run.frame(0.25);  // 15 steps: frames 6 and 15 go by inside one host frame
  // The file says 0.1 s and not 0.25 s, so it was written at frame 6, in the middle of the host
  // frame, and not after its last step.
  EXPECT_EQ(readJson("a.json")["time"].get<double>(), 0.1);
  EXPECT_EQ(readJson("b.json")["time"].get<double>(), 0.1);
  EXPECT_FALSE(fs::exists(dir + "/c.json"));
  while (!run.finished()) run.advanceFrame();
  // Frame 18 is both the capture's frame and the last of a 0.3 s run, so the engine still stands
  // where the file was written.
  EXPECT_EQ(readJson("c.json"), run.dump()) << "a dump file holds what dump() gives";
  EXPECT_EQ(readJson("zero.json")["time"].get<double>(), 0.0);
  EXPECT_EQ(run.finish(), kExitOk);
}

TEST_F(GameRunTest, ACaptureTheRunEndsBeforeFailsTheRun) {
  options.seconds = 0.1;
  // At 60 frames a second these fall on frames 3 and 60. The run ends at frame 6, so the second is
  // never reached, and finish reports that through its status.
  options.captures = {dumpAt(0.05, "early.json"), dumpAt(1.0, "late.json")};
  GameRun run(options);
  ASSERT_EQ(run.start(), kExitOk);
  while (!run.finished()) run.advanceFrame();
  EXPECT_EQ(run.frameCount(), 6);
  EXPECT_TRUE(fs::exists(dir + "/early.json"));
  EXPECT_EQ(run.finish(), kExitFailed);
  EXPECT_FALSE(fs::exists(dir + "/late.json"));
}

TEST_F(GameRunTest, TheSettingsFileIsAskedForOnceAndSetValuesApply) {
  int asked = 0;
  // The path comes through a callback, so the counter can show that three set values still lead to
  // one request.
  options.settingsFile = [&] {
    ++asked;
    return dir + "/settings.json";
  };
  // Hand_Index comes twice with another name between, so the result depends on applying the list
  // in order.
  options.settings = {{"Hand_Index", 2}, {"Level_Index", 3}, {"Hand_Index", 1}};
  GameRun run(options);
  ASSERT_EQ(run.start(), kExitOk);
  EXPECT_EQ(asked, 1);
  const nlohmann::json globals = run.dump()["globals"];
  EXPECT_EQ(globals["Hand_Index"], 1) << "later values win";
  EXPECT_EQ(globals["Level_Index"], 3);
}

TEST_F(GameRunTest, AWindowIsTitledWithTheGamesNameAndShowsItsIcon) {
  options.headless = false;  // SDL's dummy video driver: a window nobody sees
  // Zero seconds make a run of no frames, which leaves the start-up alone under test.
  options.seconds = 0;
  GameRun run(options);
  ::testing::internal::CaptureStderr();
  const int started = run.start();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Where SDL can open no window the test is skipped, with the captured message as the reason.
  if (started == kExitNoWindow) GTEST_SKIP() << said;
  ASSERT_EQ(started, kExitOk) << said;
  EXPECT_EQ(run.engine().video()->title(), "Fish Carousel");
  EXPECT_TRUE(run.engine().video()->hasIcon()) << "the asset folder's application icon";
  EXPECT_TRUE(said.empty()) << said;
}

TEST_F(GameRunTest, AWindowWithoutItsIconSaysSoAndRuns) {
  // The folder exists but is empty, so the asset search succeeds and the icon is what the start
  // cannot find.
  fs::create_directories(dir + "/assets");
  options.headless = false;
  options.seconds = 0;
  options.assets.flag = dir + "/assets";
  GameRun run(options);
  ::testing::internal::CaptureStderr();
  const int started = run.start();
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (started == kExitNoWindow) GTEST_SKIP() << said;
  ASSERT_EQ(started, kExitOk) << said;
  EXPECT_FALSE(run.engine().video()->hasIcon());
  const size_t first = said.find("the window has no icon");
  EXPECT_NE(first, std::string::npos) << said;
  // The search resumes one character past the first hit, so a repeated message would be found.
  EXPECT_EQ(said.find("the window has no icon", first + 1), std::string::npos) << "said once: " << said;
}

TEST_F(GameRunTest, OnlyAWindowOpensTheSoundDeviceAndTheSoundCallsAreLoggedEitherWay) {
  struct Row {
    const char* what;
    bool headless;
    bool sound;
  };
  const Row rows[] = {
      {"headless: no mixer, no audio subsystem, no mixing thread", true, false},
      {"a window (SDL's dummy drivers)", false, true},
  };
  for (const Row& row : rows) {
    // Each row changes a copy, so its mode does not carry over to the next one.
    RunOptions o = options;
    o.headless = row.headless;
    o.scene = "MainMenu";
    o.seconds = 0;
    GameRun run(o);
    ::testing::internal::CaptureStderr();
    const int started = run.start();
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (started == kExitNoWindow) GTEST_SKIP() << said;
    ASSERT_EQ(started, kExitOk) << row.what << ": " << said;
    EXPECT_EQ(run.engine().mixer() != nullptr, row.sound) << row.what;
    // SDL_WasInit answers for the whole process, so an earlier run that left audio open would fail
    // the headless row.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, row.sound) << row.what;
    const nlohmann::json audio = run.dump()["audio"];
    EXPECT_EQ(audio["music"], "bgsound.mp3") << row.what << ": the menu's music is asked for all the same";
    // The music's state is kept without a device too, which lets a headless dump show what would
    // be heard.
    EXPECT_TRUE(audio["music_playing"]) << row.what;
    EXPECT_FALSE(audio["log"].empty()) << row.what;
  }
}

TEST_F(GameRunTest, VerboseRunsSendTheirDebugLinesToStderrAndQuietOnesNowhere) {
  for (const bool verbose : {false, true}) {
    RunOptions o = options;
    o.verbose = verbose;
    o.seconds = 0;
    GameRun run(o);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(run.start(), kExitOk);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (!verbose) {
      EXPECT_TRUE(said.empty()) << said;
      continue;
    }
    // The newline in the searched text pins the end of the line, while "audio: " below accepts
    // whatever follows it.
    EXPECT_NE(said.find("main: native start-up: creating the application\n"), std::string::npos) << said;
    EXPECT_NE(said.find("video: software (headless)\n"), std::string::npos) << said;
    EXPECT_NE(said.find("audio: "), std::string::npos) << said;
  }
}

TEST_F(GameRunTest, AStartThatCannotGoOnSaysWhyByItsStatus) {
  struct Row {
    const char* what;
    // A plain function pointer will do, as the lambdas in the table capture nothing.
    void (*change)(RunOptions&);
    int status;
  };
  // The two causes have different statuses: a script that cannot be opened counts as a usage
  // error, a missing asset folder as a failed run.
  const Row rows[] = {
      {"no asset folder", [](RunOptions& o) { o.assets.flag = "/nonexistent/assets"; }, kExitFailed},
      {"no script file", [](RunOptions& o) { o.script = "/nonexistent/script.txt"; }, kExitUsage},
  };
  for (const Row& r : rows) {
    RunOptions o = options;
    r.change(o);
    GameRun run(o);
    EXPECT_EQ(run.start(), r.status) << r.what;
  }
}

}  // namespace
