// Turning design points of the 640 x 1136 portrait layout into window pixels.
#pragma once

#include "engine/geometry.hpp"
#include "screen/placement_rule.hpp"

// The scale factors of one window.
struct Placement {
  engine::Size WinSize;
  float ScaleX = 1;
  float ScaleY = 1;
  float MinScale = 1;
  PlacementRule rule;

  static Placement forWindow(engine::Size win, PlacementRule rule);
  // Per-axis stretch: (x * ScaleX, y * ScaleY).
  engine::Vec2 GetPositionMin(engine::Vec2 p) const;
  // Proportional placement by the class's rule.
  engine::Vec2 GetPositionMinComman(engine::Vec2 p) const;
  static bool isTabletWidth(float width);
};
