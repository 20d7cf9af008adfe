#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/rotation/toy_rides.hpp"
#include "toy/seat_rides.hpp"

namespace {

// Theme 2 as its play scene turns it, on the reference window (proportional points are the
// design points lifted by 100).
class Theme2Rides_ : public ToyRides {
 protected:
  void SetUp() override {
    ToyRides::SetUp();
    open("PlayAreaToy_2");
  }
  engine::Vec2 outer(int k) const { return point(Theme2(), 0, k); }
  engine::Vec2 inner(int k) const { return point(Theme2(), 1, k); }
};

struct AtRow {
  int seat;
  long frame;
  int point;
};

TEST_F(Theme2Rides_, OuterSeatsStepTwoSecondsExceptTheOneSecondStepsIntoP7AndP8) {
  const AtRow rows[] = {
      {7, 60, 7},  {6, 120, 6},  {7, 120, 8},  {1, 120, 1},  {8, 120, 9},  {6, 180, 7},
      {6, 240, 8}, {7, 240, 9},  {7, 360, 0},  {1, 720, 6},  {1, 780, 7},  {1, 840, 8},
      {1, 960, 9}, {1, 1080, 0}, {9, 1080, 9}, {1, 2160, 0}, {5, 2160, 4},
  };
  for (const AtRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    SCOPED_TRACE("seat " + std::to_string(r.seat) + " at frame " + std::to_string(r.frame));
    EXPECT_EQ(seat(r.seat)->position(), outer(r.point));
  }
}

TEST_F(Theme2Rides_, AMoveIsLinearBetweenTwoPoints) {
  toFrame(30);  // halfway through seat 7's 1 s step from P6 to P7
  const engine::Vec2 mid = (outer(6) + outer(7)) * 0.5f;
  EXPECT_NEAR(seat(7)->position().x, mid.x, 1e-3);
  EXPECT_NEAR(seat(7)->position().y, mid.y, 1e-3);
}

TEST_F(Theme2Rides_, TheNineOuterSeatsReachP0TwoSecondsApart) {
  for (int n = 9; n >= 1; --n) {
    const long arrival = 120L * (10 - n);
    toFrame(arrival - 1);
    EXPECT_NE(seat(n)->position(), outer(0)) << "seat " << n;
    toFrame(arrival);
    EXPECT_EQ(seat(n)->position(), outer(0)) << "seat " << n;
  }
}

struct FlagRow {
  int seat;
  long frame;
  int hidden;
};

TEST_F(Theme2Rides_, HiddenFlagsFollowTheDiveUnderTheRim) {
  // clang-format off
  const FlagRow rows[] = {
      {5, 0, 1},      {6, 0, 0},      {7, 0, 0},      // seat 5 from the start; 6 and 7 only at their next P4
      {3, 119, 0},    {3, 120, 1},                     // seat 3 already on P3
      {4, 119, 0},    {4, 120, 1},    {5, 299, 1},    {5, 300, 0},  // seat 5 shows again on P7
      {2, 359, 0},    {2, 360, 1},    {1, 479, 0},    {1, 480, 1},  {3, 539, 1}, {3, 540, 0},
      {1, 779, 1},    {1, 780, 0},    {7, 839, 0},    {7, 840, 1},  {6, 959, 0}, {6, 960, 1},
      {3, 1199, 0},   {3, 1200, 1},
  };
  // clang-format on
  for (const FlagRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(hidden(r.seat), r.hidden) << "seat " << r.seat << " at frame " << r.frame;
  }
}

struct ZRow {
  int seat;
  long frame;
  int z;
};

// Each seat takes the depth of the point it arrives at: under the rim (z 2) from P3 to P8
// (P3 and P7 1, P4 to P6 0), over it on the near side (P8 3, P9 4, P0 5, P1 4, P2 3); the
// inner ring from 3 at its far points Q6 and Q7 to 7 at its near point Q0, the centre at 5.
TEST_F(Theme2Rides_, OuterSeatsAreUnderTheRimFromP3ToP8) {
  // clang-format off
  const ZRow rows[] = {
      {4, 0, 1},     {1, 0, 5},     {5, 0, 0},     {8, 0, 3},     {6, 0, 0},     {5, 359, 1},
      {5, 360, 3},   {1, 359, 3},   {1, 360, 1},   {8, 599, 3},   {8, 600, 1},   {1, 839, 1},
      {1, 840, 3},   {8, 1079, 1},  {8, 1080, 3},  {1, 120, 4},   {1, 240, 3},   {1, 480, 0},
      {1, 960, 4},   {1, 1080, 5},
      // the upper tier
      {10, 120, 6},  {10, 240, 6},  {12, 240, 6},  {10, 1440, 7}, {13, 1440, 3}, {16, 1440, 5},
  };
  // clang-format on
  for (const ZRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(seat(r.seat)->z(), r.z) << "seat " << r.seat << " at frame " << r.frame;
  }
}

TEST_F(Theme2Rides_, InnerSeatsTurnCounterClockwiseTwoSecondsAStep) {
  const AtRow rows[] = {{10, 120, 11}, {15, 120, 9}, {10, 240, 10}, {12, 240, 2}, {10, 1440, 0}, {13, 1440, 6}};
  for (const AtRow& r : InTimeOrder(rows)) {
    toFrame(r.frame);
    EXPECT_EQ(seat(r.seat)->position(), inner(r.point)) << "seat " << r.seat << " at frame " << r.frame;
  }
}

TEST_F(Theme2Rides_, TheRingsTurnOppositeWays) {
  // Signed turn around each ring's middle over the first second: clockwise is negative.
  auto middle = [](const Ring& ring) {
    engine::Vec2 m;
    for (engine::Vec2 p : ring.points) m = m + p * (1.0f / static_cast<float>(ring.size()));
    return m;
  };
  const std::vector<Ring>& rings = play().toy().Rings;
  const engine::Vec2 outerMiddle = middle(rings[0]), innerMiddle = middle(rings[1]);
  const engine::Vec2 o0 = seat(1)->position() - outerMiddle, i0 = seat(10)->position() - innerMiddle;
  toFrame(60);
  const engine::Vec2 o1 = seat(1)->position() - outerMiddle, i1 = seat(10)->position() - innerMiddle;
  EXPECT_LT(o0.x * o1.y - o0.y * o1.x, 0) << "outer ring clockwise";
  EXPECT_GT(i0.x * i1.y - i0.y * i1.x, 0) << "inner ring counter-clockwise";
}

TEST_F(Theme2Rides_, TheCentreSeatWobbles) {
  struct Row {
    long frame;
    engine::Vec2 design;
  };
  const Row rows[] = {{42, {330, 533}}, {84, {325, 538}}, {126, {325, 533}}, {168, {330, 533}}};
  for (const Row& r : rows) {
    toFrame(r.frame);
    EXPECT_EQ(seat(16)->position(), place.GetPositionMinComman(r.design)) << "frame " << r.frame;
  }
}

// The menu's toy plans with the same rows but without hidden flags.
TEST_F(Theme2Rides_, WithoutHiddenFlagsThePlanHasTheSameMovesAndZOrdersOnly) {
  const Theme& theme = Theme2();
  for (const SeatRow& s : theme.seats) {
    if (s.ring == kCentre) continue;
    SCOPED_TRACE(s.seat);
    const Ring& ring = play().toy().Rings[static_cast<size_t>(s.ring)];
    const Ride withFlags = PlanSeatRide(theme, ring, s, true), without = PlanSeatRide(theme, ring, s, false);
    ASSERT_EQ(withFlags.steps.size(), without.steps.size());
    for (size_t k = 0; k < withFlags.steps.size(); ++k) {
      std::vector<RideEvent> zOnly;
      for (const RideEvent& e : withFlags.steps[k].events)
        if (e.kind == RideEventKind::ZOrder) zOnly.push_back(e);
      EXPECT_EQ(without.steps[k].point, withFlags.steps[k].point);
      EXPECT_EQ(without.steps[k].events, zOnly);
    }
  }
}

}  // namespace
