// Drawing helpers and the one palette every picture of the game is painted with.
// All coordinates are canvas pixels with the origin at the bottom-left and y up, as the
// painters receive them. Fill helpers keep the current path so an outline can follow;
// outline() strokes and clears it.
#pragma once

#include <cstdint>

#include <cairo.h>

namespace art {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// Colour from 0xRRGGBB and an alpha 0..1.
constexpr Rgba hex(std::uint32_t rgb, double a = 1.0) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// The game's palette: bright, warm toy colours with a soft plum-brown ink for outlines.
namespace palette {
inline constexpr Rgba ink = hex(0x4a3551);  // outline ink, soft dark plum
inline constexpr Rgba inkSoft = hex(0x4a3551, 0.55);
inline constexpr Rgba white = hex(0xffffff);
inline constexpr Rgba cream = hex(0xfff6e0);
inline constexpr Rgba skyTop = hex(0x7fd3f7);
inline constexpr Rgba skyBottom = hex(0xd8f3ff);
inline constexpr Rgba water = hex(0x3fb6e8);
inline constexpr Rgba waterDeep = hex(0x1f86c9);
inline constexpr Rgba red = hex(0xf2545b);
inline constexpr Rgba coral = hex(0xff8a65);
inline constexpr Rgba orange = hex(0xffa62b);
inline constexpr Rgba yellow = hex(0xffd93d);
inline constexpr Rgba gold = hex(0xffc93c);
inline constexpr Rgba goldDeep = hex(0xf29f05);
inline constexpr Rgba lime = hex(0x9bd84a);
inline constexpr Rgba green = hex(0x4cc36a);
inline constexpr Rgba teal = hex(0x2ec4b6);
inline constexpr Rgba blue = hex(0x4d96ff);
inline constexpr Rgba navy = hex(0x2d4f8f);
inline constexpr Rgba violet = hex(0x9b6bde);
inline constexpr Rgba pink = hex(0xff7eb6);
inline constexpr Rgba peach = hex(0xffd3b0);
inline constexpr Rgba wood = hex(0xd9a066);
inline constexpr Rgba woodDark = hex(0xa8703d);
inline constexpr Rgba shadow = hex(0x3a2848, 0.28);  // soft ground shadow
// Each theme's own colour (theme n at [n - 1]): its title band, badges and choice card.
inline constexpr Rgba themes[3] = {hex(0x3e8ef7), hex(0xff7a45), hex(0x9b6bde)};
}  // namespace palette

// Linear blend of two colours, t = 0 gives a, t = 1 gives b.
Rgba mix(Rgba a, Rgba b, double t);
// Colour blended towards white by t (0..1).
Rgba lighter(Rgba c, double t);
// Colour blended towards the outline ink by t (0..1).
Rgba darker(Rgba c, double t);
// Same colour with another alpha.
Rgba withAlpha(Rgba c, double a);

// Small deterministic random source (splitmix64), identical on every platform.
struct Rng {
  std::uint64_t state;
  explicit Rng(std::uint64_t seed) : state(seed) {}
  // Next 64 random bits.
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform value in [lo, hi).
  double uniform(double lo, double hi) { return lo + (hi - lo) * ((next() >> 11) * 0x1.0p-53); }
};

// Sets a solid source colour.
void setColour(cairo_t* cr, Rgba c);

// Adds a rounded rectangle path (x, y is the bottom-left corner; r is clamped to fit).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Adds an ellipse path centred on (cx, cy) with semi-axes rx, ry.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Adds a star path: points tips, outer and inner radius, rotation in degrees (positive
// turns anticlockwise on the picture, so a positive angle tilts the top point left).
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, double rotationDeg, int points = 5);

// Adds a bar with round ends from (x0, y0) to (x1, y1), w wide.
void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double w);
// Adds a closed polygon through n points given as x, y pairs; with hole set it is wound the
// other way, so it cuts out of shapes it overlaps (cairo's default winding fill rule).
void polygon(cairo_t* cr, const double* xy, int n, bool hole = false);
// Adds the outline of a bold rounded-sans text, centred on cx with its baseline at y.
// size is the em size in pixels; returns the text's advance width.
double textPath(cairo_t* cr, const char* text, double cx, double y, double size);

// Fills the current path with one colour; keeps the path.
void fill(cairo_t* cr, Rgba c);
// Fills the current path with a vertical gradient from y0 (colour c0) to y1 (colour c1).
void fillVertical(cairo_t* cr, double y0, Rgba c0, double y1, Rgba c1);
// Fills the current path with a radial gradient: c0 at (cx, cy), c1 at radius r and beyond.
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgba c0, Rgba c1);
// Strokes the current path with round joins and caps in the outline ink, then clears it.
void outline(cairo_t* cr, double width = 4.0, Rgba c = palette::ink);

// Soft blurred ellipse shadow (radial fade to transparent at the rim).
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c = palette::shadow);
// Glossy highlight: a soft white ellipse that fades out, for the top of round shapes.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

// Where a button's icon goes: centre and the side of the square it may fill.
struct IconSlot {
  double cx = 0, cy = 0, size = 0;
};

// Round toy button (ink rim, darker base, gradient face, gloss) whose outer radius, rim
// included, is r; returns the slot for its icon.
IconSlot roundButton(cairo_t* cr, double cx, double cy, double r, Rgba face);
// Pill button like roundButton, filling the box with bottom-left (x, y), rim included.
IconSlot pillButton(cairo_t* cr, double x, double y, double w, double h, Rgba face);

// Paints an icon path: a soft drop shadow in `shade` 2 px below, then the icon in `fill`.
using IconPath = void (*)(cairo_t* cr, IconSlot slot);
void paintIcon(cairo_t* cr, IconSlot slot, IconPath path, Rgba fill, Rgba shade);

// Icon paths, each sized to fill its slot (centred, about slot.size across).
void iconGear(cairo_t* cr, IconSlot s);
void iconMusicNote(cairo_t* cr, IconSlot s);
void iconStrike(cairo_t* cr, IconSlot s);  // diagonal bar from top-left to bottom-right
void iconHeart(cairo_t* cr, IconSlot s);
void iconShare(cairo_t* cr, IconSlot s);  // three dots joined by two bars
void iconHouse(cairo_t* cr, IconSlot s);
void iconReplay(cairo_t* cr, IconSlot s);  // circular arrow, anticlockwise
void iconArrowRight(cairo_t* cr, IconSlot s);
void iconArrowLeft(cairo_t* cr, IconSlot s);
void iconPlay(cairo_t* cr, IconSlot s);  // play triangle, optically centred
void iconTick(cairo_t* cr, IconSlot s);
void iconCross(cairo_t* cr, IconSlot s);
void iconGrid(cairo_t* cr, IconSlot s);       // 2 x 2 rounded squares
void iconClockFace(cairo_t* cr, IconSlot s);  // ring with four ticks and two hands
void iconFish(cairo_t* cr, IconSlot s);       // side-view fish facing right, eye cut out

}  // namespace art
