// A scene switch as the game makes one: purge the texture cache, build a scene of 80 pictures
// (three of them full-screen) and draw its first frame. Against it, in the same run: decoding
// the same PNG files one after another, and on every core at once (the floor a switch could
// reach if the pixels were decoded in parallel before the first frame).
#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "bench/bench_support.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"

namespace bench {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kPictures = 80;
constexpr int kFullScreen = 3;
constexpr int kDesignWidth = 640, kDesignHeight = 1136;

// Three full-screen pictures (the play scene's two backdrops and its popup dimmer when there)
// and the first 77 others by name: every fish design, the cups, dishes and buttons.
std::vector<PictureFile> switchPictures() {
  std::vector<PictureFile> full, other;
  for (const PictureFile& f : pictureFiles()) {
    (f.width == kDesignWidth && f.height == kDesignHeight ? full : other).push_back(f);
  }
  auto rank = [](const PictureFile& f) {
    return f.name.rfind("Play_Background", 0) == 0 ? 0 : f.name == "AlertBlack.png" ? 1 : 2;
  };
  std::stable_sort(full.begin(), full.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  if (full.size() > kFullScreen) full.resize(kFullScreen);
  std::vector<PictureFile> out = full;
  for (const PictureFile& f : other) {
    if (out.size() == kPictures) break;
    out.push_back(f);
  }
  return out;
}

double megapixels(const std::vector<PictureFile>& pictures) {
  double px = 0;
  for (const PictureFile& p : pictures) px += static_cast<double>(p.width) * p.height;
  return px / 1e6;
}

std::unique_ptr<engine::Scene> buildScene(const std::vector<PictureFile>& pictures) {
  const float scaleX = static_cast<float>(kWidth) / kDesignWidth;
  const float scaleY = static_cast<float>(kHeight) / kDesignHeight;
  const float minScale = std::min(scaleX, scaleY);
  auto scene = std::make_unique<engine::Scene>();
  engine::Layer* layer = scene->addChild(std::make_unique<engine::Layer>());
  int placed = 0;
  for (const PictureFile& p : pictures) {
    engine::Sprite* s = layer->addChild(engine::makeSprite(p.name));
    if (p.width == kDesignWidth && p.height == kDesignHeight) {
      s->setPosition({kWidth / 2.0f, kHeight / 2.0f});
      s->setScale(scaleX, scaleY);
      s->setZ(-10 + placed);
    } else {
      const int k = static_cast<int>(s->arrival() % 80);
      s->setPosition({60.0f + 120.0f * static_cast<float>(k % 9), 100.0f + 200.0f * static_cast<float>(k / 9)});
      s->setScale(minScale);
    }
    ++placed;
  }
  return scene;
}

void reportSizes(benchmark::State& state, const std::vector<PictureFile>& pictures) {
  state.counters["pictures"] = static_cast<double>(pictures.size());
  state.counters["megapixels"] = megapixels(pictures);
}

void BM_SceneSwitch(benchmark::State& state) {
  const std::vector<PictureFile> pictures = switchPictures();
  std::unique_ptr<engine::Engine> e = headlessEngine(state, kWidth, kHeight);
  if (!e) return;
  if (pictures.size() < kPictures) {
    fail(state, "fewer than 80 pictures in " + assetDir());
    return;
  }
  const bool purge = state.range(0) != 0;
  e->runScene(buildScene(pictures));
  e->render();
  for (auto _ : state) {
    if (purge) e->textures().purge();
    e->replaceScene(buildScene(pictures));  // outside a step: the old scene goes at once
    e->render();
  }
  if (!e->textures().missing().empty()) fail(state, "a picture did not load: " + *e->textures().missing().begin());
  reportSizes(state, pictures);
}

bool decode(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_FreeSurface(s);
  return true;
}

void BM_DecodeOneAfterAnother(benchmark::State& state) {
  const std::vector<PictureFile> pictures = switchPictures();
  if (pictures.size() < kPictures) {
    fail(state, "fewer than 80 pictures in " + assetDir());
    return;
  }
  const std::string dir = assetDir() + "/";
  for (auto _ : state) {
    for (const PictureFile& p : pictures) {
      if (!decode(dir + p.name)) {
        fail(state, "cannot decode " + p.name);
        return;
      }
    }
  }
  reportSizes(state, pictures);
}

void BM_DecodeOnEveryCore(benchmark::State& state) {
  const std::vector<PictureFile> pictures = switchPictures();
  if (pictures.size() < kPictures) {
    fail(state, "fewer than 80 pictures in " + assetDir());
    return;
  }
  const std::string dir = assetDir() + "/";
  decode(dir + pictures.front().name);  // SDL_image loads its PNG library on first use
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<bool> ok{true};
  for (auto _ : state) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        for (size_t i = next++; i < pictures.size(); i = next++) {
          if (!decode(dir + pictures[i].name)) ok = false;
        }
      });
    }
    for (std::thread& t : pool) t.join();
  }
  if (!ok) fail(state, "a picture did not decode");
  reportSizes(state, pictures);
  state.counters["threads"] = threads;
}

}  // namespace

void registerSceneSwitch(bool smoke) {
  add("SceneSwitch/purge_build_80_pictures_first_frame", BM_SceneSwitch, smoke)->Arg(1)->ArgName("purge");
  add("SceneSwitch/build_80_cached_pictures_first_frame", BM_SceneSwitch, smoke)->Arg(0)->ArgName("purge");
  add("SceneSwitch/decode_80_png_one_after_another", BM_DecodeOneAfterAnother, smoke);
  add("SceneSwitch/decode_80_png_on_every_core", BM_DecodeOnEveryCore, smoke)->UseRealTime();
}

}  // namespace bench
