/*
 * Walks the tables of a theme record and collects a line of text for each fault, going on after a
 * fault instead of stopping at the first. The passes of a Checker read the theme by reference and
 * append to one shared list, which run() hands out at the end. They compare tables with one
 * another, so each pass guards its own indices and does not rely on an earlier one having found
 * nothing. ThemeIsSound prints the list and turns it into a yes or no.
 */
#include "play/theme/check.hpp"

#include <algorithm>
#include <cstdio>

#include "play/theme/picture_names.hpp"
#include "screen/asset_catalogue.hpp"

namespace {

class Checker {
 public:
  explicit Checker(const Theme& t) : t_(t) {}

  std::vector<std::string> run() {
    pictures();
    seats();
    fish();
    order();
    rings();
    centre();
    rod();
    counts();
    // Moves the list out of the member, so a Checker serves for one run.
    return std::move(problems_);
  }

 private:
  void fail(std::string what) { problems_.push_back(std::move(what)); }
  void picture(const std::string& name, const std::string& role) {
    if (!assets::findPicture(name)) fail(role + " picture " + name + " is not in the asset catalogue");
  }
  // Searches by seat number, not row index, because the numbers may have gaps; null when no row
  // has it.
  const SeatRow* seat(int n) const {
    for (const SeatRow& s : t_.seats)
      if (s.seat == n) return &s;
    return nullptr;
  }
  // False for kCentre (-1) too, so a true result means that s.ring can index t_.rings.
  bool onRing(const SeatRow& s) const { return s.ring >= 0 && s.ring < static_cast<int>(t_.rings.size()); }
  static std::string seatName(int n) { return "seat " + std::to_string(n); }

  void pictures() {
    // Null is replaced before the std::string parameter is made, as constructing one from a null
    // pointer is undefined.
    picture(t_.title ? t_.title : "", "title");
    picture(t_.countBadge ? t_.countBadge : "", "count badge");
    picture(t_.clockBadge ? t_.clockBadge : "", "clock badge");
    if (t_.dish.empty()) fail("no dish layer");
    for (const DishLayer& d : t_.dish) {
      if (!d.name || !d.pictureFormat) {
        fail("a dish layer without name or picture");
        continue;
      }
      // The format is expanded with 1, 2 and 3, and each resulting name must be in the catalogue.
      for (int variant = 1; variant <= 3; ++variant) picture(DishPicture(d.pictureFormat, variant), d.name);
    }
    if (t_.looks.empty()) fail("no seat look");
    for (const SeatLook& l : t_.looks) picture(l.picture ? l.picture : "", "seat");
  }

  void seats() {
    if (t_.seats.empty()) fail("no seats");
    int last = 0;
    for (const SeatRow& s : t_.seats) {
      const std::string who = seatName(s.seat);
      if (s.seat < 1 || s.seat >= kFishSlots) fail(who + ": numbers run 1.." + std::to_string(kFishSlots - 1));
      // One comparison finds both repeats and disorder: after seat 8, another 8 or a 6 is
      // reported, while a gap such as 6 to 8 passes.
      if (s.seat <= last) fail(who + ": seats must be listed once each, in number order");
      last = s.seat;
      if (s.look < 0 || s.look >= static_cast<int>(t_.looks.size())) fail(who + ": no look " + std::to_string(s.look));
      for (int k : {s.design0, s.cycleDesign}) {
        if (k < 1 || k > kFishDesigns) fail(who + ": no fish design " + std::to_string(k));
      }
      // A centre seat has no ring point, so the checks below are skipped. This tests from the seat
      // to the wobble; centre() tests the other way.
      if (s.ring == kCentre) {
        if (!t_.centre || t_.centre->seat != s.seat) fail(who + ": a centre seat must be the wobble's seat");
        continue;
      }
      if (!onRing(s)) {
        fail(who + ": no ring " + std::to_string(s.ring));
        continue;
      }
      const auto& points = t_.rings[static_cast<size_t>(s.ring)].points;
      if (s.point < 0 || s.point >= static_cast<int>(points.size())) {
        fail(who + ": no point " + std::to_string(s.point) + " on ring " + std::to_string(s.ring));
        continue;
      }
      // The starting position is written in both the seat row and the ring point, and the two must
      // compare equal.
      if (!(points[static_cast<size_t>(s.point)].design == s.design))
        fail(who + ": its design position is not its starting ring point's");
      // Looking only at lower seat numbers reports a shared point once: if seats 3 and 7 start
      // together, only seat 7 complains.
      for (const SeatRow& other : t_.seats) {
        if (other.seat < s.seat && other.ring == s.ring && other.point == s.point)
          fail(who + ": starts on the point of " + seatName(other.seat));
      }
    }
  }

