#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/rotation/toy_rides.hpp"

namespace {

// Theme 3's eighteen seats as its play scene turns them, all at z-order 0 until the
// neighbour groups name them.
class Theme3Rides_ : public ToyRides {
 protected:
  void SetUp() override {
    ToyRides::SetUp();
    open("PlayAreaToy_3");
  }
  engine::Vec2 at(int ring, int k) const { return point(Theme3(), ring, k); }
};

TEST_F(Theme3Rides_, EighteenSeatsWithoutSevenOrFourteen) {
  std::vector<int> numbers;
  for (int n = 1; n < kFishSlots; ++n)
    if (seat(n)) numbers.push_back(n);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20}));
}

struct AtRow {
  int seat;
  long frame;
  int ring, point;
};

TEST_F(Theme3Rides_, AllRingsTurnClockwiseOneSecondAStep) {
  const AtRow rows[] = {{1, 60, 0, 1},  {6, 120, 0, 0},  {8, 60, 1, 1},  {13, 180, 1, 1},
                        {15, 60, 2, 1}, {20, 600, 2, 8}, {1, 720, 0, 0}, {19, 720, 2, 8}};
  for (const AtRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(seat(r.seat)->position(), at(r.ring, r.point)) << "seat " << r.seat << " at frame " << r.frame;
  }
}

struct ZRow {
  long frame;
  int seat;
  int z;
};

TEST_F(Theme3Rides_, NeighbourGroupsSetTheZOrdersAtPointsEightAndZero) {
  // clang-format off
  const ZRow rows[] = {
      // t = 0: the groups of the seats on points 0 and 8 run at once; the seat on 4 keeps 0.
      {0, 1, 2}, {0, 2, 1}, {0, 3, 0}, {0, 4, 1}, {0, 5, 2}, {0, 6, 3},
      {0, 8, 2}, {0, 9, 1}, {0, 10, 0}, {0, 11, 1}, {0, 12, 2}, {0, 13, 3},
      {0, 15, 2}, {0, 16, 1}, {0, 17, 0}, {0, 18, 1}, {0, 19, 2}, {0, 20, 3},
      // Seat 3 keeps 0 until seat 4 reaches point 8 at 2 s.
      {119, 3, 0}, {120, 3, 1}, {119, 10, 0}, {120, 10, 1}, {119, 17, 0}, {120, 17, 1},
      // Seat 3 on point 0 at 8 s: the seat behind up, itself in the middle, the seat ahead down.
      {479, 3, 3}, {480, 2, 3}, {480, 3, 2}, {480, 4, 1},
      {480, 9, 3}, {480, 10, 2}, {480, 11, 1},
  };
  // clang-format on
  for (const ZRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(seat(r.seat)->z(), r.z) << "seat " << r.seat << " at frame " << r.frame;
  }
}

TEST_F(Theme3Rides_, TheListedExceptionsNameOtherSeats) {
  // clang-format off
  const ZRow rows[] = {
      // Seat 19 on point 0 at 4 s raises seat 17, not itself, and lowers 20; it stays at 3.
      {240, 17, 2}, {240, 20, 1}, {240, 19, 3},
      // On the left ring the same moment follows the plain rule: seat 5 on point 0 goes to 2.
      {240, 5, 2}, {240, 6, 1},
      // The fourth seat of each ring on point 0 at 6 s lowers the ring's first seat, not the
      // seat ahead, which keeps its z-order.
      {360, 3, 3}, {360, 4, 2}, {360, 1, 1}, {360, 5, 2},
      {360, 10, 3}, {360, 11, 2}, {360, 8, 1}, {360, 12, 2},
      {360, 17, 3}, {360, 18, 2}, {360, 15, 1}, {360, 19, 3},
  };
  // clang-format on
  for (const ZRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(seat(r.seat)->z(), r.z) << "seat " << r.seat << " at frame " << r.frame;
  }
}

TEST_F(Theme3Rides_, TheGroupsRepeatEveryLap) {
  std::map<int, int> first;
  toFrame(60 * 13);
  for (const SeatRow& s : Theme3().seats) first[s.seat] = seat(s.seat)->z();
  toFrame(60 * 25);
  for (const SeatRow& s : Theme3().seats) EXPECT_EQ(seat(s.seat)->z(), first[s.seat]) << "seat " << s.seat;
}

}  // namespace
