// The game's own screen changes at 1080 x 1920 on the software renderer (a machine without a
// GPU): from the step that asks for the switch, through SceneManager's purge and build, to the
// first frame of the new screen drawn; against decoding that screen's pictures one after
// another in the same run.
#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "app/scene_manager.hpp"
#include "bench/bench_support.hpp"
#include "engine/sdl/video.hpp"
#include "engine/sprite.hpp"
#include "screen/asset_catalogue.hpp"
#include "screen/shared_state.hpp"

namespace bench {
namespace {

struct SwitchRow {
  const char* from;
  const char* to;
};

constexpr SwitchRow kSwitches[] = {
    {"LoadingScreen", "MainMenu"},    {"MainMenu", "ChooseBunch"},      {"ChooseBunch", "PlayAreaToy"},
    {"ChooseBunch", "PlayAreaToy_2"}, {"ChooseBunch", "PlayAreaToy_3"}, {"PlayAreaToy", "MainMenu"},
    {"PlayAreaToy_2", "ChooseBunch"},
};

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

void pictureNames(const engine::Node& n, std::set<std::string>& out) {
  if (const auto* s = dynamic_cast<const engine::Sprite*>(&n); s && !s->picture().empty()) out.insert(s->picture());
  for (const auto& c : n.children()) pictureNames(*c, out);
}

// The child is on `from`; the switch is asked for by a timer that fires in the next step.
void standOn(const char* from, const char* to) {
  SceneManager::OnScene(from);
  engine::Engine& e = engine::Engine::current();
  e.render();
  e.runningScene()->scheduleOnce("bench_switch", 0, [to](float) { SceneManager::OnScene(to); });
}

double switchOnce(engine::Engine& e) {
  const Clock::time_point t0 = Clock::now();
  e.step();    // asks for the switch; the new screen is built and replaces the old at its end
  e.render();  // the new screen's first frame
  return msSince(t0);
}

void BM_GameSwitch(benchmark::State& state) {
  const SwitchRow& row = kSwitches[state.range(0)];
  std::unique_ptr<engine::Engine> e = headlessEngine(state, 1080, 1920);
  if (!e) return;
  ResetSharedState();
  // What the game does while its loading screen shows.
  PrepareEveryPicture();
  e->render();  // frames are drawn: the copies asked for ahead are made too
  e->textures().finishPreparing();

  standOn(row.from, row.to);
  const double first = switchOnce(*e);  // the first visit: this screen's own resized copies
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    standOn(row.from, row.to);
    state.ResumeTiming();
    ms.push_back(switchOnce(*e));
  }
  if (e->textures().decodesOnDemand() > 0 || !e->textures().missing().empty()) {
    fail(state, "a picture was decoded on the switch or did not load");
    return;
  }
  // The same screen's pictures decoded one after another, best of three.
  std::set<std::string> names;
  pictureNames(*e->runningScene(), names);
  double serial = 1e9;
  for (int round = 0; round < 3; ++round) {
    const Clock::time_point t0 = Clock::now();
    for (const std::string& n : names) benchmark::DoNotOptimize(engine::sdl::decodePicture(assetDir() + "/" + n));
    serial = std::min(serial, msSince(t0));
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  state.SetLabel(std::string(row.from) + ">" + row.to);
  state.counters["pictures"] = static_cast<double>(names.size());
  state.counters["median_ms"] = median;
  state.counters["first_visit_ms"] = first;
  state.counters["serial_decode_ms"] = serial;
  state.counters["ratio_to_decode"] = median / serial;
  state.counters["first_visit_ratio"] = first / serial;
}

}  // namespace

void registerGameSwitch(bool smoke) {
  auto* b = add("GameSwitch/1080x1920", BM_GameSwitch, smoke)->ArgName("switch");
  for (int i = 0; i < static_cast<int>(std::size(kSwitches)); ++i) b->Arg(i);
  if (!smoke) b->Iterations(40);
}

}  // namespace bench