  void fish() {
    if (t_.fish.size() != t_.seats.size()) fail("one fish row per seat is needed");
    // Rows are paired by index up to the shorter table, so a difference in length is reported
    // above without reading past either end.
    for (size_t i = 0; i < std::min(t_.fish.size(), t_.seats.size()); ++i) {
      if (t_.fish[i].fish != t_.seats[i].seat)
        fail("fish row " + std::to_string(i) + " is fish " + std::to_string(t_.fish[i].fish) + ", not " +
             seatName(t_.seats[i].seat) + "'s");
    }
    // A design beyond the eight has no pictures to look for; seats() reports it.
    auto known = [](int k) { return k >= 1 && k <= kFishDesigns; };
    for (const SeatRow& s : t_.seats) {
      // The creation design needs only its two shut pictures, while the cycle design below needs
      // all six looks. The range test also keeps FishPicture from asserting.
      if (known(s.design0)) {
        for (FishLook look : {FishLook::Shut, FishLook::ShutEye})
          picture(FishPicture(s.design0, look), seatName(s.seat));
      }
      if (!known(s.cycleDesign)) continue;
      for (FishLook look :
           {FishLook::Shut, FishLook::ShutEye, FishLook::Open, FishLook::OpenEye, FishLook::Net, FishLook::NetEye})
        picture(FishPicture(s.cycleDesign, look), seatName(s.seat));
    }
  }

  void order() {
    std::vector<int> created(t_.seatOrder.begin(), t_.seatOrder.end());
    std::vector<int> numbers;
    for (const SeatRow& s : t_.seats) numbers.push_back(s.seat);
    std::sort(created.begin(), created.end());
    // Only the created list is sorted. The seat numbers stay in table order, so a seat table out
    // of order fails here as well as in seats().
    if (created != numbers) fail("the creation order must name every seat once");
    for (const ZStep& z : t_.startZ) {
      if (!seat(z.seat)) fail("a start z-order for " + seatName(z.seat) + ", which the theme lacks");
    }
  }

  void events(std::span<const ArrivalEvent> list, const std::string& where) {
    for (const ArrivalEvent& e : list) {
      // The other kinds of Whose are found from the arriving seat and may leave the seat field at
      // 0, which would fail the lookup.
      if (e.whose == Whose::Seat && !seat(e.seat))
        fail(where + ": an event for " + seatName(e.seat) + ", which the theme lacks");
    }
  }

  void rings() {
    for (size_t r = 0; r < t_.rings.size(); ++r) {
      const std::string ring = "ring " + std::to_string(r);
      if (t_.rings[r].points.empty()) fail(ring + " has no points");
      for (size_t k = 0; k < t_.rings[r].points.size(); ++k) {
        if (t_.rings[r].points[k].moveSeconds <= 0) fail(ring + " point " + std::to_string(k) + ": no move time");
        events(t_.rings[r].points[k].events, ring + " point " + std::to_string(k));
      }
    }
    for (const SeatArrival& a : t_.seatArrivals) {
      const SeatRow* s = seat(a.seat);
      const std::string who = "the own events of " + seatName(a.seat);
      // The null test must come first, since onRing dereferences the seat. A centre seat is
      // refused too, as it has no ring points to arrive at.
      if (!s || !onRing(*s)) {
        fail(who + ": no seat on a ring");
        continue;
      }
      if (a.point < 0 || a.point >= static_cast<int>(t_.rings[static_cast<size_t>(s->ring)].points.size()))
        fail(who + ": no point " + std::to_string(a.point) + " on its ring");
      events(a.events, who);
    }
  }

  void centre() {
    if (!t_.centre) return;
    // Catches a wobble that names a missing seat or one on a ring, which seats() does not notice
    // when no row is marked kCentre.
    const SeatRow* s = seat(t_.centre->seat);
    if (!s || s->ring != kCentre) fail("the wobble's " + seatName(t_.centre->seat) + " is no centre seat");
  }

  void rod() {
    if (t_.grips.empty()) fail("no rod grips");
    bool defaultFound = false;
    for (const GripRow& g : t_.grips) {
      if (g.grip < 1 || g.grip >= kGripSlots) fail("grip " + std::to_string(g.grip) + ": grips run 1..4");
      if (g.grip == t_.defaultGrip) defaultFound = true;
    }
    // An unknown GripIndex falls back on the default grip, so that grip needs a row of its own.
    if (!defaultFound) fail("the default grip " + std::to_string(t_.defaultGrip) + " is not one of the grips");
    if (t_.net.size() != static_cast<size_t>(kNetFish)) fail("the net needs " + std::to_string(kNetFish) + " rows");
  }

  void counts() {
    // With 19 seats a total of 1 to 19 passes; 0 or 20 is reported.
    if (t_.total < 1 || t_.total > static_cast<int>(t_.seats.size()))
      fail("a level total of " + std::to_string(t_.total) + " fish cannot be caught");
    if (t_.hiddenFlags < 0 || (t_.hiddenFlags > 0 && !seat(t_.hiddenFlags)))
      fail("hidden flags for seats 1.." + std::to_string(t_.hiddenFlags) + " name a seat the theme lacks");
  }

  const Theme& t_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> ThemeProblems(const Theme& theme) { return Checker(theme).run(); }

bool ThemeIsSound(const Theme& theme) {
  const std::vector<std::string> problems = ThemeProblems(theme);
  for (const std::string& p : problems) std::fprintf(stderr, "theme %d: %s\n", theme.number, p.c_str());
  return problems.empty();
}
