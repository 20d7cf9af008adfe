// Theme 3's frame and its own way of holding the rod. The three turntables with their
// eighteen fish are not built yet, so the scene shows the frame around an empty table.
#include "app/scene_manager.hpp"
#include "play/theme.hpp"

namespace {

constexpr GripRow kGrips[] = {
    // grip  in the rod   anchor hand 1    anchor hand 2      probe hand 1   probe hand 2
    {1, {270, 110}, {{1.45f, 0.7f}, {0.41f, 0.7f}}, {{-140, 340}, {-150, 340}}},
    {4, {190, 95}, {{1.2f, 0.65f}, {0.12f, 0.6f}}, {{-70, 355}, {-235, 355}}},
    {2, {120, 70}, {{0.95f, 0.5f}, {-0.17f, 0.4f}}, {{30, 370}, {-320, 390}}},
    {3, {40, 35}, {{0.65f, 0.17f}, {-0.45f, 0.15f}}, {{100, 420}, {-410, 430}}},
};

}  // namespace

const Theme& Theme3() {
  static const Theme theme = [] {
    Theme t = Theme1();
    t.number = 3;
    t.rule = kPlayRule3;
    t.title = "Thame3.png";
    t.countBadge = "Thame3_fishing.png";
    t.clockBadge = "Thame3_timer.png";
    t.dish = {};
    t.looks = {};
    t.seats = {};
    t.fish = {};
    t.seatOrder = {};
    t.startZ = {};
    t.rings = {};
    t.centre = nullptr;
    t.grips = kGrips;
    t.rod.probeSwing[0][0] = -3;
    t.rod.probeSwing[0][1] = 7;
    t.rod.dragShift = 160;
    t.rod.missKeepsGrip = true;
    t.rod.releaseDelivery = 0.6;
    t.total = 18;
    t.replay = SceneManager::OnPlayAreaToy_3;
    return t;
  }();
  return theme;
}
