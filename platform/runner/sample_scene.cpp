/*
 * Builds a moving scene from coloured triangles and two text labels. Shape collects triangles in
 * its own coordinates, and its draw() moves them into the world, tints them and hands them to the
 * video in one call. makeFish, addMouth and addRing assemble nested shapes; MakeSampleScene places
 * them and starts their actions. Each finished node is moved into its parent, and from then on the
 * code works through the raw pointer that addChild returns.
 */
#include "platform/runner/sample_scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/action.hpp"
#include "engine/engine.hpp"
#include "engine/label.hpp"
#include "engine/sdl/video.hpp"

using engine::Color;
using engine::Vec2;
namespace act = engine::act;

namespace {

// Alpha defaults to opaque, so {{r, g, b}} is a solid colour; only the bubbles give a second
// value.
struct Rgba {
  Color rgb;
  std::uint8_t a = 255;
};

// Coloured triangles in the node's own space (origin at the bottom-left of its content).
class Shape : public engine::Node {
 public:
  explicit Shape(engine::Size size) { setContentSize(size); }
  const char* className() const override { return "Shape"; }

  // Corners are not shared between triangles, so the indices simply count on: the second triangle
  // gets 3, 4, 5. Later triangles paint over earlier ones, which the pupil in the fish's eye and
  // the sectors on the dish's rim rely on.
  void triangle(Vec2 p, Rgba cp, Vec2 q, Rgba cq, Vec2 r, Rgba cr) {
    const int base = static_cast<int>(corners_.size());
    corners_.push_back({p, cp});
    corners_.push_back({q, cq});
    corners_.push_back({r, cr});
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
  }

  // An ellipse around `centre` as a fan: `inner` at the centre shading to `outer` at the rim.
  void ellipse(Vec2 centre, float rx, float ry, Rgba inner, Rgba outer, int segments = 40) {
    for (int i = 0; i < segments; ++i) {
      // One step's a1 is the next step's a0 by the same formula, so neighbours meet without a gap.
      // The last a1 is a full turn and closes the rim.
      const double a0 = 2 * M_PI * i / segments;
      const double a1 = 2 * M_PI * (i + 1) / segments;
      const Vec2 p0{centre.x + rx * static_cast<float>(std::cos(a0)), centre.y + ry * static_cast<float>(std::sin(a0))};
      const Vec2 p1{centre.x + rx * static_cast<float>(std::cos(a1)), centre.y + ry * static_cast<float>(std::sin(a1))};
      triangle(centre, inner, p0, outer, p1, outer);
    }
  }

  // A rectangle shading from `bottom` to `top`.
  void rect(float x, float y, float w, float h, Rgba bottom, Rgba top) {
    triangle({x, y}, bottom, {x + w, y}, bottom, {x, y + h}, top);
    triangle({x, y + h}, top, {x + w, y}, bottom, {x + w, y + h}, top);
  }

