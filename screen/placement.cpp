/*
 * Derives a window's scales from the design size, then maps design points by per-axis stretch or
 * by one uniform scale plus offsets.
 */
#include "screen/placement.hpp"

Placement Placement::forWindow(engine::Size win, PlacementRule rule) {
  Placement p;
  p.WinSize = win;
  p.ScaleX = win.width / kDesignWidth;
  p.ScaleY = win.height / kDesignHeight;
  p.MinScale = p.ScaleX < p.ScaleY ? p.ScaleX : p.ScaleY;
  p.rule = rule;
  return p;
}

engine::Vec2 Placement::GetPositionMin(engine::Vec2 p) const { return {p.x * ScaleX, p.y * ScaleY}; }

bool Placement::isTabletWidth(float width) { return width == 768 || width == 1024 || width == 1536 || width == 2048; }

engine::Vec2 Placement::GetPositionMinComman(engine::Vec2 p) const {
  if (!rule.proportional) return GetPositionMin(p);
  // Spare width becomes a side offset: a 1280 x 1136 window has scales 2 and 1, so sideBase 568
  // adds 568 to x.
  const float offset = ScaleX > MinScale ? (ScaleX - MinScale) * rule.sideBase : 0.0f;
  float x = p.x * MinScale + offset;
  float y = p.y * MinScale;
  if (rule.tabletShift && isTabletWidth(WinSize.width)) {
    x -= 75;
  } else {
    y += rule.phoneLift;
  }
  return {x, y};
}
