// Theme 2's frame: its pictures, total and scene. The two-tier dish with its sixteen fish
// is not built yet, so the scene shows the frame around an empty table.
#include "app/scene_manager.hpp"
#include "play/theme.hpp"

const Theme& Theme2() {
  static const Theme theme = [] {
    Theme t = Theme1();
    t.number = 2;
    t.title = "Thame2.png";
    t.countBadge = "Thame2_fishing.png";
    t.clockBadge = "Thame2_timer.png";
    t.dish = {};
    t.looks = {};
    t.seats = {};
    t.fish = {};
    t.seatOrder = {};
    t.startZ = {};
    t.rings = {};
    t.centre = nullptr;
    t.total = 16;
    t.hiddenFlags = 9;
    t.replay = SceneManager::OnPlayAreaToy_2;
    return t;
  }();
  return theme;
}
