// A headless software frame at 1080 x 1920: two full-screen pictures and 60 turning sprites,
// against the lower bound of any frame, one memcpy of the same 1080 x 1920 RGBA frame.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/alloc_count.hpp"
#include "bench/bench_support.hpp"
#include "engine/action.hpp"
#include "engine/scene.hpp"
#include "engine/sdl/video.hpp"
#include "engine/sprite.hpp"

namespace bench {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kTurning = 60;
constexpr float kDesignWidth = 640, kDesignHeight = 1136;

// The pictures of the frame: two full-screen ones and a few smaller ones to turn. Empty when
// the asset folder lacks them.
struct FramePictures {
  std::vector<std::string> fullScreen;
  std::vector<std::string> small;
};

FramePictures framePictures() {
  FramePictures p;
  for (const PictureFile& f : pictureFiles()) {
    if (f.width == kDesignWidth && f.height == kDesignHeight) {
      p.fullScreen.push_back(f.name);
    } else if (f.width >= 60 && f.width <= 200 && f.height >= 60 && f.height <= 200) {
      p.small.push_back(f.name);  // fish, cups and buttons
    }
  }
  // The play scene's two backdrops when they are there (the upper one is partly clear).
  std::stable_partition(p.fullScreen.begin(), p.fullScreen.end(),
                        [](const std::string& n) { return n.rfind("Play_Background", 0) == 0; });
  if (p.fullScreen.size() > 2) p.fullScreen.resize(2);
  return p;
}

// Arguments: how many full-screen pictures (0..2), how many small sprites, and whether the
// small sprites turn (a new angle every frame) or stand upright. The first row is the frame
// to measure; the others show where its time goes.
void BM_RenderFrame(benchmark::State& state) {
  const int backdrops = static_cast<int>(state.range(0));
  const int sprites = static_cast<int>(state.range(1));
  const bool turning = state.range(2) != 0;
  const FramePictures pictures = framePictures();
  std::unique_ptr<engine::Engine> e = headlessEngine(state, kWidth, kHeight);
  if (!e) return;
  if (pictures.fullScreen.size() < 2 || pictures.small.empty()) {
    fail(state, "the asset folder lacks two full-screen pictures or small ones");
    return;
  }
  const float scaleX = kWidth / kDesignWidth, scaleY = kHeight / kDesignHeight;
  const float minScale = std::min(scaleX, scaleY);

  auto scene = std::make_unique<engine::Scene>();
  engine::Layer* layer = scene->addChild(std::make_unique<engine::Layer>());
  for (int i = 0; i < backdrops; ++i) {
    engine::Sprite* back = layer->addChild(engine::makeSprite(pictures.fullScreen[i]), -2 + i);
    back->setPosition({kWidth / 2.0f, kHeight / 2.0f});
    back->setScale(scaleX, scaleY);
  }
  for (int i = 0; i < sprites; ++i) {
    const std::string& picture = pictures.small[i % pictures.small.size()];
    engine::Sprite* s = layer->addChild(engine::makeSprite(picture), i % 3 + 1);
    s->setPosition({90.0f + 150.0f * static_cast<float>(i % 7), 150.0f + 170.0f * static_cast<float>(i / 7)});
    s->setScale(minScale * 0.85f);
    if (!turning) continue;
    s->setRotation(static_cast<float>(7 * i % 360));
    // One turn in 4 s: a new angle on every frame.
    s->runAction(engine::act::repeatForever(engine::act::rotateBy(4.0, 360)));
  }
  e->runScene(std::move(scene));
  for (int i = 0; i < 3; ++i) {
    e->step();
    e->render();
  }
  // With the backdrops the frame must show them: nearly every pixel lies under one.
  const std::vector<std::uint8_t> pixels = e->video()->readPixels();
  long dark = 0;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    dark += pixels[i] + pixels[i + 1] + pixels[i + 2] == 0;
  }
  if (backdrops > 0 && dark > kWidth * kHeight / 10) {
    fail(state, "the frame is mostly black: the pictures did not draw");
    return;
  }

  const long before = allocationCount();
  for (auto _ : state) {
    e->step();
    e->render();
  }
  // operator new and SDL's own allocator (its surfaces and textures), read before the counters
  // below make their own.
  const long allocations = allocationCount() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["sprites"] = backdrops + sprites;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kWidth) * kHeight * 4);
}

void BM_FrameMemcpy(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(kWidth) * kHeight * 4;
  std::vector<std::uint8_t> from(bytes, 0x5a), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

}  // namespace

void registerRender(bool smoke) {
  add("Render/1080x1920", BM_RenderFrame, smoke)
      ->ArgNames({"backdrops", "sprites", "turning"})
      ->Args({2, 60, 1})
      ->Args({2, 0, 0})
      ->Args({0, 60, 1})
      ->Args({0, 60, 0})
      ->Args({0, 0, 0});
  add("Render/1080x1920_memcpy_lower_bound", BM_FrameMemcpy, smoke);
}

}  // namespace bench
