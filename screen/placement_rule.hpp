// The design layout and the placement rules of the screen classes, as plain data.
#pragma once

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
