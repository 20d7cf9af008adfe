// --autoplay in the play scene: the player empties the dish into the net through touches
// alone, at a child's pace, for both hands and on phone and tablet windows; and the binary
// run ends on the level-complete popup.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "host/request_log.hpp"
#include "platform/runner/autoplay.hpp"
#include "play/play_scene.hpp"
#include "screen/shared_state.hpp"
#include "tests/support/scene_fixture.hpp"

namespace {

constexpr int kFrameLimit = 180 * 60;  // the level clock's three minutes

struct WindowRow {
  int hand;
  int width;
  int height;
  const char* scene = "PlayAreaToy";
  int total = 19;  // fish in the level
};

std::string RowName(const ::testing::TestParamInfo<WindowRow>& info) {
  const WindowRow& r = info.param;
  return "Hand" + std::to_string(r.hand) + "_" + std::to_string(r.width) + "x" + std::to_string(r.height);
}

std::string TotalText(int total) { return std::to_string(total) + "/" + std::to_string(total); }

// The requests behind the grown-up's gate, which a child at autoplay never sends.
bool IsGated(const std::string& request) {
  return request == "Share" || request == "RateGame" || request == "MoreGame";
}

int GatedRequests() {
  int n = 0;
  for (const host::Request& r : host::requestLog()) n += IsGated(r.name);
  return n;
}

class AutoplayLevel : public SceneTest, public ::testing::WithParamInterface<WindowRow> {
 protected:
  PlayScene& scene() const { return *dynamic_cast<PlayScene*>(layer()); }
};

TEST_P(AutoplayLevel, EmptiesTheDishIntoTheNetAtAChildsPace) {
  const WindowRow& r = GetParam();
  makeEngine(r.width, r.height);
  Hand_Index = r.hand;
  go(r.scene);
  ASSERT_NE(dynamic_cast<PlayScene*>(layer()), nullptr);
  PlayScene& toy = scene();
  Autoplayer player;

  // The finger's way, read from the rod, which stands wherever the finger holds it. The
  // first grab only sets where the rod is held.
  const float fastest = r.height / 60.0f;  // a window height a second
  const engine::Vec2 untouched = toy.Rod->position();
  bool held = false;
  engine::Vec2 last;
  float fastestSeen = 0;
  bool netOnTheHandSide = true;
  int dropsIntoAStandingNet = 0;
  bool wasHeld = false, netStood = false;
  int frames = 0;
  for (; frames < kFrameLimit && !toy.LevelEnded; ++frames) {
    player.beforeStep(*engine);
    engine->step();
    const engine::Vec2 at = toy.Rod->position();
    if (held) {
      fastestSeen = std::max(fastestSeen, std::hypot(at.x - last.x, at.y - last.y));
    } else {
      held = !(at == untouched);
    }
    last = at;
    // A drop only once the net has come in and stopped.
    if (wasHeld && !toy.HeldFish) dropsIntoAStandingNet += netStood;
    wasHeld = toy.HeldFish;
    netStood = toy.NetFront->runningActionCount() == 0;
    if (toy.HeldFish && toy.NetFront->runningActionCount() == 0) {
      // The net stands in on the far side from the rod's hand: right for hand 1, left for 2.
      const float x = toy.NetFront->worldBoundingBox().x + toy.NetFront->worldBoundingBox().width / 2;
      netOnTheHandSide &= r.hand == 1 ? x > r.width / 2.0f : x < r.width / 2.0f;
    }
  }
  ASSERT_TRUE(toy.LevelEnded) << "the level did not end within " << kFrameLimit / 60 << " s; caught "
                              << toy.CaughtCount;
  RecordProperty("level_seconds", std::to_string(frames / 60.0));
  EXPECT_LT(frames, kFrameLimit);
  EXPECT_LE(fastestSeen, fastest * 1.001f) << "the finger moved faster than a window height a second";
  EXPECT_GT(fastestSeen, 0.0f);
  EXPECT_TRUE(netOnTheHandSide);
  EXPECT_EQ(dropsIntoAStandingNet, r.total);

  // Two more seconds with the player at the popup: it lets the popup be.
  for (int i = 0; i < 120; ++i) {
    player.beforeStep(*engine);
    engine->step();
  }
  ASSERT_EQ(layerClass(), r.scene);
  EXPECT_EQ(state("CaughtCount"), r.total);
  EXPECT_EQ(state("HeldFish"), 0);
  EXPECT_EQ(state("MenuOpen"), 0);
  EXPECT_TRUE(toy.PopupPanel->visible());
  EXPECT_EQ(toy.PopupPanel->picture(), "Alert1.png") << "the level-complete popup";
  EXPECT_EQ(toy.PopupTotalLabel->text(), TotalText(r.total));
  for (int n = 1; n <= kNetFish; ++n) EXPECT_EQ(toy.NetFish[n]->visible(), n <= r.total) << "net fish " << n;
  EXPECT_EQ(GatedRequests(), 0);
}

// A child left at an open gate (a grown-up tapped Like and walked off): the autoplayer's
// touches land on the board, and nothing goes out before the gate closes or after.
class AutoplayAtTheGate : public SceneTest {};

TEST_F(AutoplayAtTheGate, NeverPassesIt) {
  go("PlayAreaToy");
  PlayScene& toy = *dynamic_cast<PlayScene*>(layer());
  tap(centreOf("SettingsButton"));
  stepSeconds(1);
  tap(centreOf("LikeButton"));
  ASSERT_TRUE(toy.Gate.IsOpen());
  host::clearRequestLog();
  Autoplayer player;
  for (int i = 0; i < 60 * 60; ++i) {
    player.beforeStep(*engine);
    engine->step();
  }
  EXPECT_FALSE(toy.Gate.IsOpen());
  EXPECT_EQ(GatedRequests(), 0);
}

// The phone, the tall phone and the tablet on its side; and a wide window, where the net
// stops out of sight beyond the right or left edge while its drop zone stays on screen.
INSTANTIATE_TEST_SUITE_P(Windows, AutoplayLevel,
                         ::testing::Values(WindowRow{1, 640, 1136}, WindowRow{2, 640, 1136}, WindowRow{1, 1080, 1920},
                                           WindowRow{2, 1080, 1920}, WindowRow{1, 1024, 768}, WindowRow{2, 1024, 768},
                                           WindowRow{1, 1920, 1080}, WindowRow{2, 1920, 1080}),
                         RowName);

// The two-tier toy, whose outer fish cannot be hooked while they ride under the rim.
INSTANTIATE_TEST_SUITE_P(
    Theme2Windows, AutoplayLevel,
    ::testing::Values(WindowRow{1, 640, 1136, "PlayAreaToy_2", 16}, WindowRow{2, 640, 1136, "PlayAreaToy_2", 16},
                      WindowRow{1, 1024, 768, "PlayAreaToy_2", 16}, WindowRow{2, 1024, 768, "PlayAreaToy_2", 16},
                      WindowRow{1, 1920, 1080, "PlayAreaToy_2", 16}, WindowRow{2, 1920, 1080, "PlayAreaToy_2", 16}),
    RowName);

// Theme 3, whose rod stands to the right of the finger.
INSTANTIATE_TEST_SUITE_P(
    Theme3Windows, AutoplayLevel,
    ::testing::Values(WindowRow{1, 640, 1136, "PlayAreaToy_3", 18}, WindowRow{2, 640, 1136, "PlayAreaToy_3", 18},
                      WindowRow{1, 1080, 1920, "PlayAreaToy_3", 18}, WindowRow{2, 1080, 1920, "PlayAreaToy_3", 18},
                      WindowRow{1, 1024, 768, "PlayAreaToy_3", 18}, WindowRow{2, 1024, 768, "PlayAreaToy_3", 18},
                      WindowRow{1, 1920, 1080, "PlayAreaToy_3", 18}, WindowRow{2, 1920, 1080, "PlayAreaToy_3", 18}),
    RowName);

const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (node.contains("name") && node["name"] == name) return &node;
  for (const nlohmann::json& c : node.at("children")) {
    if (const nlohmann::json* f = FindNode(c, name)) return f;
  }
  return nullptr;
}

