// A screenshot of the play scene at 1080 x 1920: reading the frame back and writing the PNG.
#include <cstdio>
#include <memory>
#include <string>

#include "app/scene_manager.hpp"
#include "bench/bench_support.hpp"
#include "engine/sdl/video.hpp"
#include "screen/shared_state.hpp"

namespace bench {
namespace {

void BM_Screenshot(benchmark::State& state) {
  std::unique_ptr<engine::Engine> e = headlessEngine(state, 1080, 1920);
  if (!e) return;
  ResetSharedState();
  if (!SceneManager::OnScene("PlayAreaToy")) {
    fail(state, "no PlayAreaToy");
    return;
  }
  // One frame is stepped and drawn before the loop, so that every timed save reads back the same
  // finished picture and no stepping or drawing is timed.
  e->step();
  e->render();
  const std::string path = "/tmp/fc_bench_screenshot.png";
  for (auto _ : state) {
    if (!e->video()->savePNG(path)) {
      fail(state, "cannot write " + path);
      return;
    }
  }
  // The size is taken once, after timing, from the file the last save left. 524288 bytes, for
  // example, are reported as 512.
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fseek(f, 0, SEEK_END);
    state.counters["file_kb"] = static_cast<double>(std::ftell(f)) / 1024;
    std::fclose(f);
  }
  std::remove(path.c_str());
}

}  // namespace

void registerScreenshot(bool smoke) { add("Screenshot/1080x1920/PlayAreaToy", BM_Screenshot, smoke); }

}  // namespace bench
