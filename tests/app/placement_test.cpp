#include "screen/placement.hpp"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* what;
  float w, h;
  PlacementRule rule;
  engine::Vec2 design;
  engine::Vec2 want;
};

// x = p.x * MinScale + side offset (and -75 on a tablet), y = p.y * MinScale (+ lift off tablets).
const Case kCases[] = {
    {"design screen, play: lifted by 100", 640, 1136, kPlayRule, {320, 330}, {320, 430}},
    {"design screen, theme 3: lifted by 50", 640, 1136, kPlayRule3, {320, 330}, {320, 380}},
    {"double size", 1280, 2272, kPlayRule, {320, 330}, {640, 760}},
    // 1024 x 768: ScaleX 1.6, ScaleY 0.676, MinScale 0.676; offset (1.6 - 0.676) * 568; tablet: -75, no lift.
    {"1024 wide is a tablet",
     1024,
     768,
     kPlayRule,
     {320, 330},
     {320 * (768.f / 1136) + (1.6f - 768.f / 1136) * 568 - 75, 330 * (768.f / 1136)}},
    {"1024 wide tall tablet", 1024, 2000, kPlayRule, {100, 100}, {100 * 1.6f - 75, 160}},
    // 768 x 1024: ScaleX 1.2, ScaleY 0.901 (the smaller).
    {"768 wide tablet",
     768,
     1024,
     kPlayRule,
     {320, 330},
     {320 * (1024.f / 1136) + (1.2f - 1024.f / 1136) * 568 - 75, 330 * (1024.f / 1136)}},
    // 1080 x 810 has a 4:3 shape but is no tablet: lift, no shift.
    {"1080 is no tablet",
     1080,
     810,
     kPlayRule,
     {320, 330},
     {320 * (810.f / 1136) + (1080.f / 640 - 810.f / 1136) * 568, 330 * (810.f / 1136) + 100}},
    // Taller than the design: ScaleX is the smaller, no side offset, the layout spans the width.
    {"taller than the design", 1080, 2400, kPlayRule, {640, 0}, {1080, 100}},
    {"menu uses 316 and no lift", 1536, 1136, kMenuRule, {320, 330}, {320 + (2.4f - 1) * 316, 330}},
    {"menu on a tablet width: no tablet rule",
     1024,
     768,
     kMenuRule,
     {0, 100},
     {(1.6f - 768.f / 1136) * 316, 100 * (768.f / 1136)}},
    {"loading screen stretches", 1080, 1920, kStretchRule, {320, 568}, {540, 960}},
};

TEST(Placement, ProportionalPointsByScreenAndClass) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Placement p = Placement::forWindow({c.w, c.h}, c.rule);
    const engine::Vec2 got = p.GetPositionMinComman(c.design);
    EXPECT_NEAR(got.x, c.want.x, 1e-3);
    EXPECT_NEAR(got.y, c.want.y, 1e-3);
  }
}

TEST(Placement, StretchIsPerAxisAndIdentityOnTheDesignScreen) {
  const Placement design = Placement::forWindow({640, 1136}, kPlayRule);
  EXPECT_EQ(design.GetPositionMin({55, 1085}), (engine::Vec2{55, 1085}));
  const Placement wide = Placement::forWindow({1080, 1920}, kPlayRule);
  const engine::Vec2 s = wide.GetPositionMin({320, 568});
  EXPECT_NEAR(s.x, 540, 1e-3);
  EXPECT_NEAR(s.y, 960, 1e-3);
  EXPECT_FLOAT_EQ(wide.MinScale, 1080.f / 640);
}

TEST(Placement, TabletWidthsExactly) {
  for (float w : {768.f, 1024.f, 1536.f, 2048.f}) EXPECT_TRUE(Placement::isTabletWidth(w)) << w;
  for (float w : {640.f, 720.f, 767.f, 800.f, 1080.f, 1440.f, 2047.f}) EXPECT_FALSE(Placement::isTabletWidth(w)) << w;
}

}  // namespace
