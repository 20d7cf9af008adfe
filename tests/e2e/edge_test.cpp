// The binary at its edges: bad flags, scripts, settings files and capture paths each give one
// line and the documented status and write nothing outside the folders asked for; a run is
// stopped by SIGINT and SIGTERM. The binary's path is the first argument after the test
// framework's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string g_binary;

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every path under `root`, links not followed.
std::set<std::string> listing(const std::string& root) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) out.insert(fs::relative(e.path(), root).string());
  return out;
}

class EdgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/fc-edge-XXXXXX";
    dir = mkdtemp(tmpl);
    fs::create_directories(dir + "/assets");
    fs::create_directories(dir + "/prefs");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  // Starts the binary in the test folder (relative paths land there) with the empty asset
  // folder (the sample scene) and the test's preference folder; its stdout and stderr go
  // beside the folder, so that the folder holds only what the run writes.
  pid_t start(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    args.insert(args.end(), {"--assets", dir + "/assets", "--prefs", dir + "/prefs"});
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
      dup2(
          open((dir + "/../" + fs::path(dir).filename().string() + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
          1);
      dup2(
          open((dir + "/../" + fs::path(dir).filename().string() + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
          2);
      std::vector<char*> argv{g_binary.data()};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(g_binary.c_str(), argv.data());
      _exit(127);
    }
    return pid;
  }
  // The wait status of `pid`, and its stderr.
  int wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    err = slurp(dir + ".err");
    out = slurp(dir + ".out");
    fs::remove(dir + ".err");
    fs::remove(dir + ".out");
    return status;
  }
  int errLines() const {
    int n = 0;
    for (char c : err) n += c == '\n';
    return n;
  }

  std::string dir, err, out;
};

struct EdgeRow {
  const char* what;
  std::vector<std::string> args;  // "@x" is the test folder's x
  std::function<void(const std::string& dir)> plant;
  int status;
  const char* says;                    // part of the one line on stderr; empty: no line expected
  std::set<std::string> written = {};  // new paths in the test folder besides prefs/settings.json
};

void PrintTo(const EdgeRow& row, std::ostream* out) { *out << row.what; }

class BadInput : public EdgeTest, public ::testing::WithParamInterface<EdgeRow> {};

TEST_P(BadInput, OneLineTheDocumentedStatusAndNothingWrittenElsewhere) {
  const EdgeRow& row = GetParam();
  if (row.plant) row.plant(dir);
  std::vector<std::string> args = {"--headless", "--scene", "Sample"};
  for (std::string a : row.args) args.push_back(a.rfind('@', 0) == 0 ? dir + "/" + a.substr(1) : a);
  if (std::find(args.begin(), args.end(), "--seconds") == args.end()) args.insert(args.end(), {"--seconds", "0.1"});
  const std::set<std::string> before = listing(dir);
  const int status = wait(start(args));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << err;
  EXPECT_EQ(WEXITSTATUS(status), row.status) << err;
  const std::string says = row.says;
  // The sample scene on an empty asset folder says nothing once the game runs, so every line
  // on stderr is the one the row expects.
  int ours = 0;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("native start-up") != std::string::npos || line.find("missing or unreadable") != std::string::npos)
      continue;
    ++ours;
    EXPECT_NE(line.find(says), std::string::npos) << line;
    EXPECT_LT(line.size(), 600u) << "a message quotes a short excerpt";
    for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "raw control byte " << int(c);
  }
  EXPECT_EQ(ours, says.empty() ? 0 : 1) << err;
  EXPECT_TRUE(out.empty()) << out;
  std::set<std::string> added;
  for (const std::string& p : listing(dir)) {
    if (!before.count(p) && p != "prefs/settings.json") added.insert(p);
  }
  EXPECT_EQ(added, row.written);
}

void link(const std::string& target, const std::string& at) { ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0); }
void text(const std::string& path, const std::string& content) { std::ofstream(path) << content; }