// The command line a parent would type, through the built binary, for each theme.
struct BinaryRow {
  const char* scene;
  int total;
};

class AutoplayBinary : public ::testing::TestWithParam<BinaryRow> {};

TEST_P(AutoplayBinary, EndsOnTheLevelCompletePopup) {
  const BinaryRow& r = GetParam();
  char tmpl[] = "/tmp/fc-autoplay-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string dump = dir + "/out.json";
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    std::string binary = FC_BINARY;
    std::vector<std::string> args = {binary, "--headless", "--scene",     r.scene,   "--autoplay",  "--seconds",
                                     "300",  "--dump",     "300:" + dump, "--prefs", dir + "/prefs"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(dump);
  const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(d.is_discarded()) << "no dump";
  const nlohmann::json& layer = d.at("scene").at("children").at(0);
  EXPECT_EQ(layer.at("class"), r.scene);
  EXPECT_EQ(layer.at("state").at("CaughtCount"), r.total);
  EXPECT_EQ(layer.at("state").at("LevelEnded"), 1);
  const nlohmann::json* panel = FindNode(layer, "PopupPanel");
  const nlohmann::json* total = FindNode(layer, "PopupTotalLabel");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(total, nullptr);
  EXPECT_TRUE(panel->at("visible").get<bool>());
  EXPECT_EQ(panel->at("picture"), "Alert1.png");
  EXPECT_EQ(total->at("text"), TotalText(r.total));
  for (const nlohmann::json& request : d.at("host")) EXPECT_FALSE(IsGated(request.at(1))) << request;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Themes, AutoplayBinary,
                         ::testing::Values(BinaryRow{"PlayAreaToy", 19}, BinaryRow{"PlayAreaToy_2", 16},
                                           BinaryRow{"PlayAreaToy_3", 18}),
                         [](const ::testing::TestParamInfo<BinaryRow>& info) { return std::string(info.param.scene); });

}  // namespace
