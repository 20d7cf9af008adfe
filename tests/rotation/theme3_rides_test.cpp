#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/rotation/toy_rides.hpp"

namespace {

// Theme 3's eighteen seats as its play scene turns them.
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

// A seat takes the depth of the point it arrives at and keeps it on the way to the next:
// 3, 3, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4 for points 0..11, the near side (10, 11) highest.
TEST_F(Theme3Rides_, SeatsTakeTheirPointsDepthOnArrival) {
  // clang-format off
  const ZRow rows[] = {
      // t = 0: every seat at its starting point's depth.
      {0, 1, 3}, {0, 2, 2}, {0, 3, 1}, {0, 4, 2}, {0, 5, 3}, {0, 6, 4},
      {0, 8, 3}, {0, 9, 2}, {0, 10, 1}, {0, 11, 2}, {0, 12, 3}, {0, 13, 4},
      {0, 15, 3}, {0, 16, 2}, {0, 17, 1}, {0, 18, 2}, {0, 19, 3}, {0, 20, 4},
      // Seat 3 keeps point 4's depth on its way to point 5, and 5's on to 6.
      {59, 3, 1}, {60, 3, 1}, {119, 3, 1}, {120, 3, 2},
      // Seat 6 comes round the near side: point 11, then point 0.
      {60, 6, 4}, {119, 6, 4}, {120, 6, 3},
  };
  // clang-format on
  for (const ZRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(seat(r.seat)->z(), r.z) << "seat " << r.seat << " at frame " << r.frame;
  }
}

TEST_F(Theme3Rides_, TheNearerOfTwoNeighboursIsTheHigher) {
  // clang-format off
  const ZRow rows[] = {
      // At 7 s seat 18 on point 1 stands below seat 19 on point 3, which its cup would cover.
      {420, 18, 3}, {420, 19, 2},
      // At 8 s seat 4 on point 2 stands below seat 5 on point 4; likewise seats 11 and 12.
      {480, 4, 2}, {480, 5, 1}, {480, 11, 2}, {480, 12, 1},
  };
  // clang-format on
  for (const ZRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(seat(r.seat)->z(), r.z) << "seat " << r.seat << " at frame " << r.frame;
  }
}

TEST_F(Theme3Rides_, TheDepthsRepeatEveryLap) {
  std::map<int, int> first;
  toFrame(60 * 13);
  for (const SeatRow& s : Theme3().seats) first[s.seat] = seat(s.seat)->z();
  toFrame(60 * 25);
  for (const SeatRow& s : Theme3().seats) EXPECT_EQ(seat(s.seat)->z(), first[s.seat]) << "seat " << s.seat;
}

}  // namespace
