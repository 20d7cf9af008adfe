// What the benchmarks share: registration with a smoke mode, the asset folder, headless engines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"

namespace bench {

using BenchFn = void (*)(benchmark::State&);

// Registers `fn` under `name`, timed in microseconds. In smoke mode it runs one iteration only,
// so that ctest proves it still runs without asking anything of the machine's speed.
benchmark::internal::Benchmark* add(const char* name, BenchFn fn, bool smoke);

// Ends the benchmark with `why` as its error; the binary then exits non-zero.
void fail(benchmark::State& state, const std::string& why);
bool failed();

// The build's generated asset folder.
std::string assetDir();
// The PNG files of the asset folder, by name, with their sizes read from the PNG header.
struct PictureFile {
  std::string name;
  int width = 0;
  int height = 0;
};
std::vector<PictureFile> pictureFiles();

// A headless engine of w x h pixels with its software view open (null, with the reason set
// as the benchmark's error, when the view cannot open or the assets are missing), silent.
std::unique_ptr<engine::Engine> headlessEngine(benchmark::State& state, int width, int height);

// A plain engine without drawing or sound: the frame step alone.
std::unique_ptr<engine::Engine> logicEngine();

void registerFrameStep(bool smoke);
void registerRender(bool smoke);
void registerSceneSwitch(bool smoke);
// Only when the game library is part of the build.
void registerGameSwitch(bool smoke);
// A real window (needs a display; ctest's dummy driver gives SDL's software one).
void registerWindow(bool smoke);
void registerScreenshot(bool smoke);

}  // namespace bench
