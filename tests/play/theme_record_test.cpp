// The theme records themselves: each of the three passes the check the play scene runs when it
// is built, and the check catches each kind of fault a changed row could bring in.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "play/theme/check.hpp"
#include "play/theme/theme.hpp"
#include "screen/scene_layer.hpp"
#include "tests/support/scene_fixture.hpp"
#include "toy/toy.hpp"

namespace {

// Each line gets its own newline and an empty list gives an empty string. IsSound can therefore
// compare with "" and still print every problem when it fails.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

class EveryTheme : public ::testing::TestWithParam<int> {};

TEST_P(EveryTheme, IsSound) {
  const Theme* theme = ThemeByNumber(GetParam());
  // Stops the test here on null, since the next lines dereference the pointer.
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->number, GetParam());
  EXPECT_EQ(Joined(ThemeProblems(*theme)), "");
}

INSTANTIATE_TEST_SUITE_P(Themes, EveryTheme, ::testing::Values(1, 2, 3));

// 0 and 4 are the numbers just outside 1..3; both must give null rather than the nearest theme.
TEST(ThemeByNumber, KnowsOnlyTheThreeThemes) {
  EXPECT_EQ(ThemeByNumber(0), nullptr);
  EXPECT_EQ(ThemeByNumber(4), nullptr);
}

// Storage for rows a fault replaces, alive for the whole test.
struct Rows {
  std::vector<SeatRow> seats;
  std::vector<FishRow> fish;
  std::vector<int> order;
  std::vector<GripRow> grips;
  std::vector<NetFishRow> net;
  std::vector<SeatLook> looks;
  std::vector<DishLayer> dish;
  std::vector<SeatArrival> arrivals;
  std::vector<ArrivalEvent> events;
};

struct FaultCase {
  const char* name;
  int theme;
  // Edits the test's own copy of the theme. Changed rows go into Rows first and are then assigned
  // to the theme's member, so they outlast the call.
  std::function<void(Theme&, Rows&)> breakIt;
  const char* expected;  // part of the problem line
};

// Gives a fault seat rows it can edit without touching the theme's own. The caller must assign
// r.seats back to t.seats afterwards, or the check still sees the sound rows.
void CopySeats(const Theme& t, Rows& r) { r.seats.assign(t.seats.begin(), t.seats.end()); }

