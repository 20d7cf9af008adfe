// fc_bench: the engine's benchmarks. Google Benchmark's own flags apply; --smoke runs every
// benchmark for one iteration (what ctest does).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <dirent.h>

#include "bench/alloc_count.hpp"
#include "bench/bench_support.hpp"

namespace bench {

benchmark::internal::Benchmark* add(const char* name, BenchFn fn, bool smoke) {
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, fn);
  b->Unit(benchmark::kMicrosecond);
  if (smoke) b->Iterations(1);
  return b;
}

namespace {
bool g_failed = false;
}  // namespace

bool failed() { return g_failed; }

// SkipWithError marks only the current run, so the flag carries the failure on to main, which then
// returns 1. The caller must still return by itself.
void fail(benchmark::State& state, const std::string& why) {
  g_failed = true;
  state.SkipWithError(why.c_str());
}

std::string assetDir() { return FC_ASSET_DIR; }

std::vector<PictureFile> pictureFiles() {
  std::vector<PictureFile> out;
  DIR* dir = opendir(assetDir().c_str());
  if (!dir) return out;
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    // A bare ".png" has four characters and is passed over, as is a name ending in ".PNG", since
    // the comparison minds case.
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
    // Width and height are the big-endian words at bytes 16 and 20 of every PNG file.
    unsigned char header[24] = {};
    FILE* f = std::fopen((assetDir() + "/" + name).c_str(), "rb");
    if (!f) continue;
    const size_t got = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    if (got != sizeof header || std::memcmp(header + 1, "PNG", 3) != 0) continue;
    // Bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080.
    auto word = [&](int at) {
      return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    out.push_back({name, word(16), word(20)});
  }
  closedir(dir);
  // readdir promises no order; sorting lets benchmarks that take the first pictures of a kind pick
  // the same ones from the same folder.
  std::sort(out.begin(), out.end(), [](const PictureFile& a, const PictureFile& b) { return a.name < b.name; });
  return out;
}

std::unique_ptr<engine::Engine> headlessEngine(benchmark::State& state, int width, int height) {
  if (pictureFiles().empty()) {
    fail(state, "no pictures in " + assetDir() + ": build the assets target");
    return nullptr;
  }
  engine::EngineConfig c;
  c.width = width;
  c.height = height;
  c.headless = true;
  c.audio = false;
  c.assetDir = assetDir();
  auto e = std::make_unique<engine::Engine>(c);
  if (!e->createView("fc_bench")) {
    fail(state, "no headless view: " + e->viewError());
    return nullptr;
  }
  return e;
}

std::unique_ptr<engine::Engine> logicEngine() {
  engine::EngineConfig c;
  c.width = 1080;
  c.height = 1920;
  c.video = false;
  c.audio = false;
  return std::make_unique<engine::Engine>(c);
}

}  // namespace bench

int main(int argc, char** argv) {
  bench::countSdlAllocations();
  bool smoke = false;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    // Google Benchmark does not know --smoke and would report it as unrecognised, so it is kept
    // out of rest. Index 0, the program name, goes in whatever it says.
    if (i > 0 && std::strcmp(argv[i], "--smoke") == 0) {
      smoke = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  // Registration follows the loop because add reads smoke at once to fix the iterations.
  bench::registerFrameStep(smoke);
  bench::registerRender(smoke);
  bench::registerSceneSwitch(smoke);
#ifdef FC_BENCH_GAME
  bench::registerGameSwitch(smoke);
  bench::registerWindow(smoke);
  bench::registerScreenshot(smoke);
#endif
  int n = static_cast<int>(rest.size());
  // Initialize takes out the flags it knows and lowers n to match; an argument left after the
  // program name ends the program with 2 before a benchmark runs.
  benchmark::Initialize(&n, rest.data());
  if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::failed() ? 1 : 0;
}