INSTANTIATE_TEST_SUITE_P(
    Rows, BadInput,
    ::testing::Values(
        // Settings files that are no regular file: defaults, one line, and the game goes on.
        EdgeRow{"SettingsLinkToDevZero",
                {},
                [](const std::string& d) { link("/dev/zero", d + "/prefs/settings.json"); },
                0,
                "damaged"},
        EdgeRow{"SettingsFifo",
                {},
                [](const std::string& d) { ASSERT_EQ(mkfifo((d + "/prefs/settings.json").c_str(), 0644), 0); },
                0,
                "damaged"},
        // A planted temporary link is replaced, never written through.
        EdgeRow{"StaleTemporaryLink",
                {},
                [](const std::string& d) {
                  text(d + "/victim", "keep\n");
                  link(d + "/victim", d + "/prefs/settings.json.tmp");
                  link(d + "/elsewhere", d + "/prefs/settings.json.tmp2");
                },
                0,
                ""},
        EdgeRow{"ScriptIsAFolder", {"--script", "@assets"}, nullptr, 2, "not a regular file"},
        EdgeRow{"ScriptIsADevice", {"--script", "/dev/zero"}, nullptr, 2, "not a regular file"},
        EdgeRow{"EmptySize", {"--size", ""}, nullptr, 2, "--size"},
        EdgeRow{"EmptySeconds", {"--seconds", ""}, nullptr, 2, "--seconds"},
        EdgeRow{"EmptyScene", {"--scene", ""}, nullptr, 2, "--scene"},
        EdgeRow{"SecondsPastAYear", {"--seconds", "1e300"}, nullptr, 2, "a year"},
        EdgeRow{"SecondsThatOnceWrapped", {"--seconds", "1.6e17"}, nullptr, 2, "a year"},
        EdgeRow{"ScreenshotPastAYear", {"--screenshot", "1e300:h.png"}, nullptr, 2, "a year"},
        EdgeRow{"ScriptTimePastAYear",
                {"--script", "@s.txt"},
                [](const std::string& d) { text(d + "/s.txt", "1e300 key back\n"); },
                2,
                "line 1"},
        EdgeRow{"ScriptCoordinateBeyondFloat",
                {"--script", "@s.txt"},
                [](const std::string& d) { text(d + "/s.txt", "0.5 down 1 2\n1 move 1e39 640\n"); },
                2,
                "line 2"},
        EdgeRow{"ScriptHugeLine",
                {"--script", "@s.txt"},
                [](const std::string& d) { text(d + "/s.txt", "1 down 1 " + std::string(10'000'000, '7') + "\n"); },
                2,
                "line 1"},
        EdgeRow{"ScriptBinaryGarbage",
                {"--script", "@s.txt"},
                [](const std::string& d) { text(d + "/s.txt", std::string("\x1b[2J\x07\xff\x01 down\r\x08 1 2\n")); },
                2,
                "line 1"},
        // Captures that cannot be written whole: one line and status 1, like the dump.
        EdgeRow{"ScreenshotOnAFullDisk", {"--screenshot", "0.05:/dev/full"}, nullptr, 1, "No space left"},
        EdgeRow{"DumpOnAFullDisk", {"--dump", "0.05:/dev/full"}, nullptr, 1, "No space left"},
        EdgeRow{"ScreenshotIntoAMissingFolder", {"--screenshot", "0.05:none/x.png"}, nullptr, 1, "No such file"},
        // And the good run beside them, writing only what it was asked to.
        EdgeRow{"GoodCaptures",
                {"--screenshot", "0.05:x.png", "--dump", "0.1:d.json"},
                nullptr,
                0,
                "",
                {"x.png", "d.json"}}),
    [](const ::testing::TestParamInfo<EdgeRow>& info) { return std::string(info.param.what); });

TEST_F(EdgeTest, AStaleTemporaryLinksTargetIsUntouched) {
  text(dir + "/victim", "keep\n");
  link(dir + "/victim", dir + "/prefs/settings.json.tmp");
  ASSERT_TRUE(WIFEXITED(wait(start({"--headless", "--scene", "Sample", "--seconds", "0.1"})))) << err;
  EXPECT_EQ(slurp(dir + "/victim"), "keep\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/prefs/settings.json")));
}

struct StopRow {
  const char* what;
  int signal;
  bool window;
};

void PrintTo(const StopRow& row, std::ostream* out) { *out << row.what; }

class StopSignal : public EdgeTest, public ::testing::WithParamInterface<StopRow> {};

// A run that would last a year of game time ends on the signal, with its settings written,
// and its parent sees it die of that signal.
TEST_P(StopSignal, EndsTheRunCleanlyAndDiesOfTheSignal) {
  const StopRow& row = GetParam();
  std::vector<std::string> args = {"--scene",   "Sample",   "--size",       "120x200",
                                   "--seconds", "31536000", "--screenshot", "0:started.png"};
  if (!row.window) args.insert(args.begin(), "--headless");
  const pid_t pid = start(args);
  // The picture at T = 0 is written once the run has started; wait for it (no time limit here:
  // ctest's timeout bounds a run that never starts).
  while (!fs::exists(dir + "/started.png")) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "ended before it started: " << slurp(dir + ".err");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, row.signal);
  const int status = wait(pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << "\n" << err;
  EXPECT_EQ(WTERMSIG(status), row.signal);
  const nlohmann::json settings = nlohmann::json::parse(slurp(dir + "/prefs/settings.json"), nullptr, false);
  EXPECT_EQ(settings, nlohmann::json({{"SoundOn", true}}));
  EXPECT_FALSE(fs::exists(dir + "/prefs/settings.json.tmp"));
}

INSTANTIATE_TEST_SUITE_P(Rows, StopSignal,
                         ::testing::Values(StopRow{"HeadlessInterrupt", SIGINT, false},
                                           StopRow{"HeadlessTerminate", SIGTERM, false},
                                           StopRow{"WindowInterrupt", SIGINT, true},
                                           StopRow{"WindowTerminate", SIGTERM, true}),
                         [](const ::testing::TestParamInfo<StopRow>& info) { return std::string(info.param.what); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s [gtest flags] PATH-TO-fish-carousel\n", argv[0]);
    return 2;
  }
  g_binary = fs::absolute(argv[1]).string();  // the runs start in their own folders
  return RUN_ALL_TESTS();
}
