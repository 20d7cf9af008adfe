// The turning dish: seats and catch zones on the ring points over time, the centre wobble and
// the z-order events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/play/play_test.hpp"

namespace {

using engine::Vec2;

// Ring points on a 640 x 1136 window: the design points lifted by 100.
constexpr Vec2 kP[12] = {{341, 320}, {226, 330}, {130, 380}, {76, 458},  {100, 552}, {182, 608},
                         {285, 643}, {409, 624}, {503, 570}, {553, 496}, {535, 410}, {455, 350}};
constexpr Vec2 kQ[12] = {{302, 400}, {244, 412}, {201, 442}, {200, 486}, {220, 526}, {270, 552},
                         {330, 559}, {375, 548}, {433, 510}, {428, 470}, {423, 432}, {363, 412}};

class DishTest : public PlayTest {
 protected:
  Vec2 at(int seat) const { return node(Indexed("FishSeat", seat))->position(); }
  // The seats in the layer's drawing order.
  std::vector<int> seatDrawOrder() const {
    std::vector<int> seats;
    for (engine::Node* c : layer()->childrenInDrawOrder()) {
      if (c->name().rfind("FishSeat[", 0) == 0) seats.push_back(std::stoi(c->name().substr(9)));
    }
    return seats;
  }
};

void ExpectAt(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// Every 2 s each outer seat stands on the next point; after 24 s all are home again.
TEST_F(DishTest, OuterSeatsStepPointByPointAndComeHomeAt24s) {
  open();
  for (int step = 0; step <= 12; ++step) {
    for (int k = 1; k <= 12; ++k) {
      ExpectAt(at(k), kP[(k - 1 + step) % 12], "seat " + std::to_string(k) + " at " + std::to_string(2 * step) + " s");
    }
    stepSeconds(2);
  }
  // Two laps on, still exact.
  stepSeconds(24 - 2);
  for (int k = 1; k <= 12; ++k) ExpectAt(at(k), kP[k - 1], "seat " + std::to_string(k) + " at 48 s");
}

// Half-way through a step a seat is half-way between the two points: the moves are linear.
TEST_F(DishTest, SeatsMoveLinearlyBetweenPoints) {
  open();
  stepSeconds(1);
  ExpectAt(at(1), (kP[0] + kP[1]) * 0.5f, "seat 1 at 1 s");
  stepFrames(30);
  ExpectAt(at(13), (kQ[1] + kQ[2]) * 0.5f, "seat 13 at 1.5 s");
}

TEST_F(DishTest, InnerSeatsOnOddPointsAtOneSecondAndEvenAtTwo) {
  open();
  stepSeconds(1);
  for (int j = 0; j < 6; ++j) ExpectAt(at(13 + j), kQ[2 * j + 1], "seat " + std::to_string(13 + j) + " at 1 s");
  stepSeconds(1);
  for (int j = 0; j < 6; ++j) ExpectAt(at(13 + j), kQ[(2 * j + 2) % 12], "seat " + std::to_string(13 + j) + " at 2 s");
  stepSeconds(10);
  for (int j = 0; j < 6; ++j) ExpectAt(at(13 + j), kQ[2 * j], "seat " + std::to_string(13 + j) + " at 12 s");
}

TEST_F(DishTest, CentreSeatWobbles) {
  open();
  const Vec2 wobble[3] = {{323, 480}, {318, 485}, {318, 480}};
  for (int i = 0; i < 6; ++i) {
    stepFrames(42);
    ExpectAt(at(19), wobble[i % 3], "seat 19 after step " + std::to_string(i + 1));
  }
}

// Seat 18 starts at z 2 on Q10, turns 3 on reaching Q3 (5 s), 2 on Q5 (7 s), 3 on Q10 (12 s),
// and from then on every lap alike.
TEST_F(DishTest, ZOrderTimelineOfSeat18) {
  open();
  struct Mark {
    int frame;
    int z;
  };
  const Mark marks[] = {{0, 2},    {299, 2},  {300, 3},  {419, 3},  {420, 2},  {719, 2},  {720, 3},
                        {1019, 3}, {1020, 3}, {1139, 3}, {1140, 2}, {1439, 2}, {1440, 3}, {1860, 2}};
  int frame = 0;
  for (const Mark& m : marks) {
    stepFrames(m.frame - frame);
    frame = m.frame;
    EXPECT_EQ(node("FishSeat[18]")->z(), m.z) << "frame " << frame;
  }
}

// Outer and centre seats keep z 3 all level long; the inner ones are 2 on the far half.
TEST_F(DishTest, OnlyInnerSeatsChangeZ) {
  open();
  for (int s = 0; s < 24; ++s) {
    stepSeconds(1);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(node(Indexed("FishSeat", k))->z(), 3);
    EXPECT_EQ(node("FishSeat[19]")->z(), 3);
    if (s >= 5) {
      // At whole seconds past 5 s every inner seat is on a point; 2 from Q5 to Q9, 3 elsewhere.
      for (int j = 0; j < 6; ++j) {
        const int seat = 13 + j;
        int point = -1;
        for (int q = 0; q < 12; ++q) {
          if (std::abs(at(seat).x - kQ[q].x) < 1e-3 && std::abs(at(seat).y - kQ[q].y) < 1e-3) point = q;
        }
        ASSERT_GE(point, 0) << "seat " << seat << " between points at " << s + 1 << " s";
        EXPECT_EQ(node(Indexed("FishSeat", seat))->z(), point >= 5 && point <= 9 ? 2 : 3)
            << "seat " << seat << " on Q" << point << " at " << s + 1 << " s";
      }
    }
  }
}

// The seat that has reached Q10 last is drawn over every other seat until the next one
// reaches Q10; on the far half an inner seat is drawn beneath the outer and centre seats.
TEST_F(DishTest, SeatReachingQ10DrawsOnTop) {
  open();
  struct Top {
    double seconds;
    int seat;
  };
  // Seat 13 + j reaches Q10 at 10 - 2j s (mod 12).
  const Top tops[] = {{10.0, 13}, {11.5, 13}, {12.0, 18}, {13.9, 18}, {14.0, 17}, {16.0, 16}, {22.0, 13}};
  double now = 0;
  for (const Top& t : tops) {
    stepSeconds(t.seconds - now);
    now = t.seconds;
    EXPECT_EQ(seatDrawOrder().back(), t.seat) << "at " << t.seconds << " s";
  }
  // At 8 s seat 18 is on Q6, at z 2: before every outer seat and the centre seat.
  open();
  stepSeconds(8);
  const std::vector<int> order = seatDrawOrder();
  const auto pos = [&](int seat) { return std::find(order.begin(), order.end(), seat) - order.begin(); };
  for (int k : {1, 5, 12, 19}) EXPECT_LT(pos(18), pos(k)) << "seat " << k;
}

class ZoneLift : public DishTest, public ::testing::WithParamInterface<bool> {};

// Every catch zone stays exactly 40 above its seat, frame by frame for a whole lap; also
// after its fish has been caught.
TEST_P(ZoneLift, CatchZoneRidesFortyAboveItsSeat) {
  open();
  const bool afterCatch = GetParam();
  if (afterCatch) {
    grab(2);
    stepFrames(20);
    probeOnto("CatchZone[1]");
    ASSERT_EQ(state("HeldFish"), 1);
  }
  for (int f = 0; f <= 1440; ++f) {
    for (int i = 1; i <= 19; ++i) {
      const Vec2 d = node(Indexed("CatchZone", i))->position() - at(i);
      if (std::abs(d.x) > 1e-3 || std::abs(d.y - 40) > 1e-3) {
        ADD_FAILURE() << "zone " << i << " is off by (" << d.x << ", " << d.y - 40 << ") in frame " << f;
        return;
      }
    }
    stepFrames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Lap, ZoneLift, ::testing::Values(false, true), [](const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "afterCatch" : "fromTheStart";
});

// Neither a popup nor a catch stops the dish.
TEST_F(DishTest, PopupDoesNotStopTheDish) {
  open(1, 2);
  stepSeconds(3);
  ASSERT_TRUE(node("PopupPanel")->visible());
  stepSeconds(1);
  ExpectAt(at(1), kP[2], "seat 1 at 4 s");
  ExpectAt(at(13), kQ[4], "seat 13 at 4 s");
}

}  // namespace
