// The front-end screens' shared toolkit: the sea and sky scenery their backdrops are made of,
// and the boards and banners their popups stand on. Coordinates are canvas pixels, origin
// bottom-left, y up, as the painters receive them.
#pragma once

#include <cstdint>
#include <span>

#include <cairo.h>

#include "draw.hpp"

namespace front {

using art::hex;
using art::Rgba;
namespace pal = art::palette;

inline constexpr double kPi = 3.14159265358979323846;

// Degrees to radians.
inline double rad(double deg) { return deg * kPi / 180.0; }

// Fixed-seed generator, so scattered details land in the same place on every run.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  // Next value in [0, 1).
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  // Next value in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

// A box by its bottom-left corner and size.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// Adds a circle path.
void circle(cairo_t* cr, double cx, double cy, double r);
// Strokes the current path in `c`, keeping it (art::outline() clears the path).
void strokeKeep(cairo_t* cr, double width, art::Rgba c);

// A fluffy cloud about w wide, its flat base on y = cy - 0.16 w.
void cloud(cairo_t* cr, double cx, double cy, double w);
// A see-through bubble with a rim and a glint; alpha fades all of it.
void bubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);
// A swaying ribbon of sea grass rising h from its base, w wide at the root.
void seaGrass(cairo_t* cr, double x, double y, double h, double sway, double w, art::Rgba c);
// A branching coral rising from (x, y), s the scale (1 = about 80 px tall).
void coral(cairo_t* cr, double x, double y, double s, art::Rgba c);
// Side view of a friendly cartoon fish, len long, facing right (dir 1) or left (dir -1);
// stripes gives it two white bands.
void sideFish(cairo_t* cr, double cx, double cy, double len, art::Rgba body, int dir, double tiltDeg = 0,
              bool stripes = false);
// Sandy sea floor across `width` up to about `top`, with a wavy crest and pebbles from `seed`.
void seaFloor(cairo_t* cr, double width, double top, std::uint32_t seed);
// A five-armed starfish with dots, tilt in degrees.
void starfish(cairo_t* cr, double cx, double cy, double r, double tilt, art::Rgba c);

// The rows a sea bed is designed from, one per thing on it.
struct GrassRow {
  double x, y, height, sway, width;
  art::Rgba colour;
};
struct CoralRow {
  double x, y, scale;
  art::Rgba colour;
};
struct StarfishRow {
  double x, y, radius, tilt;
  art::Rgba colour;
};
struct SwimmerRow {
  double x, y, length;
  art::Rgba body;
  int dir;      // 1 faces right, -1 left
  double tilt;  // degrees
  bool stripes;
};

// A backdrop's sea bed: the floor, then its grass, corals, starfish and the fish above it,
// each list painted in its order.
struct SeaBed {
  double width, top;
  std::uint32_t seed;
  std::span<const GrassRow> grass;
  std::span<const CoralRow> corals;
  std::span<const StarfishRow> starfish;
  std::span<const SwimmerRow> fish;
};
void paintSeaBed(cairo_t* cr, const SeaBed& bed);

// A popup board: soft shadow, ink edge, a coloured frame and a cream panel.
void board(cairo_t* cr, Box b, art::Rgba frame, double radius = 40);
// A ribbon banner centred on (cx, cy) with folded ends, for popup headings.
void banner(cairo_t* cr, double cx, double cy, double w, double h, art::Rgba c);

}  // namespace front
