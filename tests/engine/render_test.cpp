// Drawing and pictures through the real SDL backend, headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.hpp"
#include "engine/picture_preparer.hpp"
#include "engine/sdl/video.hpp"
#include "engine/sprite.hpp"

namespace {

struct Rgb {
  int r, g, b;
};

class Render : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char tmpl[] = "/tmp/fc-render-XXXXXX";
    dir = mkdtemp(tmpl);
    // Pictures: a plain red 20x10 bar, a white 10x10 square, and a 20x10 bar green on its
    // left half, blue on its right.
    picture("red.png", 20, 10, [](int, int) { return Rgb{255, 0, 0}; });
    picture("white.png", 10, 10, [](int, int) { return Rgb{255, 255, 255}; });
    picture("halves.png", 20, 10, [](int x, int) { return x < 10 ? Rgb{0, 255, 0} : Rgb{0, 0, 255}; });
    engine::EngineConfig c;
    c.width = 100;
    c.height = 100;
    c.headless = true;
    c.audio = false;
    c.assetDir = dir;
    e = std::make_unique<engine::Engine>(c);
    ASSERT_TRUE(e->createView("test"));
    auto s = std::make_unique<engine::Scene>();
    scene = s.get();
    e->runScene(std::move(s));
  }
  void TearDown() override {
    e.reset();
    std::filesystem::remove_all(dir);
  }

  template <class F>
  void picture(const char* name, int w, int h, F colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Rgb c = colour(x, y);
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = static_cast<Uint8>(c.r);
        p[1] = static_cast<Uint8>(c.g);
        p[2] = static_cast<Uint8>(c.b);
        p[3] = 255;
      }
    }
    IMG_SavePNG(s, (dir + "/" + name).c_str());
    SDL_FreeSurface(s);
  }

  engine::Sprite* add(const char* name, engine::Vec2 at) {
    engine::Sprite* s = scene->addChild(engine::makeSprite(name));
    s->setPosition(at);
    return s;
  }

  // Colour at (x, y) with the origin at the bottom-left, as the scene sees it.
  Rgb pixel(int x, int y) {
    const std::vector<std::uint8_t> px = e->video()->readPixels();
    const size_t i = (static_cast<size_t>(99 - y) * 100 + static_cast<size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }

  void expectPixel(int x, int y, Rgb want, const char* why) {
    const Rgb got = pixel(x, y);
    EXPECT_NEAR(got.r, want.r, 3) << why;
    EXPECT_NEAR(got.g, want.g, 3) << why;
    EXPECT_NEAR(got.b, want.b, 3) << why;
  }

  std::string dir;
  std::unique_ptr<engine::Engine> e;
  engine::Scene* scene = nullptr;
};

TEST_F(Render, SpritesDrawWhereTheirTransformsSay) {
  // Rotated a quarter turn: the 20x10 bar centred on (20,50) stands upright, x 15..25, y 40..60.
  add("red.png", {20, 50})->setRotation(90);
  // Mirrored: the bar's left (green) half shows on the right of its centre (60,80).
  add("halves.png", {60, 80})->setScaleX(-1);
  // Tinted red: white times (255,0,0).
  add("white.png", {80, 20})->setColor({255, 0, 0});
  // Half transparent white over the black background: about 128 grey.
  add("white.png", {50, 20})->setOpacity(128);
  // Hidden, and a child of a hidden parent: nothing.
  add("white.png", {20, 20})->setVisible(false);
  engine::Sprite* parent = add("white.png", {20, 85});
  parent->setVisible(false);
  engine::Sprite* child = parent->addChild(engine::makeSprite("white.png"));
  child->setPosition({5, -10});
  e->render();
  if (std::getenv("FC_KEEP_RENDER")) e->video()->savePNG(std::getenv("FC_KEEP_RENDER"));

  expectPixel(20, 58, {255, 0, 0}, "upright bar reaches y 58 only when rotated");
  expectPixel(28, 50, {0, 0, 0}, "the rotated bar is only 10 wide");
  expectPixel(55, 80, {0, 0, 255}, "mirrored: blue half on the left");
  expectPixel(65, 80, {0, 255, 0}, "mirrored: green half on the right");
  expectPixel(80, 20, {255, 0, 0}, "tint");
  expectPixel(50, 20, {128, 128, 128}, "half transparent");
  expectPixel(20, 20, {0, 0, 0}, "hidden");
  expectPixel(20, 70, {0, 0, 0}, "child of a hidden parent");
}

TEST_F(Render, PurgingTheCacheKeepsLiveSpritesDrawing) {
  add("red.png", {50, 50});
  e->textures().purge();
  EXPECT_EQ(e->textures().size(), 0u);
  e->render();
  expectPixel(50, 50, {255, 0, 0}, "the sprite keeps its texture");
  // A sprite made after the purge loads the picture again.
  add("white.png", {10, 10});
  EXPECT_EQ(e->textures().size(), 1u);
}

