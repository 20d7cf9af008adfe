/*
 * Drives a running play scene through touches and frame steps and reads the outcome from its nodes
 * and fields. Steering measures where the probe's box stands now, sends one move and steps the
 * frame that delivers it. Catching and dropping build on that, and read HeldFish and CaughtCount
 * to learn whether they worked.
 */
#include "tests/play/play_test.hpp"

#include <algorithm>

#include "host/request_log.hpp"
#include "screen/shared_state.hpp"

namespace {

engine::Vec2 Centre(const engine::Rect& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

}  // namespace

void PlayTest::SetUp() {
  SceneTest::SetUp();
  host::clearRequestLog();
}

void PlayTest::open(int hand, int timer) {
  Hand_Index = hand;
  Timer_Index = timer;
  Last_Timer_Index = timer;
  go(toy);
  // Cleared after the start, because starting the scene itself leaves entries, such as the banner
  // request to the host.
  engine->audio().clearLog();
  host::clearRequestLog();
}

void PlayTest::expectLaidOut(const NodeRow& row) {
  engine::Sprite* s = sprite(row.name);
  ASSERT_NE(s, nullptr) << "no node " << row.name;
  if (const engine::Label* l = dynamic_cast<const engine::Label*>(s)) {
    EXPECT_EQ(l->text(), row.picture);
  } else {
    EXPECT_EQ(s->picture(), row.picture);
  }
  EXPECT_FLOAT_EQ(s->position().x, row.position.x);
  EXPECT_FLOAT_EQ(s->position().y, row.position.y);
  EXPECT_FLOAT_EQ(s->scaleX(), row.scale.x);
  EXPECT_FLOAT_EQ(s->scaleY(), row.scale.y);
  EXPECT_FLOAT_EQ(s->rotation(), row.rotation);
  EXPECT_EQ(s->z(), row.z);
  EXPECT_EQ(s->visible(), row.visible);
  EXPECT_EQ(s->opacity(), row.opacity);
}

// Valid only while a play scene is shown; on another screen the cast gives null, so check
// layerClass() first where a button may have left the scene.
PlayScene& PlayTest::scene() const { return *dynamic_cast<PlayScene*>(layer()); }

void PlayTest::grab(int grip) { tap(centreOf(Indexed("RodGrip", grip))); }

engine::Vec2 PlayTest::fingerFor(engine::Vec2 target) const {
  const PlayScene& s = scene();
  const Theme& t = s.theme();
  const engine::Vec2 offset = s.probeOffset() * s.MinScale;
  // The box keeps its place relative to the probe's position while the rotation stands.
  const engine::Vec2 boxFromProbe = Centre(s.HookProbe->worldBoundingBox()) - s.HookProbe->position();
  // The rod stands dragShift x MinScale right of the finger.
  const engine::Vec2 shift{t.rod.dragShift * s.MinScale, 0};
  // Runs the move backwards: finger plus offset plus shift gives the probe's position, and
  // boxFromProbe leads from there to the box's centre. The result holds only for the present
  // rotation, so it is worked out afresh for each move.
  return target - boxFromProbe - offset - shift;
}

void PlayTest::probeTo(engine::Vec2 target) {
  touchMove(fingerFor(target));
  stepFrames(1);
}

int PlayTest::catchNextFish() {
  for (int frame = 0; frame < 600; ++frame) {
    const PlayScene& s = scene();
    for (const SeatRow& seat : s.theme().seats) {
      const int n = seat.seat;
      if (!s.toy().FishSprite[n]->visible() || !s.toy().mouthOpen(n) || s.toy().hidden(n)) continue;
      probeOnto(Indexed("CatchZone", n));
      // Only one try is made: a miss also gives 0, and no other fish is attempted.
      return scene().HeldFish == 1 ? n : 0;
    }
    stepFrames(1);
  }
  return 0;
}

void PlayTest::waitForNet() {
  for (int frame = 0; frame < 60 && !scene().netInPlace(); ++frame) stepFrames(1);
}

void PlayTest::catchAndDrop(int n) {
  // n is the total to reach, not a number to add: with 1 already caught, n = 3 makes two rounds. A
  // failed ASSERT leaves only this function, and the caller runs on.
  while (scene().CaughtCount < n) {
    ASSERT_NE(catchNextFish(), 0) << "no fish came on the hook";
    dropInNet();
    ASSERT_EQ(scene().HeldFish, 0) << "the drop missed the net";
  }
}

bool PlayTest::overlaps(const std::string& a, const std::string& b) const {
  return node(a)->worldBoundingBox().intersects(node(b)->worldBoundingBox());
}

int PlayTest::effects(const std::string& file) const {
  const auto& log = engine->audio().log();
  return static_cast<int>(std::count_if(
      log.begin(), log.end(), [&](const engine::AudioCall& c) { return c.what == "play_effect" && c.file == file; }));
}

std::vector<std::string> PlayTest::requests() const {
  std::vector<std::string> names;
  for (const host::Request& r : host::requestLog()) names.push_back(r.name);
  return names;
}

bool PlayTest::touchEnabled() const { return scene().touchListener()->enabled; }