const FaultCase kFaults[] = {
    {"seat beyond the fish slots", 1,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       // Slots count from 0, so kFishSlots itself is the first number past the last slot.
       r.seats.back().seat = kFishSlots;
       t.seats = r.seats;
     },
     "numbers run"},
    {"seats out of number order", 3,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       // Both rows stay whole, so only their order is at fault.
       std::swap(r.seats[0], r.seats[1]);
       t.seats = r.seats;
     },
     "in number order"},
    {"seat on a ring the theme lacks", 2,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       r.seats[0].ring = 2;
       t.seats = r.seats;
     },
     "seat 1: no ring 2"},
    {"seat on a point beyond its ring", 3,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       // The ring's points run 0..11, so 12 is the first one missing.
       r.seats[0].point = 12;
       t.seats = r.seats;
     },
     "seat 1: no point 12"},
    {"seat placed off its ring point", 1,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       // Index 4 holds seat 5. Its point number stays, so the position alone disagrees with the
       // ring.
       r.seats[4].design.x += 1;
       t.seats = r.seats;
     },
     "seat 5: its design position"},
    {"two seats on one point", 1,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       r.seats[1].point = r.seats[0].point;
       // The position moves along with the point number, so seat 2 still stands properly on its
       // ring point and sharing it is the fault.
       r.seats[1].design = r.seats[0].design;
       t.seats = r.seats;
     },
     "seat 2: starts on the point of seat 1"},
    {"seat look the theme lacks", 2,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       r.seats[15].look = 2;
       t.seats = r.seats;
     },
     "seat 16: no look 2"},
    {"fish design beyond the eight", 1,
     [](Theme& t, Rows& r) {
       CopySeats(t, r);
       r.seats[2].cycleDesign = 9;
       t.seats = r.seats;
     },
     "seat 3: no fish design 9"},
    {"centre seat without the wobble", 1, [](Theme& t, Rows&) { t.centre = nullptr; }, "seat 19: a centre seat"},
    {"a fish row missing", 2,
     [](Theme& t, Rows& r) {
       r.fish.assign(t.fish.begin(), t.fish.end() - 1);
       t.fish = r.fish;
     },
     "one fish row per seat"},
    {"fish rows out of seat order", 3,
     [](Theme& t, Rows& r) {
       r.fish.assign(t.fish.begin(), t.fish.end());
       // Theme 3 has no seat 7, so indexes 0..5 hold fish 1..6 and index 6 holds fish 8. After the
       // swap row 5 is fish 8, as the expected text says.
       std::swap(r.fish[5], r.fish[6]);
       t.fish = r.fish;
     },
     "fish row 5 is fish 8"},
    {"creation order missing a seat", 1,
     [](Theme& t, Rows& r) {
       r.order.assign(t.seatOrder.begin(), t.seatOrder.end());
       // Overwriting the last entry with the first keeps the length right: one seat comes twice
       // and another not at all, which a check of the size alone would miss.
       r.order.back() = r.order.front();
       t.seatOrder = r.order;
     },
     "creation order"},
    {"event for a seat the theme lacks", 3,
     [](Theme& t, Rows& r) {
       // Seat 7 is a gap in theme 3's numbering, not a number past its end, so a plain range check
       // would let it through. The events are stored before the arrival row that takes them.
       r.events = {{Does::ZOrder, 2, Whose::Seat, 7}};
       r.arrivals = {{4, 0, r.events}};
       t.seatArrivals = r.arrivals;
     },
     "an event for seat 7"},
    {"own events on a point beyond the ring", 2,
     [](Theme& t, Rows& r) {
       r.arrivals.assign(t.seatArrivals.begin(), t.seatArrivals.end());
       // The outer ring's points run 0..9, so 10 is one too far.
       r.arrivals[0].point = 10;
       t.seatArrivals = r.arrivals;
     },
     "seat 3: no point 10"},
    {"default grip not among the grips", 1, [](Theme& t, Rows&) { t.defaultGrip = 5; }, "default grip 5"},
    {"grip beyond the rod's four", 3,
     [](Theme& t, Rows& r) {
       r.grips.assign(t.grips.begin(), t.grips.end());
       r.grips[0].grip = kGripSlots;
       t.grips = r.grips;
     },
     "grips run 1..4"},
    {"a net row short", 2,
     [](Theme& t, Rows& r) {
       r.net.assign(t.net.begin(), t.net.end() - 1);
       t.net = r.net;
     },
     "the net needs 19 rows"},
    {"level total beyond the seats", 3, [](Theme& t, Rows&) { t.total = 19; }, "level total of 19"},
    {"hidden flags for a seat the theme lacks", 2, [](Theme& t, Rows&) { t.hiddenFlags = 17; }, "hidden flags"},
    {"title picture not in the catalogue", 1, [](Theme& t, Rows&) { t.title = "Thame4.png"; }, "Thame4.png"},
    {"cup picture not in the catalogue", 3,
     [](Theme& t, Rows& r) {
       r.looks.assign(t.looks.begin(), t.looks.end());
       r.looks[0].picture = "Fishing_Dish4_1.png";
       t.looks = r.looks;
     },
     "Fishing_Dish4_1.png"},
    {"dish variant not in the catalogue", 2,
     [](Theme& t, Rows& r) {
       r.dish.assign(t.dish.begin(), t.dish.end());
       // The check has to fill in the number before it looks the picture up: the expected text
       // names variant 1, not the format.
       r.dish[1].pictureFormat = "Dish2_Rim_%d.png";
       t.dish = r.dish;
     },
     "Dish2_Rim_1.png"},
};

class ThemeFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ThemeFault, IsFound) {
  const FaultCase& c = GetParam();
  // A copy, so the fault stays out of the record that the other tests read.
  Theme theme = *ThemeByNumber(c.theme);
  // Must live until ThemeProblems has run, because the broken theme's rows are kept here.
  Rows rows;
  c.breakIt(theme, rows);
  // One fault may raise several problems, so the expected text only has to occur somewhere in the
  // joined lines.
  const std::string found = Joined(ThemeProblems(theme));
  EXPECT_NE(found.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\" in:\n" << found;
}

INSTANTIATE_TEST_SUITE_P(Faults, ThemeFault, ::testing::ValuesIn(kFaults), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may hold only letters, digits and underscores, so "a net row short" becomes
  // "a_net_row_short". Case names must still differ after this. The cast matters because isalnum
  // is undefined for negative char values.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// A layer to build a toy in, without a screen of its own.
class BareLayer : public SceneLayer {
 public:
  bool setup() override { return beginSetup(kPlayRule, false); }
};

class ToyBuild : public SceneTest {};

// Building a toy runs the check: a faulty record stops a debug build with the fault named.
TEST_F(ToyBuild, StopsOnAFaultyRecord) {
  // In this style the death test's child process starts the test program afresh and runs this test
  // up to the dying statement, instead of carrying on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Theme broken = Theme1();
  broken.total = 0;
  std::unique_ptr<BareLayer> layer = CreateLayer<BareLayer>();
  ASSERT_NE(layer, nullptr);
  Toy toy(broken, true);
  // With NDEBUG defined the statement simply runs and no death is expected, so a release build
  // does build the toy in the layer here.
  EXPECT_DEBUG_DEATH(toy.build(*layer), "theme 1: a level total of 0 fish cannot be caught");
}

}  // namespace
