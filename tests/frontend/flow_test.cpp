// The whole flow through the built binary with --autoplay: the loading screen, the main menu,
// the choice screen with its two popups, the play scene, and back home, read from dumps
// taken along the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const nlohmann::json& LayerOf(const nlohmann::json& dump) { return dump.at("scene").at("children").at(0); }

const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (node.contains("name") && node["name"] == name) return &node;
  for (const nlohmann::json& c : node.at("children")) {
    if (const nlohmann::json* f = FindNode(c, name)) return f;
  }
  return nullptr;
}

// A screen as a child sees it: the layer's class, and on the choice screen the popup open.
std::string ScreenOf(const nlohmann::json& dump) {
  const nlohmann::json& layer = LayerOf(dump);
  std::string screen = layer.at("class").get<std::string>();
  if (screen == "ChooseBunch") screen += ":" + layer.at("state").at("OpenPopup").get<std::string>();
  return screen;
}

// Game times 0, step, 2 step ... up to `until` (inclusive).
std::vector<double> Every(double step, double until, double from = 0) {
  std::vector<double> times;
  for (int i = 0; from + i * step <= until + 1e-9; ++i) times.push_back(from + i * step);
  return times;
}

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/fc-flow-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  // Runs the binary headless with --autoplay for `seconds`, dumping at `times`; returns the
  // dumps in time order. `extra` are further arguments (--set ...).
  std::vector<nlohmann::json> autoplay(double seconds, const std::vector<double>& times,
                                       const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless", "--autoplay",  "--seconds", std::to_string(seconds),
                                     "--prefs",    dir + "/prefs"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<std::string> paths;
    for (size_t i = 0; i < times.size(); ++i) {
      paths.push_back(dir + "/dump" + std::to_string(i) + ".json");
      args.push_back("--dump");
      args.push_back(std::to_string(times[i]) + ":" + paths.back());
    }
    const int status = run(args);
    EXPECT_EQ(status, 0) << "the run ended badly; see " << dir << "/stderr.txt";
    std::vector<nlohmann::json> dumps;
    for (const std::string& p : paths) {
      std::ifstream in(p);
      nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
      EXPECT_FALSE(d.is_discarded()) << "no dump " << p;
      if (!d.is_discarded()) dumps.push_back(std::move(d));
    }
    return dumps;
  }

  int run(std::vector<std::string> args) {
    const std::string errPath = dir + "/stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (!freopen(errPath.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(126);
      std::string binary = FC_BINARY;
      std::vector<char*> argv{binary.data()};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::string dir;
};

// The screens in the order they were seen, each once per visit.
std::vector<std::string> Visits(const std::vector<nlohmann::json>& dumps) {
  std::vector<std::string> visits;
  for (const nlohmann::json& d : dumps) {
    const std::string s = ScreenOf(d);
    if (visits.empty() || visits.back() != s) visits.push_back(s);
  }
  return visits;
}

// The first dump at or after `from` that shows `screen`, or null.
const nlohmann::json* FirstOn(const std::vector<nlohmann::json>& dumps, const std::string& screen,
                              size_t* at = nullptr) {
  for (size_t i = 0; i < dumps.size(); ++i) {
    if (ScreenOf(dumps[i]) == screen) {
      if (at) *at = i;
      return &dumps[i];
    }
  }
  return nullptr;
}

// The front end's legs, for each card: which card, row and hand the child is asked for.
struct LegRow {
  int card;
  int hand;
  int seconds;  // Timer_Index asked for; the choice screen resets it, the child picks its row
  int row;
  const char* playScene;
};

class FrontEndLegs : public FlowTest, public ::testing::WithParamInterface<LegRow> {};

TEST_P(FrontEndLegs, StartMenuChoiceTimeHandPlay) {
  const LegRow& r = GetParam();
  const std::vector<nlohmann::json> dumps =
      autoplay(12, Every(0.25, 12),
               {"--set", "Level_Index=" + std::to_string(r.card), "--set", "Hand_Index=" + std::to_string(r.hand),
                "--set", "Timer_Index=" + std::to_string(r.seconds)});
  ASSERT_EQ(dumps.size(), Every(0.25, 12).size());
  EXPECT_EQ(Visits(dumps), (std::vector<std::string>{"LoadingScreen", "MainMenu", "ChooseBunch:none",
                                                     "ChooseBunch:time", "ChooseBunch:hand", r.playScene}));

  // The splash hands over at 3.5 s, untouched.
  EXPECT_EQ(ScreenOf(dumps[13]), "LoadingScreen");  // 3.25 s
  EXPECT_EQ(ScreenOf(dumps[15]), "MainMenu");       // 3.75 s

  // The choice screen opens on the card asked for: no leafing.
  const nlohmann::json* browsing = FirstOn(dumps, "ChooseBunch:none");
  ASSERT_NE(browsing, nullptr);
  EXPECT_EQ(browsing->at("globals").at("Level_Index"), r.card);
  EXPECT_EQ(browsing->at("globals").at("Timer_Index"), 180) << "every visit starts with 180 s";

  // The time popup over the card touched; the row the child wants ends up selected.
  size_t timing = 0;
  ASSERT_NE(FirstOn(dumps, "ChooseBunch:time", &timing), nullptr);
  EXPECT_EQ(LayerOf(dumps[timing]).at("state").at("ChosenCard"), r.card);
  size_t hand = 0;
  ASSERT_NE(FirstOn(dumps, "ChooseBunch:hand", &hand), nullptr);
  const nlohmann::json& picked = dumps[hand - 1];  // the last look at the time popup
  for (int row = 1; row <= 4; ++row) {
    const nlohmann::json* radio = FindNode(LayerOf(picked), "TimeRadio[" + std::to_string(row) + "]");
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->at("picture"), row == r.row ? "Alert_Time_Redio_BT2.png" : "Alert_Time_Redio_BT1.png")
        << "row " << row;
  }
  EXPECT_EQ(picked.at("globals").at("Timer_Index"), r.seconds);

  // The hand starts the card's play scene with the choices in the shared state.
  size_t play = 0;
  ASSERT_NE(FirstOn(dumps, r.playScene, &play), nullptr);
  const nlohmann::json& g = dumps[play].at("globals");
  EXPECT_EQ(g.at("Hand_Index"), r.hand);
  EXPECT_EQ(g.at("Last_Timer_Index"), r.seconds);
  EXPECT_EQ(g.at("Level_Index"), r.card);

  // Every button the child pressed on the way clicked once: Play and the card.
  int clicks = 0;
  for (const nlohmann::json& e : dumps.back().at("audio").at("log")) clicks += e.at(2) == "ClickOnButton.mp3";
  EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Cards, FrontEndLegs,
                         ::testing::Values(LegRow{1, 1, 180, 2, "PlayAreaToy"}, LegRow{2, 2, 120, 1, "PlayAreaToy_2"},
                                           LegRow{3, 2, 500, 4, "PlayAreaToy_3"}, LegRow{1, 2, 300, 3, "PlayAreaToy"}),
                         [](const ::testing::TestParamInfo<LegRow>& info) {
                           return "Card" + std::to_string(info.param.card) + "Row" + std::to_string(info.param.row);
                         });

