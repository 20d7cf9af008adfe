// Soak run under the sanitizers: random touches, drags and back keys over every screen, with
// the rod in either hand, on windows from 1x1 to 4000x2000, drawn now and then. Any sanitizer
// report ends the process with a failure; the seed is printed first so that a failure can be
// replayed with --seed.
//
//   fc_soak --assets DIR [--events N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "platform/runner/game_run.hpp"
#include "screen/shared_state.hpp"

namespace {

struct Window {
  int width, height;
};

constexpr Window kWindows[] = {{1, 1}, {240, 400}, {720, 1280}, {1536, 2048}, {4000, 2000}};
constexpr const char* kScreens[] = {"LoadingScreen", "MainMenu",      "ChooseBunch",
                                    "PlayAreaToy",   "PlayAreaToy_2", "PlayAreaToy_3"};
constexpr long kDrawEvery = 997;  // frames: a prime, so draws fall on every phase of the game

class Finger {
 public:
  Finger(std::mt19937_64& random, const Window& window) : random_(random), window_(window) {}

  // One random input for the coming step: a touch going down, moving, lifting, or the back key.
  engine::InputEvent next() {
    const int roll = pick(0, 99);
    if (roll < 4) return engine::KeyReleased{engine::kBackKey};
    if (!down_ || roll < 14) {
      down_ = true;
      at_ = somewhere();
      return engine::TouchBegan{{{0, at_}}};
    }
    if (roll < 24) {
      down_ = false;
      return engine::TouchEnded{{{0, at_}}};
    }
    // A drag: small steps mostly, a jump now and then, sometimes off the window.
    if (roll < 28) {
      at_ = somewhere();
    } else {
      at_.x += static_cast<float>(pick(-40, 40));
      at_.y += static_cast<float>(pick(-40, 40));
    }
    return engine::TouchMoved{{{0, at_}}};
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  engine::Vec2 somewhere() {
    const int margin = pick(0, 9) == 0 ? 200 : 0;
    return {static_cast<float>(pick(-margin, window_.width + margin)),
            static_cast<float>(pick(-margin, window_.height + margin))};
  }

  std::mt19937_64& random_;
  Window window_;
  bool down_ = false;
  engine::Vec2 at_{};
};

}  // namespace

int main(int argc, char** argv) {
  std::string assets;
  long events = 100000;
  unsigned long long seed = std::random_device{}();
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--assets")) assets = argv[i + 1];
    if (!std::strcmp(argv[i], "--events")) events = std::atol(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  std::printf("soak: seed %llu, %ld events (replay with --seed %llu)\n", seed, events, seed);
  std::fflush(stdout);
  std::mt19937_64 random(seed);

  const long perRun = events / static_cast<long>(std::size(kScreens) * 2) + 1;
  long sent = 0, frames = 0, draws = 0;
  for (const char* screen : kScreens) {
    for (int hand = 1; hand <= 2; ++hand) {
      const Window window = kWindows[random() % std::size(kWindows)];
      RunOptions options;
      options.headless = true;
      options.width = window.width;
      options.height = window.height;
      options.scene = screen;
      options.assets.flag = assets;
      options.settings = {{"Hand_Index", hand}, {"Dish_Index", 1 + static_cast<int>(random() % 3)}};
      GameRun run(options);
      if (run.start() != kExitOk) return 1;
      Finger finger(random, window);
      for (long inRun = 0; inRun < perRun;) {
        // Up to seven inputs a step (fingers are faster than frames on a slow machine), or none.
        for (int k = static_cast<int>(random() % 8); k > 0; --k, ++inRun, ++sent) run.engine().post(finger.next());
        run.advanceFrame();
        ++frames;
        if (frames % kDrawEvery == 0) {
          run.engine().render();
          ++draws;
        }
      }
      ResetSharedState();
    }
  }
  std::printf("soak: %ld events over %ld frames (%.0f s of game time), %ld frames drawn, seed %llu: clean\n", sent,
              frames, frames * engine::kFrameSeconds, draws, seed);
  return 0;
}
