// Bare seats in a test layer, turned by a ride plan: z-order events set the seats' z-orders,
// hide and show events set per-seat flags, as a play scene would.
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene.hpp"
#include "engine/sprite.hpp"
#include "play/rotation.hpp"
#include "tests/support/scene_fixture.hpp"

class RideBench : public SceneTest {
 protected:
  // Runs an empty scene whose layer will hold the seats.
  void openBench() {
    auto scene = std::make_unique<engine::Scene>();
    bench = scene->addChild(std::make_unique<engine::Layer>());
    engine->runScene(std::move(scene));
  }
  engine::Sprite* addSeat(int number, int z) {
    engine::Sprite* s = bench->addChild(engine::makeSprite("Fishing_Dish2_1.png"), z);
    seats[number] = s;
    return s;
  }
  // Places the seat on its starting point and sets its ride going.
  void startRide(const SeatRide& r) {
    engine::Sprite* s = seats.at(r.seat);
    s->setPosition(r.ring.points.at(static_cast<size_t>(r.start)));
    s->runAction(BuildRideAction(r.ring, r.ride, {0, 0}, [this](const RideEvent& e) {
      switch (e.kind) {
        case RideEventKind::ZOrder:
          seats.at(e.seat)->setZ(e.value);
          break;
        case RideEventKind::Hide:
          hidden[e.seat] = 1;
          break;
        case RideEventKind::Show:
          hidden[e.seat] = 0;
          break;
      }
    }));
  }
  // Steps on to frame `frame` (counted from the start of the rides).
  void toFrame(long frame) {
    ASSERT_GE(frame, engine->frame()) << "rows must be in time order";
    stepFrames(static_cast<int>(frame - engine->frame()));
  }
  // The seats' numbers in drawing order.
  std::vector<int> drawOrder() const {
    std::vector<int> order;
    for (const engine::Node* n : bench->childrenInDrawOrder())
      for (const auto& [number, s] : seats)
        if (s == n) order.push_back(number);
    return order;
  }

  engine::Layer* bench = nullptr;
  std::map<int, engine::Sprite*> seats;
  std::map<int, int> hidden;
};

// Rows of a time table in time order (rows carry a `frame`); rows of one frame keep their order.
template <class Row, size_t N>
std::vector<Row> InTimeOrder(const Row (&rows)[N]) {
  std::vector<Row> sorted(std::begin(rows), std::end(rows));
  std::stable_sort(sorted.begin(), sorted.end(), [](const Row& a, const Row& b) { return a.frame < b.frame; });
  return sorted;
}
