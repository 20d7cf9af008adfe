// The frame step of a busy scene: 60 sprites, each in an endless loop of moves and calls (the
// shape of the dish's ring loops), without drawing. Reports the cost of one step and the heap
// allocations per step once every loop has gone round once.
#include <array>
#include <memory>

#include "bench/alloc_count.hpp"
#include "bench/bench_support.hpp"
#include "engine/action.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"

namespace bench {
namespace {

constexpr int kSprites = 60;
constexpr int kCorners = 4;

// Step time of sprite i: 1.5, 2.0 or 2.5 s, so the loops drift against each other.
double stepSeconds(int i) { return 1.5 + 0.5 * (i % 3); }
// The longest lap, in frames.
constexpr int kLongestLapFrames = static_cast<int>(kCorners * 2.5 * 60);

struct BusyScene {
  std::array<long, kSprites> calls{};
};

// Builds the scene on `e`: each sprite walks round its own square, and on every corner a call
// with a bound argument gives it a new z-order (as a ring point's event does).
void buildBusyScene(engine::Engine& e, BusyScene& counts) {
  auto scene = std::make_unique<engine::Scene>();
  engine::Layer* layer = scene->addChild(std::make_unique<engine::Layer>());
  for (int i = 0; i < kSprites; ++i) {
    engine::Sprite* s = layer->addChild(std::make_unique<engine::Sprite>(), i % 3 + 1);
    const float x = 100.0f + 140.0f * static_cast<float>(i % 6);
    const float y = 200.0f + 150.0f * static_cast<float>(i / 6);
    const engine::Vec2 corner[kCorners] = {{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}};
    s->setPosition(corner[0]);
    std::vector<engine::ActionPtr> lap;
    for (int k = 1; k <= kCorners; ++k) {
      lap.push_back(engine::act::moveTo(stepSeconds(i), corner[k % kCorners]));
      const int z = k % 2 ? 1 : 3;
      lap.push_back(engine::act::call([s, z, i, &counts] {
        s->setZ(z);
        ++counts.calls[i];
      }));
    }
    s->runAction(engine::act::repeatForever(engine::act::sequence(std::move(lap))));
  }
  e.runScene(std::move(scene));
}

void BM_FrameStep60Loops(benchmark::State& state) {
  std::unique_ptr<engine::Engine> e = logicEngine();
  BusyScene counts;
  buildBusyScene(*e, counts);
  // Once round every loop: whatever is made on the first pass is made by now.
  for (int i = 0; i <= kLongestLapFrames; ++i) e->step();

  const long before = allocationCount();
  for (auto _ : state) e->step();
  const long allocations = allocationCount() - before;

  long calls = 0;
  for (long c : counts.calls) calls += c;
  if (calls < kSprites * kCorners) fail(state, "the loops did not run their calls");
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["sprites"] = kSprites;
}

}  // namespace

void registerFrameStep(bool smoke) { add("FrameStep/60_sprites_move_call_loops", BM_FrameStep60Loops, smoke); }

}  // namespace bench