// The first effect `file` played at or after `from` in the dump's audio log, or -1.
double EffectTime(const nlohmann::json& dump, const std::string& file, double from = 0) {
  for (const nlohmann::json& e : dump.at("audio").at("log")) {
    if (e.at(1) == "play_effect" && e.at(2) == file && e.at(0).get<double>() >= from) return e.at(0).get<double>();
  }
  return -1;
}

// The run as the command line gives it: from the splash through one level and home again.
// The run is played on the fixed step, so a second run with the same arguments replays the
// first exactly; the first finds when the level ended, the second looks at those moments.
TEST_F(FlowTest, AutoplayPlaysALevelFromTheStartAndGoesHome) {
  constexpr double kSeconds = 400;
  const std::vector<nlohmann::json> end = autoplay(kSeconds, {kSeconds}, {});
  ASSERT_EQ(end.size(), 1u);
  const double popup = EffectTime(end[0], "pop_up_open.mp3");
  ASSERT_GT(popup, 0) << "no level ended within " << kSeconds << " s";
  const double home = EffectTime(end[0], "Select_Item.mp3", popup);
  ASSERT_GT(home, popup) << "nobody pressed a popup button";

  // The child went by More games and Like on the menu and Share and Like in play, and sent none.
  for (const nlohmann::json& request : end[0].at("host")) {
    const std::string name = request.at(1);
    EXPECT_TRUE(name != "Share" && name != "RateGame" && name != "MoreGame") << name;
  }

  const double frame = 1.0 / 60;
  std::vector<double> times = Every(0.25, 12);
  const size_t playing = times.size();
  times.insert(times.end(), {popup - frame, popup + 1, home - frame, home, kSeconds});
  const std::vector<nlohmann::json> dumps = autoplay(kSeconds, times, {});
  ASSERT_EQ(dumps.size(), times.size());

  const std::vector<nlohmann::json> front(dumps.begin(), dumps.begin() + static_cast<long>(playing));
  EXPECT_EQ(Visits(front), (std::vector<std::string>{"LoadingScreen", "MainMenu", "ChooseBunch:none",
                                                     "ChooseBunch:time", "ChooseBunch:hand", "PlayAreaToy"}));
  const nlohmann::json& started = front.back();
  EXPECT_EQ(started.at("globals").at("Last_Timer_Index"), 180) << "the shown row: three minutes";
  EXPECT_EQ(started.at("globals").at("Hand_Index"), 1);

  // Just before the popup the last fish is on its way; then the level-complete popup.
  const nlohmann::json& before = dumps[playing];
  ASSERT_EQ(ScreenOf(before), "PlayAreaToy");
  EXPECT_EQ(LayerOf(before).at("state").at("LevelEnded"), 0);
  for (const nlohmann::json* d : {&dumps[playing + 1], &dumps[playing + 2]}) {
    SCOPED_TRACE("at " + std::to_string(d->at("time").get<double>()) + " s");
    ASSERT_EQ(ScreenOf(*d), "PlayAreaToy");
    const nlohmann::json& state = LayerOf(*d).at("state");
    EXPECT_EQ(state.at("LevelEnded"), 1);
    EXPECT_EQ(state.at("CaughtCount"), 19) << "every fish of theme 1 in the net";
    const nlohmann::json* panel = FindNode(LayerOf(*d), "PopupPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->at("visible").get<bool>());
    EXPECT_EQ(panel->at("picture"), "Alert1.png") << "the level-complete popup, not the time-up one";
  }

  // Home: the menu, built anew, on the frame of the touch.
  EXPECT_EQ(ScreenOf(dumps[playing + 3]), "MainMenu");
  EXPECT_EQ(EffectTime(dumps.back(), "pop_up_open.mp3"), popup) << "the second run replays the first";
}

}  // namespace
