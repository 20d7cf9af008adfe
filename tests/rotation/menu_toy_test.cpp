#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/theme2/rings.hpp"
#include "screen/scene_layer.hpp"
#include "tests/rotation/ride_bench.hpp"

namespace {

// Where every seat is and how the seats stack, at one frame.
struct Snapshot {
  long frame;
  std::vector<engine::Vec2> positions;  // seats 1..16
  std::vector<int> z;
  std::vector<int> drawOrder;
};

// The seat numbers of FishSeat[1..16] below `layer`, in drawing order.
std::vector<int> SeatOrder(const engine::Node& layer, const std::vector<const engine::Node*>& seats) {
  std::vector<int> order;
  for (const engine::Node* n : layer.childrenInDrawOrder())
    for (size_t i = 0; i < seats.size(); ++i)
      if (seats[i] == n) order.push_back(static_cast<int>(i) + 1);
  return order;
}

class MenuToy : public RideBench {
 protected:
  static constexpr long kFrames = 60 * 72;  // both rings and the wobble back at their start
  static constexpr long kEvery = 7;

  // Theme 2 with its hide and show events, on bare seats placed by the menu's rule.
  std::vector<Snapshot> theme2() {
    const Placement place = Placement::forWindow(engine->windowSize(), kMenuRule);
    const Theme2Plan plan = Theme2Rides(place, true);
    openBench();
    for (int i = 1; i <= kTheme2OuterSeats; ++i) addSeat(i, 0);
    for (int i = 1; i <= kTheme2OuterSeats; ++i) seats[i]->setZ(Theme2Row(i).z);
    for (int i = kTheme2OuterSeats + 1; i <= kTheme2Seats; ++i) addSeat(i, Theme2Row(i).z);
    for (int i = 1; i <= kTheme2Seats; ++i) seats[i]->setPosition(place.GetPositionMinComman(Theme2Row(i).seat));
    seats[16]->runAction(BuildWobbleAction(plan.centreWobble, kTheme2WobbleSeconds));
    for (const SeatRide& r : plan.seats) startRide(r);
    std::vector<const engine::Node*> order;
    for (int i = 1; i <= kTheme2Seats; ++i) order.push_back(seats[i]);
    return record(*bench, order);
  }
  std::vector<Snapshot> menu() {
    go("MainMenu");
    std::vector<const engine::Node*> order;
    for (int i = 1; i <= kTheme2Seats; ++i) order.push_back(node("FishSeat[" + std::to_string(i) + "]"));
    return record(*layer(), order);
  }
  std::vector<Snapshot> record(const engine::Node& parent, const std::vector<const engine::Node*>& s) {
    std::vector<Snapshot> out;
    const long start = engine->frame();
    for (long f = 0; f <= kFrames; f += kEvery) {
      stepFrames(static_cast<int>(start + f - engine->frame()));
      Snapshot snap{f, {}, {}, SeatOrder(parent, s)};
      for (const engine::Node* n : s) {
        snap.positions.push_back(n->position());
        snap.z.push_back(n->z());
      }
      out.push_back(std::move(snap));
    }
    return out;
  }
};

TEST_F(MenuToy, TurnsExactlyAsThemeTwo) {
  const std::vector<Snapshot> expected = theme2();
  engine.reset();
  makeEngine(640, 1136);
  const std::vector<Snapshot> seen = menu();
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(seen[i].frame));
    for (size_t k = 0; k < seen[i].positions.size(); ++k) {
      ASSERT_EQ(seen[i].positions[k], expected[i].positions[k]) << "seat " << k + 1;
      ASSERT_EQ(seen[i].z[k], expected[i].z[k]) << "seat " << k + 1;
    }
    ASSERT_EQ(seen[i].drawOrder, expected[i].drawOrder);
  }
}

TEST_F(MenuToy, ItsOuterSeatsFollowTheOuterRingOnAWideWindow) {
  engine.reset();
  makeEngine(1536, 1136);
  go("MainMenu");
  const Placement place = Placement::forWindow(engine->windowSize(), kMenuRule);
  // Seat 1 reaches P4 at 8 s, seat 9 is back on P9 after the 18 s lap; seat 10 on Q10 at 4 s.
  stepSeconds(4);
  EXPECT_EQ(node("FishSeat[10]")->position(), place.GetPositionMinComman(kTheme2Inner[10]));
  stepSeconds(4);
  EXPECT_EQ(node("FishSeat[1]")->position(), place.GetPositionMinComman(kTheme2Outer[4].design));
  stepSeconds(10);
  EXPECT_EQ(node("FishSeat[9]")->position(), place.GetPositionMinComman(kTheme2Outer[9].design));
}

}  // namespace
