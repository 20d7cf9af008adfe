// The rides of a toy as a screen really turns it: the screen is opened and stepped on the
// fixed step, and its seats are read by name. Frame 0 is the frame the screen was built in.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "play/play_scene.hpp"
#include "play/theme/theme.hpp"
#include "screen/node_name.hpp"
#include "screen/scene_layer.hpp"
#include "tests/support/scene_fixture.hpp"
#include "toy/rotation.hpp"

class ToyRides : public SceneTest {
 protected:
  // Opens `screen` on the reference window and keeps its placement.
  void open(const std::string& screen) {
    go(screen);
    start = engine->frame();
    place = dynamic_cast<const SceneLayer&>(*layer()).placement();
  }
  const PlayScene& play() const { return dynamic_cast<const PlayScene&>(*layer()); }
  engine::Node* seat(int n) const { return node(Indexed("FishSeat", n)); }
  int hidden(int n) const { return play().toy().Hidden[static_cast<size_t>(n)]; }
  // Point `k` of ring `ring` of `theme`, placed as the open screen places it.
  engine::Vec2 point(const Theme& theme, int ring, int k) const {
    return place.GetPositionMinComman(theme.rings[static_cast<size_t>(ring)].points[static_cast<size_t>(k)].design);
  }
  // Steps on to frame `frame` (counted from the screen's set-up).
  void toFrame(long frame) {
    ASSERT_GE(start + frame, engine->frame()) << "rows must be in time order";
    stepFrames(static_cast<int>(start + frame - engine->frame()));
  }

  long start = 0;
  Placement place;
};

// Rows of a time table in time order (rows carry a `frame`); rows of one frame keep their order.
template <class Row, size_t N>
std::vector<Row> InTimeOrder(const Row (&rows)[N]) {
  std::vector<Row> sorted(std::begin(rows), std::end(rows));
  std::stable_sort(sorted.begin(), sorted.end(), [](const Row& a, const Row& b) { return a.frame < b.frame; });
  return sorted;
}
