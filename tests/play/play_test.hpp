// The play-scene test base: the scene by its own type, and a finger that steers the
// invisible hook probe onto a point, as a child steers the hook by eye.
//
//   class Catching : public PlayTest {};
//   TEST_F(Catching, OpenFishComesOnTheHook) {
//     open();
//     stepFrames(18);              // fish 1 opens in frame 18
//     probeOnto("CatchZone[1]");   // one move, delivered in the next frame
//     EXPECT_EQ(state("HeldFish"), 1);
//   }
#pragma once

#include <string>
#include <vector>

#include "play/play_scene.hpp"
#include "screen/node_name.hpp"
#include "tests/support/scene_fixture.hpp"

// One node right after set-up: picture (or a label's text), position in its parent, scale,
// rotation, z-order and the start state.
struct NodeRow {
  const char* name;
  const char* picture;
  engine::Vec2 position;
  engine::Vec2 scale;
  float rotation;
  int z;
  bool visible;
  int opacity;
};

class PlayTest : public SceneTest {
 protected:
  void SetUp() override;

  // Sets the hand and the clock, then starts the scene `toy`; clears the audio and host logs.
  void open(int hand = 1, int timer = 180);
  PlayScene& scene() const;

  // Grabs the rod at RodGrip[grip] (down and up); the rod does not move.
  void grab(int grip);
  // One move, delivered in the next frame, that puts the centre of HookProbe's box on the
  // target, given in window pixels; the probe's swing is read from its present rotation.
  void probeTo(engine::Vec2 target);
  void probeOnto(const std::string& nodeName) { probeTo(centreOf(nodeName)); }
  // The layer-space touch point that would move the rod so that the probe lands on target.
  engine::Vec2 fingerFor(engine::Vec2 target) const;
  // Steps until some fish is open and not hidden, and catches the lowest-numbered one;
  // returns its number (0 when none opened within 10 s).
  int catchNextFish();
  // Steps until the net has slid in and stands (at most 1 s).
  void waitForNet();
  // Waits for the net, then moves the probe over its drop zone.
  void dropInNet() {
    waitForNet();
    probeOnto("NetDropZone");
  }
  // Catches and drops until CaughtCount reaches n.
  void catchAndDrop(int n);

  // Checks the node the row names against every field of the row.
  void expectLaidOut(const NodeRow& row);

  bool overlaps(const std::string& a, const std::string& b) const;
  int effects(const std::string& file) const;
  std::vector<std::string> requests() const;
  bool touchEnabled() const;

  std::string toy = "PlayAreaToy";  // the play scene open() starts
};