TEST_F(Render, AMissingPictureGivesAnEmptySpriteReportedOnce) {
  ::testing::internal::CaptureStderr();
  engine::Sprite* a = add("nowhere.png", {50, 50});
  engine::Sprite* b = add("nowhere.png", {50, 50});
  b->setPicture("nowhere.png");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "picture missing or unreadable: nowhere.png\n") << "one line, with the name, once";
  EXPECT_EQ(a->contentSize(), (engine::Size{0, 0}));
  EXPECT_EQ(b->picture(), "nowhere.png");
  EXPECT_EQ(e->textures().missing().count("nowhere.png"), 1u);
  e->render();  // draws nothing, does not crash
  expectPixel(50, 50, {0, 0, 0}, "nothing drawn");
}

// Pictures decoded ahead go through the same door as the rest: a missing or broken file gives
// an empty sprite and one line when a sprite first asks for it, and a good one draws.
TEST_F(Render, PreparedPicturesMissingOrBrokenGiveEmptySpritesAndOneLineEach) {
  struct BadRow {
    const char* name;
    std::string bytes;  // empty: no file at all
  };
  std::string truncated(40, '\0');
  {
    std::FILE* f = std::fopen((dir + "/red.png").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    truncated.resize(std::fread(truncated.data(), 1, truncated.size(), f));
    std::fclose(f);
  }
  const BadRow rows[] = {
      {"absent.png", ""},
      {"garbage.png", "this is not a picture"},
      {"cut_short.png", truncated},
  };
  std::vector<std::string> names = {"red.png"};
  for (const BadRow& r : rows) {
    if (!r.bytes.empty()) {
      std::FILE* f = std::fopen((dir + "/" + r.name).c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(r.bytes.data(), 1, r.bytes.size(), f);
      std::fclose(f);
    }
    names.emplace_back(r.name);
  }
  e->textures().prepare(names);
  e->textures().finishPreparing();
  ::testing::internal::CaptureStderr();
  for (const BadRow& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(add(r.name, {50, 50})->contentSize(), (engine::Size{0, 0}));
    EXPECT_EQ(add(r.name, {50, 50})->contentSize(), (engine::Size{0, 0}));
  }
  add("red.png", {50, 50});
  const std::string said = ::testing::internal::GetCapturedStderr();
  std::string expected;
  for (const BadRow& r : rows) expected += std::string("picture missing or unreadable: ") + r.name + "\n";
  EXPECT_EQ(said, expected) << "one line for each, with the name, once";
  EXPECT_EQ(e->textures().decodesOnDemand(), 0) << "every picture was decoded ahead";
  e->render();
  expectPixel(50, 50, {255, 0, 0}, "the good picture draws");
}

// A browser build downloads most pictures while the loading screen shows: a picture decoded
// ahead before its file arrived is decoded again when asked for ahead once more.
TEST_F(Render, APictureMissingWhenPreparedIsPreparedAgainOnceItsFileIsThere) {
  const std::string late = dir + "/late.png";
  std::remove(late.c_str());
  e->textures().prepare({"late.png"});
  e->textures().finishPreparing();
  {
    std::ifstream from(dir + "/red.png", std::ios::binary);
    std::ofstream to(late, std::ios::binary);
    to << from.rdbuf();
  }
  e->textures().prepare({"late.png"});
  e->textures().finishPreparing();
  EXPECT_EQ(add("late.png", {50, 50})->contentSize(), (engine::Size{20, 10}));
  EXPECT_EQ(e->textures().decodesOnDemand(), 0) << "decoded ahead, the second time";
  std::remove(late.c_str());
}

// Where no thread can run (a browser build without pthreads) pictures are decoded one a step;
// a picture asked for before its turn is left to the caller, which decodes it itself.
TEST_F(Render, WithoutThreadsPicturesAreDecodedOneAStep) {
  engine::PicturePreparer ahead(dir, false);
  ahead.add({"red.png", "white.png", "halves.png", "red.png"});
  std::shared_ptr<engine::sdl::Picture> picture;
  ahead.step();
  ASSERT_TRUE(ahead.take("red.png", picture)) << "decoded in the first step";
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 20);
  EXPECT_FALSE(ahead.take("halves.png", picture)) << "not reached yet: the caller decodes it";
  ahead.step();
  EXPECT_TRUE(ahead.take("white.png", picture));
  ahead.step();  // nothing is left: halves.png was dropped from the queue
  EXPECT_FALSE(ahead.take("halves.png", picture));
  EXPECT_FALSE(ahead.take("nowhere.png", picture)) << "never asked for";
}

TEST_F(Render, ContentSizeFollowsThePicture) {
  engine::Sprite* s = add("red.png", {0, 0});
  EXPECT_EQ(s->contentSize(), (engine::Size{20, 10}));
  s->setPicture("white.png");
  EXPECT_EQ(s->contentSize(), (engine::Size{10, 10}));
}

}  // namespace
