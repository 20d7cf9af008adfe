#include "engine/node.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/sdl/video.hpp"
#include "tests/engine/engine_fixture.hpp"

using engine::Rect;
using engine::Vec2;

namespace {

void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

class Transform : public EngineTest {};

struct BoxCase {
  const char* what;
  Vec2 position, anchor;
  float sx, sy, rotation;
  Rect expected;  // bounding box in the parent
};

// A 20 x 10 node under each transform; the expected boxes are worked out by hand.
const BoxCase kBoxes[] = {
    {"plain, centred anchor", {100, 50}, {0.5f, 0.5f}, 1, 1, 0, {90, 45, 20, 10}},
    {"bottom-left anchor", {100, 50}, {0, 0}, 1, 1, 0, {100, 50, 20, 10}},
    {"non-uniform scale", {0, 0}, {0, 0}, 2, 3, 0, {0, 0, 40, 30}},
    // Mirrored: x runs from 0 to -20 around the anchor at the origin.
    {"mirrored", {0, 0}, {0, 0}, -1, 1, 0, {-20, 0, 20, 10}},
    // 90 degrees clockwise about the bottom-left corner: (20,0) goes to (0,-20), (0,10) to (10,0).
    {"rotated 90 clockwise", {0, 0}, {0, 0}, 1, 1, 90, {0, -20, 10, 20}},
    // Anchor far outside: the node hangs 28.7 heights below its position... here above, y from -287 to -277.
    {"anchor (0.5, 28.7)", {0, 0}, {0.5f, 28.7f}, 1, 1, 0, {-10, -287, 20, 10}},
    // Mirrored and rotated 180: the same as a vertical mirror.
    {"mirrored and rotated 180", {0, 0}, {0, 0}, -1, 1, 180, {0, -10, 20, 10}},
};

TEST_F(Transform, BoundingBoxesInTheParent) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.what);
    engine::Node* n = box(20, 10);
    n->setPosition(c.position);
    n->setAnchor(c.anchor);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rotation);
    expectRect(n->boundingBox(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
  }
}

TEST_F(Transform, NestedUnderARotatedAndMirroredParent) {
  // Parent at (100,100), turned 90 degrees clockwise: its local +x points down (-y) in the world.
  engine::Node* parent = box(50, 50);
  parent->setAnchor({0, 0});
  parent->setPosition({100, 100});
  parent->setRotation(90);
  auto c = std::make_unique<engine::Node>();
  c->setContentSize({10, 4});
  c->setAnchor({0, 0});
  c->setPosition({20, 0});
  engine::Node* child = parent->addChild(std::move(c));
  // The child's corner (0,0) is 20 along the parent's x, i.e. at (100, 80); its width runs further down.
  expectRect(child->worldBoundingBox(), 100, 70, 4, 10);

  // Mirror the parent as well: (x, y) -> (-x, y) -> turned (y, x), so the child goes up from 120.
  parent->setScale(-1, 1);
  expectRect(child->worldBoundingBox(), 100, 120, 4, 10);
}

TEST_F(Transform, PointConversionBothWays) {
  engine::Node* parent = box(100, 100);
  parent->setPosition({300, 200});
  parent->setRotation(-25);
  parent->setScale(-1.5f, 0.75f);
  auto c = std::make_unique<engine::Node>();
  c->setContentSize({24, 33});
  c->setAnchor({0.5f, 28.7f});
  c->setPosition({12, 80});
  c->setRotation(6.8f);
  engine::Node* child = parent->addChild(std::move(c));
  for (Vec2 p : {Vec2{0, 0}, Vec2{12, 16.5f}, Vec2{-40, 900}}) {
    const Vec2 back = child->toNodeSpace(child->toWorldSpace(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // Known value: an unrotated, unscaled child at (12,80) with anchor (0,0) inside a parent
  // whose bottom-left is at (250,150) puts its origin at (262,230).
  parent->setRotation(0);
  parent->setScale(1, 1);
  child->setRotation(0);
  child->setAnchor({0, 0});
  const Vec2 w = child->toWorldSpace({0, 0});
  EXPECT_NEAR(w.x, 262, 1e-3);
  EXPECT_NEAR(w.y, 230, 1e-3);
  const Vec2 l = child->toNodeSpace({262, 230});
  EXPECT_NEAR(l.x, 0, 1e-3);
  EXPECT_NEAR(l.y, 0, 1e-3);
}

class ZOrder : public EngineTest {
 protected:
  std::vector<engine::Node*> order() const { return scene->childrenInDrawOrder(); }
};

TEST_F(ZOrder, SameValueChangesNothingNewValueDrawsAboveEquals) {
  engine::Node* a = scene->addChild(std::make_unique<engine::Node>(), 3);
  engine::Node* b = scene->addChild(std::make_unique<engine::Node>(), 3);
  engine::Node* c = scene->addChild(std::make_unique<engine::Node>(), 2);
  EXPECT_EQ(order(), (std::vector<engine::Node*>{c, a, b}));
  a->setZ(3);  // the value it has: no change
  EXPECT_EQ(order(), (std::vector<engine::Node*>{c, a, b}));
  c->setZ(3);  // a new value: newest among the 3s
  EXPECT_EQ(order(), (std::vector<engine::Node*>{a, b, c}));
  a->setZ(2);
  a->setZ(3);  // back to 3 is a change again: now on top
  EXPECT_EQ(order(), (std::vector<engine::Node*>{b, c, a}));
}

// Records the order in which nodes draw.
class Marker : public engine::Node {
 public:
  Marker(std::vector<int>* log, int id) : log_(log), id_(id) {}
  void draw(engine::sdl::Video&, const engine::Affine&) override { log_->push_back(id_); }

 private:
  std::vector<int>* log_;
  int id_;
};

// Drawing needs a video to hand to every draw; a headless one, 4 x 4, is enough for markers.
class DrawOrder : public ZOrder {
 protected:
  void SetUp() override {
    ZOrder::SetUp();
    video = std::make_unique<engine::sdl::Video>(engine::sdl::VideoConfig{.width = 4, .height = 4, .headless = true});
    if (!video->ok()) GTEST_SKIP() << video->error();
  }
  void draw() { scene->visit(*video, engine::Affine{}); }

  std::unique_ptr<engine::sdl::Video> video;
  std::vector<int> log;
};

TEST_F(DrawOrder, NegativeChildrenDrawBeforeTheirParent) {
  auto parent = std::make_unique<Marker>(&log, 0);
  Marker* p = parent.get();
  scene->addChild(std::move(parent));
  p->addChild(std::make_unique<Marker>(&log, 1), 0);
  p->addChild(std::make_unique<Marker>(&log, 2), -1);
  p->addChild(std::make_unique<Marker>(&log, 3), -5);
  p->addChild(std::make_unique<Marker>(&log, 4), 1);
  draw();
  EXPECT_EQ(log, (std::vector<int>{3, 2, 0, 1, 4}));
}

TEST_F(DrawOrder, HiddenNodesAndTheirChildrenDoNotDraw) {
  auto parent = std::make_unique<Marker>(&log, 0);
  Marker* p = parent.get();
  scene->addChild(std::move(parent));
  p->addChild(std::make_unique<Marker>(&log, 1));
  p->setVisible(false);
  draw();
  EXPECT_TRUE(log.empty());
}

}  // namespace
