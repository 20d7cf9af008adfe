// The desktop host's own logic: command-line values, input scripts, the asset search.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <variant>

#include "app/game_app.hpp"
#include "engine/engine.hpp"
#include "platform/desktop/options.hpp"
#include "platform/desktop/paths.hpp"
#include "platform/desktop/run.hpp"
#include "platform/desktop/script.hpp"
#include "screen/shared_state.hpp"

namespace fs = std::filesystem;

namespace {

// "3_720x1280" from row 3 with text "720x1280": a readable, unique test name.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name = std::to_string(info.index) + "_";
  for (const char* c = info.param.text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

struct SizeRow {
  const char* text;
  bool ok;
  int width, height;
};

class SizeText : public ::testing::TestWithParam<SizeRow> {};

TEST_P(SizeText, ReadsWidthAndHeightOrRefuses) {
  const SizeRow& row = GetParam();
  int w = -1, h = -1;
  std::string error;
  EXPECT_EQ(parseSize(row.text, w, h, error), row.ok) << row.text;
  if (row.ok) {
    EXPECT_EQ(w, row.width);
    EXPECT_EQ(h, row.height);
  } else {
    EXPECT_NE(error.find("--size"), std::string::npos) << error;
    EXPECT_EQ(w, -1) << "a refused size must not change the values";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SizeText,
                         ::testing::Values(SizeRow{"720x1280", true, 720, 1280}, SizeRow{"640X1136", true, 640, 1136},
                                           SizeRow{"1x1", true, 1, 1}, SizeRow{"0x10", false, 0, 0},
                                           SizeRow{"10x", false, 0, 0}, SizeRow{"x10", false, 0, 0},
                                           SizeRow{"10x10x", false, 0, 0}, SizeRow{" 10x10", false, 0, 0},
                                           SizeRow{"-5x10", false, 0, 0}, SizeRow{"20000x10", false, 0, 0},
                                           SizeRow{"720", false, 0, 0}),
                         rowName<SizeRow>);

struct CaptureRow {
  const char* text;
  bool ok;
  double time;
  long frame;
  const char* path;
};

class CaptureText : public ::testing::TestWithParam<CaptureRow> {};

TEST_P(CaptureText, SplitsTimeAndFileAtTheFirstColon) {
  const CaptureRow& row = GetParam();
  Capture c;
  std::string error;
  ASSERT_EQ(parseCapture(row.text, Capture::Kind::Dump, c, error), row.ok) << row.text;
  if (!row.ok) {
    EXPECT_NE(error.find("--dump"), std::string::npos) << error;
    return;
  }
  EXPECT_EQ(c.kind, Capture::Kind::Dump);
  EXPECT_DOUBLE_EQ(c.time, row.time);
  EXPECT_EQ(c.frame, row.frame);
  EXPECT_EQ(c.path, row.path);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaptureText,
                         ::testing::Values(CaptureRow{"2:/tmp/a.json", true, 2.0, 120, "/tmp/a.json"},
                                           CaptureRow{"0:a.json", true, 0.0, 0, "a.json"},
                                           CaptureRow{"0.5:c:/x.json", true, 0.5, 30, "c:/x.json"},
                                           CaptureRow{"1.001:f", true, 1.001, 60, "f"},
                                           CaptureRow{"1.009:f", true, 1.009, 61, "f"},
                                           CaptureRow{"a.json", false, 0, 0, ""},
                                           CaptureRow{":a.json", false, 0, 0, ""}, CaptureRow{"2:", false, 0, 0, ""},
                                           CaptureRow{"-1:a", false, 0, 0, ""}, CaptureRow{"inf:a", false, 0, 0, ""},
                                           CaptureRow{"2s:a", false, 0, 0, ""}),
                         rowName<CaptureRow>);

struct SettingRow {
  const char* text;
  bool ok;
  const char* name;
  int value;
  const char* complaint;  // part of the error when refused
};

class SettingText : public ::testing::TestWithParam<SettingRow> {};

TEST_P(SettingText, AcceptsOnlyKnownNamesAndWholeNumbers) {
  const SettingRow& row = GetParam();
  Setting s;
  std::string error;
  ASSERT_EQ(parseSetting(row.text, s, error), row.ok) << row.text;
  if (row.ok) {
    EXPECT_EQ(s.name, row.name);
    EXPECT_EQ(s.value, row.value);
  } else {
    EXPECT_NE(error.find(row.complaint), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingText,
                         ::testing::Values(SettingRow{"Hand_Index=2", true, "Hand_Index", 2, ""},
                                           SettingRow{"Timer_Index=500", true, "Timer_Index", 500, ""},
                                           SettingRow{"Last_Timer_Index=-5", true, "Last_Timer_Index", -5, ""},
                                           SettingRow{"Hand_Index", false, "", 0, "NAME=VALUE"},
                                           SettingRow{"Foo=1", false, "", 0, "unknown name Foo"},
                                           SettingRow{"hand_index=2", false, "", 0, "unknown name"},
                                           SettingRow{"Hand_Index=", false, "", 0, "whole number"},
                                           SettingRow{"Dish_Index=2.5", false, "", 0, "whole number"}),
                         rowName<SettingRow>);

TEST(SharedStateNames, EachNameReachesItsOwnGlobal) {
  const std::vector<std::string>& names = sharedStateNames();
  ASSERT_EQ(names.size(), 5u);
  for (size_t i = 0; i < names.size(); ++i) *sharedStateSlot(names[i]) = 100 + static_cast<int>(i);
  EXPECT_EQ(Dish_Index, 100);
  EXPECT_EQ(Hand_Index, 101);
  EXPECT_EQ(Timer_Index, 102);
  EXPECT_EQ(Last_Timer_Index, 103);
  EXPECT_EQ(Level_Index, 104);
  EXPECT_EQ(sharedStateSlot("SoundOn"), nullptr);
  ResetSharedState();
}

RunOptions parsed(std::vector<const char*> args, std::string* message = nullptr) {
  args.insert(args.begin(), "fish-carousel");
  RunOptions o;
  std::string m;
  EXPECT_EQ(parseOptions(static_cast<int>(args.size()), args.data(), o, m), ParseOutcome::Run) << m;
  if (message) *message = m;
  return o;
}

TEST(CommandLine, KeepsRepeatedValuesInOrder) {
  const RunOptions o = parsed({"--headless", "--size", "640x1136", "--set", "Hand_Index=2", "--set", "Hand_Index=1",
                               "--screenshot", "1:a.png", "--dump", "0.5:b.json", "--screenshot", "3:c.png"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 1136);
  ASSERT_EQ(o.settings.size(), 2u);
  EXPECT_EQ(o.settings[0].value, 2);
  EXPECT_EQ(o.settings[1].value, 1);
  ASSERT_EQ(o.captures.size(), 3u);
  EXPECT_EQ(o.captures[0].path, "a.png");
  EXPECT_EQ(o.captures[1].path, "c.png");
  EXPECT_EQ(o.captures[2].kind, Capture::Kind::Dump);
}

TEST(CommandLine, DefaultsWithoutFlags) {
  const RunOptions o = parsed({});
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_FALSE(o.seconds);
  EXPECT_TRUE(o.scene.empty());
}

TEST(CommandLine, RefusesWithOneLine) {
  const std::vector<std::vector<const char*>> rows = {{"--bogus"},
                                                      {"--size", "12"},
                                                      {"--seconds", "soon"},
                                                      {"--scene", "Nowhere"},
                                                      {"--set", "Hand_Index=1", "Level_Index=2"},
                                                      {"--dump", "later.json"},
                                                      {"stray"}};
  for (std::vector<const char*> args : rows) {
    args.insert(args.begin(), "fish-carousel");
    RunOptions o;
    std::string message;
    EXPECT_EQ(parseOptions(static_cast<int>(args.size()), args.data(), o, message), ParseOutcome::Error) << args[1];
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST(RunLength, FromSecondsCapturesOrTheDefault) {
  struct Row {
    bool headless;
    std::optional<double> seconds;
    std::vector<long> captureFrames;
    long frames;
  };
  const Row rows[] = {
      {true, 2.5, {}, 150},        {true, std::nullopt, {}, 600},   {true, std::nullopt, {30, 300, 90}, 300},
      {true, 1.0, {300}, 60},      {false, std::nullopt, {30}, -1}, {false, 3.0, {}, 180},
      {true, std::nullopt, {0}, 0}};
  for (const Row& r : rows) {
    RunOptions o;
    o.headless = r.headless;
    o.seconds = r.seconds;
    for (long f : r.captureFrames) o.captures.push_back({Capture::Kind::Screenshot, f / 60.0, f, "x"});
    EXPECT_EQ(runFrames(o), r.frames);
  }
}

TEST(FrameAt, RoundsToTheNearestFrame) {
  EXPECT_EQ(frameAt(0), 0);
  EXPECT_EQ(frameAt(2.0), 120);
  EXPECT_EQ(frameAt(1.0 / 60 * 0.49), 0);
  EXPECT_EQ(frameAt(1.0 / 60 * 0.51), 1);
  EXPECT_EQ(frameAt(300), 18000);
}

struct ScriptLine {
  long frame;
  ScriptEvent::Kind kind;
  float x, y;
};

TEST(Script, ReadsEventsSkippingCommentsAndBlankLines) {
  std::istringstream in(
      "# a tap and a drag\n"
      "\n"
      "0.5 down 360 900\n"
      "  1 move 10.5 20   # halfway\n"
      "2 up 0 0\r\n"
      "0 key back\n"
      "0.004 down 1 2\n"
      "1.0 key back\n");
  std::string error;
  const auto events = parseScript(in, error);
  ASSERT_TRUE(events) << error;
  // In time order; frame 0 means the first step; lines of one frame keep their order.
  const ScriptLine expected[] = {{1, ScriptEvent::Kind::Back, 0, 0},      {1, ScriptEvent::Kind::Down, 1, 2},
                                 {30, ScriptEvent::Kind::Down, 360, 900}, {60, ScriptEvent::Kind::Move, 10.5f, 20},
                                 {60, ScriptEvent::Kind::Back, 0, 0},     {120, ScriptEvent::Kind::Up, 0, 0}};
  ASSERT_EQ(events->size(), std::size(expected));
  for (size_t i = 0; i < events->size(); ++i) {
    const ScriptEvent& e = (*events)[i];
    EXPECT_EQ(e.frame, expected[i].frame) << "event " << i;
    EXPECT_EQ(e.kind, expected[i].kind) << "event " << i;
    EXPECT_FLOAT_EQ(e.x, expected[i].x) << "event " << i;
    EXPECT_FLOAT_EQ(e.y, expected[i].y) << "event " << i;
  }
}

TEST(Script, NamesTheLineThatCannotBeRead) {
  const char* bad[] = {"abc down 1 2", "1 jump 1 2",  "1 down 1",   "1 down 1 2 3", "1 key",
                       "1 key home",   "-1 down 1 2", "1 down x 2", "1 down nan 2", "1"};
  for (const char* line : bad) {
    std::istringstream in(std::string("# header\n\n0.5 down 1 2\n") + line + "\n2 up 1 2\n");
    std::string error;
    EXPECT_FALSE(parseScript(in, error)) << line;
    EXPECT_EQ(error.rfind("line 4:", 0), 0u) << line << " -> " << error;
  }
}

TEST(Script, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(loadScript("/nonexistent/script.txt", error));
  EXPECT_FALSE(error.empty());
}

TEST(Script, TouchesFlipToTheEnginesYUpAndBackIsKeySix) {
  const int height = 1280;
  const ScriptEvent down{1, ScriptEvent::Kind::Down, 100, 200, 1};
  const auto began = std::get<engine::TouchBegan>(toInputEvent(down, height));
  ASSERT_EQ(began.touches.size(), 1u);
  EXPECT_EQ(began.touches[0].id, 0);
  EXPECT_FLOAT_EQ(began.touches[0].location.x, 100);
  EXPECT_FLOAT_EQ(began.touches[0].location.y, 1080);
  EXPECT_TRUE(std::holds_alternative<engine::TouchMoved>(toInputEvent({1, ScriptEvent::Kind::Move, 0, 0, 1}, height)));
  const auto ended = std::get<engine::TouchEnded>(toInputEvent({1, ScriptEvent::Kind::Up, 5, 1280, 1}, height));
  EXPECT_FLOAT_EQ(ended.touches[0].location.y, 0);
  const auto key = std::get<engine::KeyReleased>(toInputEvent({1, ScriptEvent::Kind::Back, 0, 0, 1}, height));
  EXPECT_EQ(key.code, engine::kBackKey);
}

TEST(WindowEvents, PointersTheBackKeyAndMinimisingReachTheGame) {
  engine::EngineConfig config;
  config.width = 100;
  config.height = 200;
  config.video = false;
  config.audio = false;
  engine::Engine engine(config);
  fcNativeStart();  // the application that minimising and restoring talk to
  auto scene = std::make_unique<engine::Scene>();
  std::vector<std::string> got;
  engine::TouchListener touches;
  auto record = [&](const char* what) {
    return [&got, what](const engine::TouchSet& t) {
      got.push_back(std::string(what) + " " + std::to_string(t.at(0).id) + " " +
                    std::to_string(static_cast<int>(t.at(0).location.x)) + "," +
                    std::to_string(static_cast<int>(t.at(0).location.y)));
    };
  };
  touches.onBegan = record("began");
  touches.onMoved = record("moved");
  touches.onEnded = record("ended");
  scene->addTouchListener(touches);
  engine::KeyListener keys;
  keys.onReleased = [&](int code) { got.push_back("key " + std::to_string(code)); };
  scene->addKeyListener(keys);
  engine.runScene(std::move(scene));

  namespace sdl = engine::sdl;
  // Backend positions are already scene pixels, y up.
  for (const sdl::BackendEvent& e :
       {sdl::BackendEvent{sdl::PointerDown{0, 10, 20}}, sdl::BackendEvent{sdl::PointerMove{0, 30, 40}},
        sdl::BackendEvent{sdl::PointerUp{2, 50, 60}}, sdl::BackendEvent{sdl::BackKey{}},
        sdl::BackendEvent{sdl::FullscreenKey{}}}) {
    EXPECT_TRUE(applyWindowEvent(engine, e));
  }
  EXPECT_TRUE(got.empty()) << "input waits for the next step";
  engine.step();
  EXPECT_EQ(got, (std::vector<std::string>{"began 0 10,20", "moved 0 30,40", "ended 2 50,60", "key 6"}));

  EXPECT_TRUE(applyWindowEvent(engine, sdl::Minimised{}));
  EXPECT_TRUE(engine.inBackground());
  const long frame = engine.frame();
  engine.step();
  EXPECT_EQ(engine.frame(), frame) << "no time passes in the background";
  EXPECT_TRUE(applyWindowEvent(engine, sdl::Restored{}));
  EXPECT_FALSE(engine.inBackground());
  engine.step();
  EXPECT_EQ(engine.frame(), frame) << "the first frame back advances no time";
  engine.step();
  EXPECT_EQ(engine.frame(), frame + 1);

  EXPECT_FALSE(applyWindowEvent(engine, sdl::QuitRequest{}));
}

class AssetSearchOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/fc-asset-search-XXXXXX";
    root = mkdtemp(tmpl);
    search.flag = root + "/flag";
    search.environment = root + "/env";
    search.binaryDir = root + "/prefix/bin";
    search.buildTree = root + "/build/assets";
    fs::create_directories(search.binaryDir);
  }
  void TearDown() override { fs::remove_all(root); }
  void make(const std::string& dir) { fs::create_directories(dir); }
  std::string found() {
    error.clear();
    return findAssetDir(search, error).value_or("");
  }

  std::string root;
  AssetSearch search;
  std::string error;
};

TEST_F(AssetSearchOrder, TheFlagWinsAndMustExist) {
  make(search.environment);
  EXPECT_EQ(found(), "");
  EXPECT_NE(error.find("--assets"), std::string::npos) << error;
  make(search.flag);
  EXPECT_EQ(found(), search.flag);
}

TEST_F(AssetSearchOrder, TheEnvironmentComesNextAndMustExist) {
  search.flag.clear();
  make(search.buildTree);
  EXPECT_EQ(found(), "");
  EXPECT_NE(error.find("FC_ASSETS"), std::string::npos) << error;
  make(search.environment);
  EXPECT_EQ(found(), search.environment);
}

TEST_F(AssetSearchOrder, ThenBesideTheBinaryThenTheSharedFolderThenTheBuildTree) {
  search.flag.clear();
  search.environment.clear();
  EXPECT_EQ(found(), "");
  EXPECT_NE(error.find(search.buildTree), std::string::npos) << "the message lists what was tried: " << error;
  make(search.buildTree);
  EXPECT_EQ(found(), search.buildTree);
  make(root + "/prefix/share/fish-carousel/assets");
  EXPECT_EQ(found(), root + "/prefix/share/fish-carousel/assets");
  make(root + "/prefix/bin/assets");
  EXPECT_EQ(found(), root + "/prefix/bin/assets");
}

}  // namespace
