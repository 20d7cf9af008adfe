#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rotation/toy_rides.hpp"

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

class MenuToy : public ToyRides {
 protected:
  static constexpr long kFrames = 60 * 72;  // both rings and the wobble back at their start
  static constexpr long kEvery = 7;

  // Every seat of the open screen, at every kEvery frames.
  std::vector<Snapshot> recordSeats() {
    std::vector<const engine::Node*> order;
    for (const SeatRow& s : Theme2().seats) order.push_back(seat(s.seat));
    return record(*layer(), order);
  }
  std::vector<Snapshot> record(const engine::Node& parent, const std::vector<const engine::Node*>& s) {
    std::vector<Snapshot> out;
    for (long f = 0; f <= kFrames; f += kEvery) {
      toFrame(f);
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

// The menu places its toy 100 pixels lower than the play scene on the reference window (no
// phone lift); otherwise it turns as theme 2's play scene turns it.
TEST_F(MenuToy, TurnsExactlyAsThemeTwosPlayScene) {
  open("PlayAreaToy_2");
  const std::vector<Snapshot> expected = recordSeats();
  engine.reset();
  makeEngine(640, 1136);
  open("MainMenu");
  const std::vector<Snapshot> seen = recordSeats();
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(seen[i].frame));
    for (size_t k = 0; k < seen[i].positions.size(); ++k) {
      ASSERT_NEAR(seen[i].positions[k].x, expected[i].positions[k].x, 1e-3) << "seat " << k + 1;
      ASSERT_NEAR(seen[i].positions[k].y, expected[i].positions[k].y - 100, 1e-3) << "seat " << k + 1;
      ASSERT_EQ(seen[i].z[k], expected[i].z[k]) << "seat " << k + 1;
    }
    ASSERT_EQ(seen[i].drawOrder, expected[i].drawOrder);
  }
}

TEST_F(MenuToy, ItsOuterSeatsFollowTheOuterRingOnAWideWindow) {
  engine.reset();
  makeEngine(1536, 1136);
  open("MainMenu");
  // Seat 1 reaches P4 at 8 s, seat 9 is back on P9 after the 18 s lap; seat 10 on Q10 at 4 s.
  toFrame(4 * 60);
  EXPECT_EQ(seat(10)->position(), point(Theme2(), 1, 10));
  toFrame(8 * 60);
  EXPECT_EQ(seat(1)->position(), point(Theme2(), 0, 4));
  toFrame(18 * 60);
  EXPECT_EQ(seat(9)->position(), point(Theme2(), 0, 9));
}

}  // namespace
