// End-to-end runs of the built binary: pictures, dumps, scripts and the one-line errors.
// The binary's path is the first argument after the test framework's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Starts the game as a separate process and judges it by what it leaves behind: exit status, the
// two output streams, pictures, JSON dumps and the settings file. main() stores the binary's path
// here before any test runs. BinaryTest gives each test its own temporary folder, and its run()
// forks, redirects the output into that folder, waits and returns an Outcome. The tests then read
// the files back with readJson() and decode(). Runs within one test share the folder, so later
// ones see earlier settings and files.
std::string g_binary;

struct Outcome {
  // Stays -1 until run() fills it in. After that it is the exit code, or 128 plus the signal
  // number if the process was killed: signal 11 gives 139.
  int status = -1;
  std::string out;
  std::string err;
  // Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
  int errLines() const {
    int n = 0;
    for (char c : err) n += c == '\n';
    return n;
  }
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fixture behind every suite here. The aliases further down only give groups of tests their
// own suite names, while OneLineError adds a parameter to it.
class BinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/fc-e2e-XXXXXX";
    dir = mkdtemp(tmpl);
    // Stays empty, so runs given this folder start without any of the game's pictures or sounds.
    assets = dir + "/assets";
    fs::create_directories(assets);
  }
  void TearDown() override {
    // After a failure the folder stays, with the dumps, pictures and captured output of the run
    // that failed.
    if (!HasFailure()) fs::remove_all(dir);
  }

  // Runs the binary with `args` (plus --prefs in the test folder unless told not to); `env`
  // rows "NAME=VALUE" set a variable, "NAME" alone removes it.
  Outcome run(std::vector<std::string> args, const std::vector<std::string>& env = {}, bool prefs = true) {
    // args is a copy, so the caller's list does not grow and can be passed to a second run, as the
    // settings test does.
    if (prefs) {
      args.push_back("--prefs");
      args.push_back(dir + "/prefs");
    }
    const std::string outPath = dir + "/stdout.txt", errPath = dir + "/stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      // The variables change in the child only, after the fork, so one run's environment cannot
      // leak into the next or into the test process.
      for (const std::string& e : env) {
        // Splits at the first equals sign, so later ones stay in the value: "A=b=c" sets A to
        // "b=c".
        const size_t eq = e.find('=');
        if (eq == std::string::npos) {
          unsetenv(e.c_str());
        } else {
          setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
      }
      // Descriptors 1 and 2 survive execv, so the game writes into these files. Truncating them
      // keeps an earlier run's output out of this run's Outcome.
      dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      // execv wants the program name first and a null pointer last. The pointers refer to the
      // strings' own buffers, so args must not change between here and the call.
      std::vector<char*> argv{g_binary.data()};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(g_binary.c_str(), argv.data());
      // Reached only if execv failed. _exit skips the exit handlers and stdio buffers copied from
      // the test process, which would otherwise run or be flushed twice; the caller sees status
      // 127.
      _exit(127);
    }
    int status = 0;
    // The output files are read only after the child has ended, so they hold all it wrote.
    waitpid(pid, &status, 0);
    Outcome r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    return r;
  }

  nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    // The false turns off exceptions: a missing or malformed file gives a discarded value, which a
    // caller can test with is_discarded().
    return nlohmann::json::parse(in, nullptr, false);
  }

  std::string dir;
  std::string assets;
};

// The layer under the dump's scene, and a node found by name below it.
const nlohmann::json& layerOf(const nlohmann::json& dump) { return dump.at("scene").at("children").at(0); }

// Searches depth first, the node itself before its children, and returns the first match or null.
// The pointer leads into the caller's JSON, so that value must outlive it; passing a temporary
// would leave it dangling.
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& name) {
  if (node.contains("name") && node["name"] == name) return &node;
  for (const nlohmann::json& c : node.at("children")) {
    if (const nlohmann::json* f = findNode(c, name)) return f;
  }
  return nullptr;
}

