// The one place the asset tests read the game's theme records.
#include "theme_rows.hpp"

#include "play/theme/theme.hpp"

namespace asset_test {
namespace {

// Flattens the three theme records into rows for the tests. themes() pairs each record with its
// number, and firstHandRods() and cupLooks() walk that list, copying values out through vec().
// Both build the row names from the number, so its order fixes the order of the rows.
struct Numbered {
  int number;
  // A reference, so the record must outlive the row.
  const Theme& theme;
};

std::vector<Numbered> themes() { return {{1, Theme1()}, {2, Theme2()}, {3, Theme3()}}; }

Vec vec(engine::Vec2 v) { return {v.x, v.y}; }

}  // namespace

std::vector<HeldRod> firstHandRods() {
  std::vector<HeldRod> rows;
  for (const auto& [number, t] : themes()) {
    const std::string theme = "theme" + std::to_string(number);
    const bool underFinger = t.rod.dragShift == 0;
    const auto row = [&](std::string name, int grip, Vec inRod, Vec anchor, Vec probe) {
      return HeldRod{theme + "_" + name,
                     grip,
                     inRod,
                     anchor,
                     probe,
                     underFinger,
                     {t.rod.lineSwing[0][0], t.rod.lineSwing[0][1]},
                     {t.rod.probeSwing[0][0], t.rod.probeSwing[0][1]}};
    };
    for (const GripRow& g : t.grips)
      rows.push_back(row("grip" + std::to_string(g.grip), g.grip, vec(g.inRod), vec(g.anchor[0]), vec(g.probe[0])));
    rows.push_back(row("creation", 0, {0, 0}, vec(t.rod.anchor), vec(t.rod.probeAt[0])));
  }
  return rows;
}

// GoogleTest finds these overloads by argument type and shows the row's name instead of its raw
// bytes.
void PrintTo(const HeldRod& r, std::ostream* os) { *os << r.name; }
void PrintTo(const CupLook& r, std::ostream* os) { *os << r.name; }

std::vector<CupLook> cupLooks() {
  std::vector<CupLook> rows;
  for (const auto& [number, t] : themes())
    for (size_t k = 0; k < t.looks.size(); ++k) {
      // Names count from 1 while k counts from 0: looks[0] of theme 2 becomes "theme2_cup1".
      const SeatLook& l = t.looks[k];
      rows.push_back({"theme" + std::to_string(number) + "_cup" + std::to_string(k + 1), l.picture, l.scale,
                      vec(l.fishAt), vec(l.eyeAt), l.fishScale, l.zoneLift});
    }
  return rows;
}

}  // namespace asset_test
