// Turning design points of the 640 x 1136 portrait layout into window pixels.
#pragma once

#include "engine/geometry.hpp"

inline constexpr float kDesignWidth = 640;
inline constexpr float kDesignHeight = 1136;

// How a screen class places proportional points (GetPositionMinComman).
struct PlacementRule {
  bool proportional = true;  // false: the same per-axis stretch as GetPositionMin
  float sideBase = 568;      // side offset = (ScaleX - MinScale) * sideBase when ScaleX > MinScale
  bool tabletShift = true;   // tablets (width 768, 1024, 1536, 2048) move 75 px left, no lift
  float phoneLift = 100;     // pixels added to y on a non-tablet
};

// Rules of the screen classes.
inline constexpr PlacementRule kPlayRule{true, 568, true, 100};
inline constexpr PlacementRule kPlayRule3{true, 568, true, 50};
inline constexpr PlacementRule kMenuRule{true, 316, false, 0};
inline constexpr PlacementRule kStretchRule{false, 0, false, 0};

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