// Zero width and height with no pixels means the file did not load.
struct Picture {
  int width = 0, height = 0;
  std::vector<Uint32> pixels;
};

Picture decode(const std::string& path) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return p;
  // One fixed format of four bytes a pixel lets each pixel be held and compared as a single
  // Uint32, whatever format the file was loaded in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  p.width = s->w;
  p.height = s->h;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // The pitch is the length of a row in bytes and may include padding, so the step is made on a
    // byte pointer. At a width of 360 only the first 1440 bytes of each row are pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    p.pixels.insert(p.pixels.end(), row, row + s->w);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return p;
}

// unique() only merges equal neighbours, hence the sort. {7, 3, 7} becomes {3, 7, 7} and counts as
// 2; an empty picture counts as 0.
int distinctColours(const Picture& p) {
  std::vector<Uint32> v = p.pixels;
  std::sort(v.begin(), v.end());
  return static_cast<int>(std::unique(v.begin(), v.end()) - v.begin());
}

using HeadlessOutput = BinaryTest;

TEST_F(HeadlessOutput, SampleSceneScreenshotsAreTheAskedSizeAndMove) {
  // A capture is written as SECONDS:PATH, and the flag may be repeated. No --seconds is given, so
  // the run must last until the later capture at 1.5 s.
  const Outcome r = run({"--headless", "--scene", "Sample", "--assets", assets, "--size", "360x640", "--screenshot",
                         "0.5:" + dir + "/a.png", "--screenshot", "1.5:" + dir + "/b.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Picture a = decode(dir + "/a.png");
  const Picture b = decode(dir + "/b.png");
  ASSERT_EQ(a.width, 360) << "the picture does not decode or has the wrong size";
  ASSERT_EQ(a.height, 640);
  ASSERT_EQ(b.width, 360);
  EXPECT_GT(distinctColours(a), 50) << "the picture is (nearly) all one colour";
  EXPECT_NE(a.pixels, b.pixels) << "nothing moved between 0.5 s and 1.5 s";
}

TEST_F(HeadlessOutput, DumpHasTheDocumentedKeysAtTheAskedTime) {
  const std::string path = dir + "/d.json";
  const Outcome r = run({"--headless", "--scene", "Sample", "--assets", assets, "--size", "640x1136", "--dump",
                         "2:" + path, "--set", "Hand_Index=2", "--set", "Timer_Index=500"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json d = readJson(path);
  ASSERT_FALSE(d.is_discarded()) << "not valid JSON";
  for (const char* key : {"time", "window", "globals", "audio", "host", "touch_enabled", "scene"}) {
    EXPECT_TRUE(d.contains(key)) << key;
  }
  EXPECT_EQ(d["time"].get<double>(), 2.0);
  EXPECT_EQ(d["window"], nlohmann::json({640, 1136}));
  const nlohmann::json& g = d["globals"];
  // Hand_Index and Timer_Index come from the --set flags above; the other globals are expected at
  // their starting values.
  EXPECT_EQ(g["Dish_Index"], 1);
  EXPECT_EQ(g["Hand_Index"], 2);
  EXPECT_EQ(g["Timer_Index"], 500);
  EXPECT_EQ(g["Last_Timer_Index"], 180);
  EXPECT_EQ(g["Level_Index"], 1);
  EXPECT_EQ(g["SoundOn"], true);
  EXPECT_EQ(d["audio"]["music"], "bgsound.mp3");
  ASSERT_TRUE(d["host"].is_array());
  for (const nlohmann::json& request : d["host"]) {
    EXPECT_TRUE(request.is_array() && request.size() == 2 && request[0].is_number() && request[1].is_string());
  }
  EXPECT_EQ(layerOf(d)["class"], "SampleScene");
  const nlohmann::json* dish = findNode(d["scene"], "Dish");
  ASSERT_NE(dish, nullptr);
  for (const char* key : {"class", "name", "picture", "text", "position", "anchor", "size", "scale", "rotation",
                          "opacity", "visible", "z", "tag", "bbox", "children"}) {
    EXPECT_TRUE(dish->contains(key)) << key;
  }
  // One turn in 12 s: 120 fixed steps are exactly 60 degrees, one frame more or less is 0.5.
  EXPECT_NEAR((*dish)["rotation"].get<double>(), 60.0, 0.01);
}

TEST_F(HeadlessOutput, WithoutTheLoadingPictureTheSampleSceneStandsIn) {
  const std::string path = dir + "/d.json";
  // No --scene is given and the asset folder is empty, so the game has to fall back by itself. It
  // says so on stderr but still succeeds.
  const Outcome r = run({"--headless", "--assets", assets, "--dump", "0:" + path});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("sample scene"), std::string::npos) << r.err;
  EXPECT_EQ(layerOf(readJson(path))["class"], "SampleScene");
}

TEST_F(HeadlessOutput, TheSettingsFileGoesToThePreferenceFolder) {
  const std::vector<std::string> args = {"--headless", "--scene", "Sample", "--assets", assets, "--seconds", "0"};
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir + "/config", "HOME=" + dir + "/home"};
  ASSERT_EQ(run(args, env).status, 0);
  EXPECT_TRUE(fs::exists(dir + "/prefs/settings.json")) << "--prefs names the folder";
  // Has to be checked before the next run, which creates this folder. Both variables are set here,
  // so its absence shows that --prefs wins over them.
  EXPECT_FALSE(fs::exists(dir + "/config"));
  // Without --prefs: the user's folder under $XDG_CONFIG_HOME, then under $HOME/.config.
  ASSERT_EQ(run(args, env, false).status, 0);
  EXPECT_TRUE(fs::exists(dir + "/config/fish-carousel/settings.json"));
  // The bare name removes XDG_CONFIG_HOME from the child, which leaves HOME to decide.
  ASSERT_EQ(run(args, {"XDG_CONFIG_HOME", "HOME=" + dir + "/home"}, false).status, 0);
  EXPECT_TRUE(fs::exists(dir + "/home/.config/fish-carousel/settings.json"));
}

TEST_F(HeadlessOutput, ACaptureAfterTheEndIsReportedAndFails) {
  // The run ends at 0.5 s, before the dump's moment at 1 s. The failure must name the file that
  // was not written.
  const Outcome r = run(
      {"--headless", "--scene", "Sample", "--assets", assets, "--seconds", "0.5", "--dump", "1:" + dir + "/late.json"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("late.json"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir + "/late.json"));
}

TEST_F(HeadlessOutput, EveryNamedSceneStarts) {
  // The host's list of scene names against the game's own: each starts and is that layer.
  for (const char* scene :
       {"LoadingScreen", "MainMenu", "ChooseBunch", "PlayAreaToy", "PlayAreaToy_2", "PlayAreaToy_3"}) {
    const std::string path = dir + "/" + scene + ".json";
    // Without --assets the binary looks for its asset folder by itself; the fixture's empty one
    // would not do for the loading screen, which then gives way to the sample scene.
    const Outcome r = run({"--headless", "--scene", scene, "--dump", "0:" + path});
    ASSERT_EQ(r.status, 0) << scene << ": " << r.err;
    EXPECT_EQ(layerOf(readJson(path))["class"], scene);
  }
}

using ScriptRun = BinaryTest;

TEST_F(ScriptRun, TouchesAndTheBackKeyAreRead) {
  // The script mixes in a comment line, a blank line and a trailing comment, which the reader must
  // skip. The temporary stream closes at the end of the statement, so the file is complete before
  // the run.
  std::ofstream(dir + "/play.txt") << "# drag across the dish, then back\n"
                                      "\n"
                                      "0.10 down 360 900\n"
                                      "0.20 move 300 700   # halfway\n"
                                      "0.30 up 300 700\n"
                                      "0.50 key back\n";
  const Outcome r = run({"--headless", "--scene", "Sample", "--assets", assets, "--script", dir + "/play.txt",
                         "--seconds", "1", "--dump", "1:" + dir + "/d.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readJson(dir + "/d.json")["time"].get<double>(), 1.0);
}

// A grown-up with a script: reads the board of the gate in one run, then in a replay of the
// same moments taps the numbers it asked for; the request goes out then and not before.
TEST_F(ScriptRun, AGrownUpPassesTheGateAndTheRequestGoesOut) {
  // All three runs share these arguments. The replay depends on it: positions read from one run's
  // dump are tapped in another.
  const std::vector<std::string> common = {"--headless", "--size", "640x1136", "--scene", "MainMenu"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = common;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // Top-left script coordinates of a dumped node's centre.
  auto centre = [](const nlohmann::json& node, const nlohmann::json& dump) {
    const nlohmann::json& b = node.at("bbox");
    const double x = b[0].get<double>() + b[2].get<double>() / 2, y = b[1].get<double>() + b[3].get<double>() / 2;
    // Dumped boxes are x, y, width, height with y growing upwards, while scripts measure y from
    // the top. In a window 1136 high, a box of 100, 200, 40, 60 has its centre at 120, 230 and is
    // tapped at 120, 906.
    return std::to_string(x) + " " + std::to_string(dump.at("window")[1].get<double>() - y);
  };

  ASSERT_EQ(run(with({"--seconds", "1", "--dump", "1:" + dir + "/menu.json"})).status, 0);
  const nlohmann::json menu = readJson(dir + "/menu.json");
  const nlohmann::json* more = findNode(layerOf(menu), "MoreGamesButton");
  ASSERT_NE(more, nullptr);
  // A press of 0.05 s on the button. The same text begins the second script, so the gate opens at
  // the same moment in both runs.
  const std::string opening = "1.0 down " + centre(*more, menu) + "\n1.05 up " + centre(*more, menu) + "\n";
  std::ofstream(dir + "/open.txt") << opening;
  ASSERT_EQ(
      run(with({"--script", dir + "/open.txt", "--seconds", "1.6", "--dump", "1.6:" + dir + "/board.json"})).status, 0);
  const nlohmann::json board = readJson(dir + "/board.json");
  const nlohmann::json* words = findNode(layerOf(board), "GateWords");
  ASSERT_NE(words, nullptr) << "no gate on the menu";
  EXPECT_EQ(layerOf(board).at("state").at("GateOpen"), 1);

  // Each word's place is its digit, so the distance from the start of the array is the number to
  // tap. An unknown word gives 10, which the assertion below rejects.
  static const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  std::istringstream read(words->at("text").get<std::string>());
  std::string script = opening, word;
  double t = 2.0;
  int keys = 0;
  while (read >> word) {
    // The words are separated by commas, which reading by whitespace leaves attached: "three," has
    // to become "three" to be found.
    if (word.back() == ',') word.pop_back();
    const auto digit = std::find(std::begin(kWords), std::end(kWords), word) - std::begin(kWords);
    ASSERT_LT(digit, 10) << word;
    const nlohmann::json* key = findNode(layerOf(board), "GateKey[" + std::to_string(digit) + "]");
    ASSERT_NE(key, nullptr);
    script += std::to_string(t) + " down " + centre(*key, board) + "\n" + std::to_string(t + 0.05) + " up " +
              centre(*key, board) + "\n";
    // Taps start at 2.0, 2.3 and 2.6 s, each released before the next begins. With three words t
    // ends at 2.9.
    t += 0.3;
    ++keys;
  }
  EXPECT_EQ(keys, 3);
  std::ofstream(dir + "/pass.txt") << script;
  // One run gives both dumps: at 1.6 s the gate is open and untouched, and at 3 s the last tap,
  // released at 2.65 s, is over.
  const Outcome r = run(with({"--script", dir + "/pass.txt", "--seconds", "3", "--dump", "1.6:" + dir + "/before.json",
                              "--dump", "3:" + dir + "/after.json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  auto sent = [](const nlohmann::json& dump) {
    std::vector<std::pair<double, std::string>> gated;
    for (const nlohmann::json& h : dump.at("host")) {
      // BannerHide is left out because it may be sent without the gate. Every other request
      // counts, so the empty list before the taps is a strict check.
      if (h.at(1) != "BannerHide") gated.emplace_back(h.at(0).get<double>(), h.at(1).get<std::string>());
    }
    return gated;
  };
  const nlohmann::json before = readJson(dir + "/before.json"), after = readJson(dir + "/after.json");
  EXPECT_EQ(findNode(layerOf(before), "GateWords")->at("text"), words->at("text")) << "the replay asks the same";
  EXPECT_TRUE(sent(before).empty());
  const auto out = sent(after);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].second, "MoreGame");
  // t has already moved on past the last tap, so 2.9 less 0.3 is the 2.6 s at which that tap went
  // down.
  EXPECT_GE(out[0].first, t - 0.3) << "not before the last number";
  EXPECT_EQ(layerOf(after).at("state").at("GateOutcome"), "passed");
}

struct ErrorRow {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* what;
  std::vector<std::string> args;
  std::vector<std::string> env;
  int status;
  const char* says;  // part of the one line on stderr
};

class OneLineError : public BinaryTest, public ::testing::WithParamInterface<ErrorRow> {};

TEST_P(OneLineError, FailsWithOneLineOnStderr) {
  const ErrorRow& row = GetParam();
  std::ofstream(dir + "/bad.txt") << "# fine so far\n0.5 down 10 10\n\n0.7 wiggle 10 10\n";
  std::vector<std::string> args;
  for (std::string a : row.args) {
    // The rows are built before any test folder exists, so a leading @ stands for it: "@bad.txt"
    // becomes bad.txt inside dir.
    if (a.rfind("@", 0) == 0) a = dir + "/" + a.substr(1);
    args.push_back(a);
  }
  const Outcome r = run(args, row.env);
  EXPECT_EQ(r.status, row.status) << r.err;
  // Exactly one newline: a message without its line end fails here, as does a second line.
  EXPECT_EQ(r.errLines(), 1) << r.err;
  EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;
}

// The expected status tells the kinds of failure apart: 2 for a bad argument, scene or script, 1
// for a missing asset folder and 3 when no window can be opened.
INSTANTIATE_TEST_SUITE_P(
    Rows, OneLineError,
    ::testing::Values(
        ErrorRow{"UnknownFlag", {"--headless", "--bogus"}, {}, 2, "--bogus"},
        ErrorRow{"BadSize", {"--headless", "--size", "big"}, {}, 2, "--size big"},
        ErrorRow{"BadSeconds", {"--headless", "--seconds", "soon"}, {}, 2, "--seconds"},
        ErrorRow{"BadCapture", {"--headless", "--screenshot", "shot.png"}, {}, 2, "--screenshot"},
        ErrorRow{"UnknownSetName", {"--headless", "--set", "Fish_Index=2"}, {}, 2, "Fish_Index"},
        ErrorRow{"UnknownScene", {"--headless", "--scene", "Aquarium"}, {}, 2, "Aquarium"},
        ErrorRow{"UnreadableScriptLine", {"--headless", "--script", "@bad.txt"}, {}, 2, "line 4"},
        ErrorRow{"MissingScript", {"--headless", "--script", "@none.txt"}, {}, 2, "none.txt"},
        ErrorRow{"MissingAssetFlag", {"--headless", "--assets", "@nowhere"}, {}, 1, "asset folder not found"},
        ErrorRow{"MissingAssetEnvironment", {"--headless"}, {"FC_ASSETS=/nonexistent/fc"}, 1, "FC_ASSETS"},
        // With a real sound driver asked for: the window is found missing before any sound
        // card is tried, so nothing else reaches stderr.
        ErrorRow{"NoDisplay",
                 {"--seconds", "1"},
                 {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=alsa", "DISPLAY", "WAYLAND_DISPLAY"},
                 3,
                 "--headless"}),
    [](const ::testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.what); });

using Help = BinaryTest;

TEST_F(Help, ListsEveryFlagOnStdoutAndSucceeds) {
  // The false keeps --prefs off the command line, so the flag is tried alone.
  const Outcome r = run({"--help"}, {}, false);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty()) << r.err;
  for (const char* flag : {"--version", "--verbose", "--headless", "--size", "--seconds", "--script", "--autoplay",
                           "--scene", "--set", "--screenshot", "--dump", "--assets", "--prefs"}) {
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
  }
}

using WindowRun = BinaryTest;

TEST_F(WindowRun, RunsInRealTimeAndCapturesByGameTime) {
  // SDL's dummy video driver gives a window nobody sees: the real-time loop all the same.
  const Outcome r = run({"--scene", "Sample", "--assets", assets, "--size", "240x400", "--seconds", "0.5",
                         "--screenshot", "0.25:" + dir + "/w.png", "--dump", "0.5:" + dir + "/w.json"},
                        {"SDL_VIDEODRIVER=dummy"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Picture p = decode(dir + "/w.png");
  EXPECT_EQ(p.width, 240);
  EXPECT_EQ(p.height, 400);
  EXPECT_GT(distinctColours(p), 50);
  EXPECT_EQ(readJson(dir + "/w.json")["time"].get<double>(), 0.5);
}

using Manners = BinaryTest;

TEST_F(Manners, ASuccessfulRunPrintsNothing) {
  struct Row {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> env;
  };
  const Row rows[] = {
      {"the whole game from its start, autoplayed", {"--headless", "--autoplay", "--seconds", "8"}, {}},
      {"a toy with a picture and a dump",
       {"--headless", "--scene", "PlayAreaToy", "--set", "Hand_Index=2", "Dish_Index=1", "--seconds", "1",
        "--screenshot", "1:" + dir + "/p.png", "--dump", "1:" + dir + "/p.json"},
       {}},
      {"a window", {"--scene", "MainMenu", "--seconds", "0.5"}, {"SDL_VIDEODRIVER=dummy"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = row.args;
    // The real assets are needed: with the empty folder the first row would report the sample
    // scene on stderr and break the silence being tested.
    args.insert(args.end(), {"--assets", FC_ASSET_DIR});
    const Outcome r = run(args, row.env);
    // These do not stop the test, so each row is tried even after one fails, and the text says
    // which.
    EXPECT_EQ(r.status, 0) << row.what;
    EXPECT_EQ(r.out, "") << row.what;
    EXPECT_EQ(r.err, "") << row.what;
  }
}

TEST_F(Manners, VerboseSaysHowTheGameStarted) {
  const Outcome r = run({"--verbose", "--headless", "--assets", FC_ASSET_DIR, "--seconds", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;
  // The count and the three searches work together: each expected line is present and there is no
  // room for another.
  EXPECT_EQ(r.errLines(), 3) << r.err;
  // The start-up hook's line, then the renderer and the sound device chosen (none headless).
  for (const char* line :
       {"main: native start-up: creating the application\n", "video: software (headless)\n", "audio: none\n"}) {
    EXPECT_NE(r.err.find(line), std::string::npos) << line << " in:\n" << r.err;
  }
}

TEST_F(Manners, VersionIsTheNameAndTheBuildsVersion) {
  const Outcome r = run({"--version"}, {}, false);
  EXPECT_EQ(r.status, 0);
  // FC_VERSION is a string literal that the compiler joins to its neighbours, so the whole output
  // is compared, line end included.
  EXPECT_EQ(r.out, "fish-carousel (Fish Carousel) " FC_VERSION "\n");
  EXPECT_TRUE(r.err.empty()) << r.err;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of argv and lowered argc, so what is left at index
  // 1 is the binary's path. Checking before that call would mistake a test flag for the path.
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s [gtest flags] PATH-TO-fish-carousel\n", argv[0]);
    return 2;
  }
  g_binary = argv[1];
  return RUN_ALL_TESTS();
}