  void draw(engine::sdl::Video& video, const engine::Affine& world) override {
    if (corners_.empty() || opacity() == 0) return;
    const Color tint = color();
    // Filled again on each draw, since transform, tint and opacity can change while corners_ stays
    // in node space. Being a member, the vector keeps its storage between draws.
    vertices_.resize(corners_.size());
    for (size_t i = 0; i < corners_.size(); ++i) {
      const Corner& c = corners_[i];
      const Vec2 p = world.apply(c.p);
      vertices_[i] = {p.x,
                      p.y,
                      0,
                      0,
                      mul(c.colour.rgb.r, tint.r),
                      mul(c.colour.rgb.g, tint.g),
                      mul(c.colour.rgb.b, tint.b),
                      mul(c.colour.a, static_cast<std::uint8_t>(opacity()))};
    }
    video.drawTriangles(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
  }

 private:
  struct Corner {
    Vec2 p;
    Rgba colour;
  };
  // Scales one channel by another, with 255 as one: 128 by 128 gives 16384 / 255 = 64, rounded
  // down. The product is an int, so it does not overflow the byte.
  static std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

  std::vector<Corner> corners_;
  std::vector<int> indices_;
  std::vector<engine::sdl::Vertex> vertices_;
};

// Adds nothing to engine::Layer but the class name it reports, SampleScene, which differs from the
// type's own.
class SampleLayer : public engine::Layer {
 public:
  const char* className() const override { return "SampleScene"; }
};

constexpr Rgba kDeepSea{{12, 40, 92}};
constexpr Rgba kShallowSea{{70, 170, 220}};
constexpr Rgba kDishCentre{{250, 236, 200}};
constexpr Rgba kDishA{{232, 96, 72}};
constexpr Rgba kDishB{{250, 196, 64}};
constexpr Rgba kRim{{120, 60, 40}};
constexpr Rgba kCup{{90, 200, 120}};
constexpr Rgba kCupRim{{30, 110, 70}};
constexpr Rgba kWhite{{255, 255, 255}};
constexpr Rgba kInk{{20, 20, 30}};

const Color kFishColours[] = {{255, 140, 0}, {240, 70, 120}, {120, 90, 230}, {40, 190, 200}, {250, 220, 40}};

std::unique_ptr<Shape> makeFish(float length, Color body) {
  auto fish = std::make_unique<Shape>(engine::Size{length, length * 0.6f});
  const float h = length * 0.6f;
  // The sums are ints, capped before they are narrowed: {255, 140, 0} lightens to {255, 200, 60},
  // where an uncapped 315 would wrap to 59.
  const Rgba light{{static_cast<std::uint8_t>(std::min(255, body.r + 60)),
                    static_cast<std::uint8_t>(std::min(255, body.g + 60)),
                    static_cast<std::uint8_t>(std::min(255, body.b + 60))}};
  // Tail on the left, head to the right (mirroring turns it round).
  fish->triangle({0, h * 0.1f}, {body}, {length * 0.35f, h * 0.5f}, light, {0, h * 0.9f}, {body});
  fish->ellipse({length * 0.6f, h * 0.5f}, length * 0.4f, h * 0.4f, light, {body});
  fish->ellipse({length * 0.78f, h * 0.62f}, length * 0.07f, length * 0.07f, kWhite, kWhite, 16);
  fish->ellipse({length * 0.8f, h * 0.62f}, length * 0.035f, length * 0.035f, kInk, kInk, 12);
  return fish;
}

// A dark open mouth at the fish's head that opens and shuts on its own rhythm.
void addMouth(Shape& fish, double period, double phase) {
  const engine::Size s = fish.contentSize();
  auto mouth = std::make_unique<Shape>(engine::Size{s.width * 0.12f, s.width * 0.12f});
  mouth->ellipse({s.width * 0.06f, s.width * 0.06f}, s.width * 0.06f, s.width * 0.05f, kInk, {{90, 20, 30}}, 16);
  mouth->setPosition({s.width * 0.95f, s.height * 0.42f});
  mouth->setName("Mouth");
  // Hidden until the phase wait is over; the loop then shows it for 40 % of the period and hides
  // it for the rest. A period of 1.5 means 0.6 s open and 0.9 s shut.
  mouth->setVisible(false);
  Shape* m = fish.addChild(std::move(mouth), 1);
  m->runAction(act::sequence(
      act::wait(phase),
      act::repeatForever(act::sequence(act::show(), act::wait(period * 0.4), act::hide(), act::wait(period * 0.6)))));
}

// One ring of cups with a fish in each, on a node of its own so the ring can turn.
Shape* addRing(engine::Node& parent, const std::string& prefix, int seats, float radius, float cup, int firstFish) {
  auto ring = std::make_unique<Shape>(engine::Size{2 * radius, 2 * radius});
  ring->setPosition({parent.contentSize().width / 2, parent.contentSize().height / 2});
  Shape* r = parent.addChild(std::move(ring), 1);
  for (int i = 0; i < seats; ++i) {
    // Numbers run on from ring to ring, 1 to 8 outside and 9 to 12 inside, so names stay unique.
    // They also choose colour, mirroring and mouth rhythm: fish 7 gets colour index 2, period 1.5
    // and phase 1.4.
    const int n = firstFish + i;
    const double a = 2 * M_PI * i / seats;
    auto seat = std::make_unique<Shape>(engine::Size{cup, cup});
    seat->ellipse({cup / 2, cup / 2}, cup / 2, cup / 2, kCup, kCupRim);
    seat->setPosition(
        {radius + radius * static_cast<float>(std::cos(a)), radius + radius * static_cast<float>(std::sin(a))});
    seat->setName(prefix + "[" + std::to_string(n) + "]");
    Shape* s = r->addChild(std::move(seat));

    auto fish = makeFish(cup * 1.1f, kFishColours[n % std::size(kFishColours)]);
    fish->setPosition({cup / 2, cup / 2});
    // Turns the fish by its seat's angle, in degrees and negated: with 8 seats, i = 2 gives a = pi
    // / 2 and a rotation of -90.
    fish->setRotation(static_cast<float>(-a * 180 / M_PI));
    if (n % 2 == 1) fish->setScaleY(-1);  // every other fish mirrored, belly outwards
    fish->setName("Fish[" + std::to_string(n) + "]");
    Shape* f = s->addChild(std::move(fish));
    addMouth(*f, 1.2 + 0.15 * (n % 5), 0.2 * n);
  }
  return r;
}

}  // namespace

std::unique_ptr<engine::Scene> MakeSampleScene() {
  engine::Engine& e = engine::Engine::current();
  const engine::Size win = e.windowSize();
  const float W = win.width;
  const float H = win.height;
  // Sizes follow the tighter side while positions follow W and H, so shapes are not stretched: a
  // window of 1080 by 1280 gives min(1.5, 1) = 1.
  const float s = std::min(W / 720.0f, H / 1280.0f);

  auto scene = std::make_unique<engine::Scene>();
  SampleLayer* layer = scene->addChild(std::make_unique<SampleLayer>());

  auto sea = std::make_unique<Shape>(win);
  sea->rect(0, 0, W, H, kDeepSea, kShallowSea);
  sea->setAnchor({0, 0});
  sea->setName("Sea");
  layer->addChild(std::move(sea), -10);

  // The dish: sectors in two colours under a rim, turning; two rings of seats ride on it,
  // the inner one turning the other way on top of the dish's own turn.
  const float R = 300 * s;
  auto dish = std::make_unique<Shape>(engine::Size{2 * R, 2 * R});
  dish->ellipse({R, R}, R, R, kRim, kRim, 64);
  constexpr int kSectors = 12;
  for (int i = 0; i < kSectors; ++i) {
    // Twelve sectors of 30 degrees, each cut into four triangles of 7.5. The count must be even,
    // or the last sector would match the first one beside it.
    const double a0 = 2 * M_PI * i / kSectors, a1 = 2 * M_PI * (i + 1) / kSectors;
    const float r = R * 0.94f;
    const Vec2 c{R, R};
    const Rgba edge = i % 2 ? kDishA : kDishB;
    for (int k = 0; k < 4; ++k) {  // each sector as a small fan so its edge stays round
      const double b0 = a0 + (a1 - a0) * k / 4, b1 = a0 + (a1 - a0) * (k + 1) / 4;
      dish->triangle(c, kDishCentre,
                     {c.x + r * static_cast<float>(std::cos(b0)), c.y + r * static_cast<float>(std::sin(b0))}, edge,
                     {c.x + r * static_cast<float>(std::cos(b1)), c.y + r * static_cast<float>(std::sin(b1))}, edge);
    }
  }
  dish->setPosition({W / 2, H * 0.4f});
  dish->setName("Dish");
  Shape* d = layer->addChild(std::move(dish), 1);
  d->runAction(act::repeatForever(act::rotateBy(12.0, 360)));
  addRing(*d, "OuterSeat", 8, R * 0.72f, 92 * s, 1);
  Shape* inner = addRing(*d, "InnerSeat", 4, R * 0.33f, 80 * s, 9);
  inner->setName("InnerRing");
  // The dish turns 30 degrees a second and this ring -90 on top of that, so on screen it makes -60
  // a second: one turn in 6 s, against the dish.
  inner->runAction(act::repeatForever(act::rotateBy(4.0, -360)));

  // A fish swimming to and fro above the dish, turning round (mirrored) at each end.
  auto swimmer = makeFish(150 * s, {255, 120, 60});
  const Vec2 left{W * 0.18f, H * 0.76f}, right{W * 0.82f, H * 0.72f};
  swimmer->setPosition(left);
  swimmer->setName("Swimmer");
  Shape* sw = layer->addChild(std::move(swimmer), 5);
  addMouth(*sw, 0.9, 0.0);
  // One round takes 3 + 0.4 + 3 + 0.4 = 6.8 s and ends at the left with scale 1, as it began, so
  // the repeat has no jump.
  sw->runAction(act::repeatForever(act::sequence(act::moveTo(3.0, right), act::scaleTo(0.4, -1, 1),
                                                 act::moveTo(3.0, left), act::scaleTo(0.4, 1, 1))));

  // Half-transparent bubbles rising, each starting a little later than the one before.
  for (int i = 0; i < 7; ++i) {
    const float r = (10 + 6 * (i % 3)) * s;
    auto bubble = std::make_unique<Shape>(engine::Size{2 * r, 2 * r});
    bubble->ellipse({r, r}, r, r, {{255, 255, 255}, 60}, {{220, 245, 255}, 255}, 24);
    const float x = W * (0.08f + 0.13f * static_cast<float>(i));
    const Vec2 bottom{x, -r}, top{x + 30 * s, H + r};
    bubble->setPosition(bottom);
    bubble->setOpacity(140);
    bubble->setName("Bubble[" + std::to_string(i + 1) + "]");
    Shape* b = layer->addChild(std::move(bubble), 8);
    // The wait stands outside the loop and so happens once. The call puts the bubble back at the
    // bottom; without it the next move would start and end at the top. It runs after this function
    // has returned, so b and bottom are captured by value.
    b->runAction(act::sequence(act::wait(0.45 * i),
                               act::repeatForever(act::sequence(act::moveTo(4.0 + 0.3 * (i % 4), top),
                                                                act::call([b, bottom] { b->setPosition(bottom); })))));
  }

  // A fishing line hanging from the top, swinging, with its hook as a child.
  auto line = std::make_unique<Shape>(engine::Size{6 * s, 260 * s});
  line->rect(0, 0, 6 * s, 260 * s, {{60, 60, 60}}, {{200, 200, 200}});
  // Anchored at the middle of its top end, so that rotation swings it about the point it hangs
  // from.
  line->setAnchor({0.5f, 1.0f});
  line->setPosition({W * 0.7f, H});
  line->setName("Line");
  auto hook = std::make_unique<Shape>(engine::Size{30 * s, 30 * s});
  hook->ellipse({15 * s, 15 * s}, 15 * s, 15 * s, {{230, 230, 240}}, {{110, 110, 130}}, 20);
  hook->setPosition({3 * s, 0});
  hook->setName("Hook");
  line->addChild(std::move(hook));
  Shape* l = layer->addChild(std::move(line), 6);
  l->setRotation(-14);
  l->runAction(act::repeatForever(act::sequence(act::rotateTo(1.5, 14), act::rotateTo(1.5, -14))));

  // lround gives a long, so the cast lets both arguments of max be int. In a tiny window, s = 0.1
  // would give 7 and the size stays at 8.
  auto title = engine::makeLabel("Arial Bold.ttf", std::max(8, static_cast<int>(std::lround(72 * s))), "Fish Carousel");
  title->setPosition({W / 2, H * 0.9f});
  title->setColor({255, 230, 90});
  title->setName("Title");
  engine::Label* t = layer->addChild(std::move(title), 10);
  t->runAction(act::repeatForever(act::sequence(act::scaleTo(0.8, 1.08f), act::scaleTo(0.8, 1.0f))));

  // The game time, every frame, so that a picture says when it was taken.
  auto clock = engine::makeLabel("Arial Bold.ttf", std::max(8, static_cast<int>(std::lround(32 * s))), "0.00 s");
  clock->setPosition({W / 2, H * 0.05f});
  clock->setName("Clock");
  engine::Label* c = layer->addChild(std::move(clock), 10);
  // The callback outlives this function, so the label pointer is captured by value. snprintf cuts
  // the text to the buffer, terminator included.
  c->schedule("clock", 0, [c](float) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", engine::Engine::current().time());
    c->setText(text);
  });
  return scene;
}
