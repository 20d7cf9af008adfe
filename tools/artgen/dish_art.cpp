// The turning toys: the theme-1 turntable, theme 2's two tiers and theme 3's tray of three
// small turntables, each in three colourings. The seats ride rings drawn by the game over
// these pictures; grooves are painted where the cups' feet travel, so the cups seem to run
// in them.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art.hpp"
#include "draw.hpp"

using namespace art;

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Deco { Dots, Slices, Stars };

// One colouring of a toy.
struct DishLook {
  Rgba plate;  // main playing surface
  Rgba inner;  // the middle disc
  Rgba rim;    // rolled rim round the plate
  Rgba wall;   // the cylinder wall below the plate
  Rgba bulbs;  // lights along the wall
  Rgba deco;   // pattern on the surface
  Deco pattern;
  Rgba upWall;  // wall of theme 2's raised tier
  Rgba tray;    // theme 3's tray
};

const DishLook kLooks[3] = {
    {hex(0x4d96ff), hex(0xa8d8ff), hex(0xffd93d), hex(0xf2545b), hex(0xfff2a8), palette::white, Deco::Dots,
     hex(0xff8a3d), hex(0xffd93d)},
    {hex(0xff7eb6), hex(0xffe27a), palette::white, hex(0x9b6bde), hex(0xffffff), hex(0xfff0f6), Deco::Slices,
     hex(0x4cc3d9), hex(0xc9b2f2)},
    {hex(0x6cc94f), hex(0x7fe0d6), hex(0xffa62b), hex(0x3e8ef7), hex(0xfff2a8), hex(0xffe14d), Deco::Stars,
     hex(0x2ec4b6), hex(0xffb347)},
};

// An upright cylinder-topped plate seen from above at an angle.
struct Plate {
  double cx, cy, a, b;  // top ellipse
  double wall;          // wall height below the top ellipse
};

// Adds the path of the band between the top ellipse's front half and the same half lowered by
// the wall height: the visible front of the cylinder.
void wallPath(cairo_t* cr, const Plate& p) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, p.cx, p.cy - p.wall);
  cairo_scale(cr, p.a, p.b);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, p.cx, p.cy);
  cairo_scale(cr, p.a, p.b);
  cairo_arc_negative(cr, 0, 0, 1, 2 * kPi, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

// The whole silhouette of a plate (top and wall).
void silhouettePath(cairo_t* cr, const Plate& p) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, p.cx, p.cy - p.wall);
  cairo_scale(cr, p.a, p.b);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, p.cx, p.cy);
  cairo_scale(cr, p.a, p.b);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

// Paints the wall of a plate: rounded shading, a trim line and a row of lights.
void paintWall(cairo_t* cr, const Plate& p, const DishLook& look, int bulbs) {
  cairo_new_path(cr);
  wallPath(cr, p);
  cairo_pattern_t* g = cairo_pattern_create_linear(p.cx - p.a, 0, p.cx + p.a, 0);
  Rgba dark = darker(look.wall, 0.35), mid = look.wall, light = lighter(look.wall, 0.2);
  cairo_pattern_add_color_stop_rgba(g, 0, dark.r, dark.g, dark.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.35, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.6, mid.r, mid.g, mid.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_clip(cr);
  // Soft vertical panels, like a carousel drum; they crowd together towards the sides.
  const int panels = 2 * bulbs;
  for (int i = 0; i < panels; i += 2) {
    double t0 = kPi + kPi * i / panels, t1 = kPi + kPi * (i + 1) / panels;
    cairo_new_sub_path(cr);
    cairo_line_to(cr, p.cx + p.a * std::cos(t0), p.cy + p.b * std::sin(t0) + 2);
    cairo_line_to(cr, p.cx + p.a * std::cos(t1), p.cy + p.b * std::sin(t1) + 2);
    cairo_line_to(cr, p.cx + p.a * std::cos(t1), p.cy - p.wall + p.b * std::sin(t1) - 2);
    cairo_line_to(cr, p.cx + p.a * std::cos(t0), p.cy - p.wall + p.b * std::sin(t0) - 2);
    cairo_close_path(cr);
  }
  setColour(cr, withAlpha(palette::white, 0.13));
  cairo_fill(cr);
  // A darker skirt at the bottom edge.
  cairo_save(cr);
  cairo_translate(cr, p.cx, p.cy - p.wall + p.wall * 0.18);
  cairo_scale(cr, p.a, p.b);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  outline(cr, p.wall * 0.3, withAlpha(darker(look.wall, 0.45), 0.5));
  // Lights: round bulbs on the wall's middle line, squeezed towards the sides like a drum.
  for (int i = 0; i < bulbs; ++i) {
    double t = kPi + kPi * (i + 0.5) / bulbs;
    double x = p.cx + p.a * std::cos(t);
    double y = p.cy - p.wall * 0.5 + p.b * std::sin(t);
    double squeeze = std::max(0.35, std::fabs(std::sin(t)));
    double r = std::min(7.0, p.wall * 0.2);
    softShadow(cr, x, y, r * 2.2 * squeeze, r * 1.8, withAlpha(look.bulbs, 0.45));
    cairo_new_path(cr);
    ellipse(cr, x, y, r * squeeze, r);
    fillRadial(cr, x - r * 0.3, y + r * 0.3, r * 1.2, palette::white, look.bulbs);
    outline(cr, 1.6, withAlpha(darker(look.wall, 0.5), 0.8));
  }
  cairo_restore(cr);
}

// Surface pattern, drawn in the plate's circle space (radius = p.a) and clipped by the caller.
void paintDeco(cairo_t* cr, const Plate& p, const DishLook& look, double rInner, double rOuter) {
  cairo_save(cr);
  cairo_translate(cr, p.cx, p.cy);
  cairo_scale(cr, 1, p.b / p.a);
  cairo_new_path(cr);
  switch (look.pattern) {
    case Deco::Dots:
      for (double r = rInner + 14; r < rOuter - 6; r += 30) {
        int n = static_cast<int>(2 * kPi * r / 34);
        for (int i = 0; i < n; ++i) {
          double t = 2 * kPi * (i + 0.5 * (static_cast<int>(r) % 2)) / n;
          cairo_new_sub_path(cr);
          cairo_arc(cr, r * std::cos(t), r * std::sin(t), 7.5, 0, 2 * kPi);
        }
      }
      setColour(cr, withAlpha(look.deco, 0.85));
      cairo_fill(cr);
      break;
    case Deco::Slices:
      for (int i = 0; i < 16; i += 2) {
        double t0 = 2 * kPi * i / 16, t1 = 2 * kPi * (i + 1) / 16;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, rOuter, t0, t1);
        cairo_arc_negative(cr, 0, 0, rInner, t1, t0);
        cairo_close_path(cr);
      }
      setColour(cr, withAlpha(look.deco, 0.75));
      cairo_fill(cr);
      break;
    case Deco::Stars:
      for (double r = rInner + 16; r < rOuter - 6; r += 34) {
        int n = static_cast<int>(2 * kPi * r / 44);
        for (int i = 0; i < n; ++i) {
          double t = 2 * kPi * (i + 0.5 * (static_cast<int>(r / 34) % 2)) / n;
          star(cr, r * std::cos(t), r * std::sin(t), 10, 4.5, t * 57.3);
        }
      }
      setColour(cr, withAlpha(look.deco, 0.9));
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}

// A groove where the cups' feet run: a soft dark band along an ellipse.
void groove(cairo_t* cr, double cx, double cy, double rx, double ry, double width) {
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx, ry);
  outline(cr, width, withAlpha(palette::ink, 0.22));
  ellipse(cr, cx, cy + width * 0.25, rx, ry);
  outline(cr, width * 0.3, withAlpha(palette::white, 0.25));
}

// A complete turntable: foot, wall with lights, plate with rim, pattern and middle disc.
// rInner is the middle disc's radius in circle space (0 for none).
void paintTurntable(cairo_t* cr, const Plate& p, const DishLook& look, double rInner, int bulbs,
                    const std::function<void()>& grooves) {
  // Ink rim around the whole silhouette first; the fills cover its inner half.
  cairo_new_path(cr);
  silhouettePath(cr, p);
  outline(cr, 7);
  paintWall(cr, p, look, bulbs);
  // Top surface.
  cairo_new_path(cr);
  ellipse(cr, p.cx, p.cy, p.a, p.b);
  fillVertical(cr, p.cy - p.b, darker(look.plate, 0.1), p.cy + p.b, lighter(look.plate, 0.15));
  cairo_save(cr);
  cairo_clip(cr);
  double rimW = p.a * 0.06;
  paintDeco(cr, p, look, rInner + 6, p.a - rimW);
  if (rInner > 0) {
    double k = p.b / p.a;
    cairo_new_path(cr);
    ellipse(cr, p.cx, p.cy, rInner, rInner * k);
    fillVertical(cr, p.cy - rInner * k, darker(look.inner, 0.08), p.cy + rInner * k, lighter(look.inner, 0.25));
    outline(cr, 3, withAlpha(darker(look.inner, 0.45), 0.8));
  }
  if (grooves) grooves();
  // Rolled rim: a light band with a shine, just inside the edge.
  cairo_new_path(cr);
  ellipse(cr, p.cx, p.cy, p.a - rimW / 2, p.b - rimW / 2 * p.b / p.a);
  outline(cr, rimW, look.rim);
  ellipse(cr, p.cx, p.cy, p.a - rimW, p.b - rimW * p.b / p.a);
  outline(cr, 2.5, withAlpha(darker(look.rim, 0.5), 0.7));
  cairo_new_path(cr);
  gloss(cr, p.cx - p.a * 0.35, p.cy + p.b * 0.7, p.a * 0.3, p.b * 0.12, 0.45);
  cairo_restore(cr);
  ellipse(cr, p.cx, p.cy, p.a, p.b);
  outline(cr, 3.5);
}

// A small foot under a turntable: a darker short cylinder.
void paintFoot(cairo_t* cr, double cx, double top, double bottom, double a, const DishLook& look) {
  Plate foot{cx, top, a, a * 0.25, top - bottom - a * 0.25};
  cairo_new_path(cr);
  silhouettePath(cr, foot);
  outline(cr, 7);
  silhouettePath(cr, foot);
  fillVertical(cr, bottom, darker(look.wall, 0.55), top, darker(look.wall, 0.3));
  cairo_new_path(cr);
}

// A raised hub for a centre seat.
void hub(cairo_t* cr, double cx, double cy, double a, double b, double h, const DishLook& look) {
  Plate p{cx, cy + h, a, b, h};
  cairo_new_path(cr);
  silhouettePath(cr, p);
  outline(cr, 5);
  silhouettePath(cr, p);
  fill(cr, darker(look.rim, 0.25));
  cairo_new_path(cr);
  ellipse(cr, cx, cy + h, a, b);
  fillVertical(cr, cy + h - b, look.rim, cy + h + b, lighter(look.rim, 0.4));
  outline(cr, 2.5);
}

void paintDish1(cairo_t* cr, const DishLook& look) {
  Plate p{295, 311, 290, 200, 64};
  paintFoot(cr, 295, 110, 14, 120, look);
  paintTurntable(cr, p, look, 165, 13, [&] {
    // Outer ring of seats: ring ellipse lowered to where the cups stand.
    groove(cr, 295, 283, 238, 161, 20);
    groove(cr, 296, 281, 116, 80, 16);
  });
  hub(cr, 298, 266, 42, 24, 9, look);
}

void paintDish2Down(cairo_t* cr, const DishLook& look) {
  Plate p{316, 304, 300, 200, 60};
  paintFoot(cr, 316, 110, 10, 125, look);
  paintTurntable(cr, p, look, 0, 13, [&] { groove(cr, 316, 266, 239, 155, 22); });
}

void paintDish2Up(cairo_t* cr, const DishLook& look) {
  // The raised platform: the inner ring rides on its top, the outer seats pass behind it.
  Plate p{222, 235, 200, 100, 124};
  DishLook up = look;
  up.plate = look.inner;
  up.inner = look.rim;
  up.wall = look.upWall;
  paintTurntable(cr, p, up, 52, 11, [&] { groove(cr, 222, 213, 103, 73, 14); });
  hub(cr, 224, 206, 34, 18, 7, look);
}

// Convex hull (anticlockwise) of a point list, by the monotone chain.
std::vector<std::array<double, 2>> convexHull(std::vector<std::array<double, 2>> pts) {
  std::sort(pts.begin(), pts.end());
  std::vector<std::array<double, 2>> hull(2 * pts.size());
  auto cross = [](const auto& o, const auto& a, const auto& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  };
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

void paintDish3(cairo_t* cr, const DishLook& look) {
  // The tray: one rounded three-cornered board under the three turntables, with a low wall.
  const double centres[3][2] = {{146, 229}, {495, 228}, {321, 430}};
  std::vector<std::array<double, 2>> pts;
  for (const auto& c : centres)
    for (int i = 0; i < 90; ++i) {
      double t = 2 * kPi * i / 90;
      pts.push_back({c[0] + 141 * std::cos(t), c[1] + 104 * std::sin(t)});
    }
  const auto hull = convexHull(pts);
  auto tray = [&](double dy) {
    cairo_new_sub_path(cr);
    for (const auto& p : hull) cairo_line_to(cr, p[0], p[1] + dy);
    cairo_close_path(cr);
  };
  const double lift = 34;
  cairo_new_path(cr);
  tray(-lift);
  tray(0);
  outline(cr, 7);
  tray(-lift);
  fillVertical(cr, 90, darker(look.wall, 0.35), 200, darker(look.wall, 0.1));
  cairo_new_path(cr);
  tray(0);
  fillVertical(cr, 124, darker(look.tray, 0.08), 536, lighter(look.tray, 0.35));
  cairo_new_path(cr);
  // A dashed white trim just inside the tray's edge.
  cairo_save(cr);
  cairo_translate(cr, 321, 300);
  cairo_scale(cr, 0.965, 0.955);
  cairo_translate(cr, -321, -300);
  tray(0);
  cairo_restore(cr);
  const double dash[] = {10, 9};
  cairo_set_dash(cr, dash, 2, 0);
  outline(cr, 3.5, withAlpha(palette::white, 0.8));
  cairo_set_dash(cr, nullptr, 0, 0);
  // Lights along the tray's front wall.
  Plate frontL{146, 229, 141, 104, lift}, frontR{495, 228, 141, 104, lift};
  for (const Plate* f : {&frontL, &frontR})
    for (int i = 0; i < 6; ++i) {
      double t = kPi * 1.15 + kPi * 0.7 * (i + 0.5) / 6;
      double x = f->cx + f->a * std::cos(t), y = f->cy - lift * 0.5 + f->b * std::sin(t);
      cairo_new_path(cr);
      ellipse(cr, x, y, 5 * std::max(0.4, std::fabs(std::sin(t))), 5);
      fillRadial(cr, x - 1.5, y + 1.5, 6, palette::white, look.bulbs);
      outline(cr, 1.5, withAlpha(darker(look.wall, 0.5), 0.8));
    }
  // An emblem in the middle of the tray, between the three turntables.
  cairo_new_path(cr);
  star(cr, 321, 300, 34, 16, 0);
  outline(cr, 8);
  star(cr, 321, 300, 34, 16, 0);
  fillVertical(cr, 266, darker(look.wall, 0.05), 334, lighter(look.wall, 0.3));
  cairo_new_path(cr);
  const double rings[3][4] = {{146, 229 - 26, 103, 60}, {495, 228 - 26, 100, 60}, {321, 430 - 26, 103, 60}};
  for (int i = 0; i < 3; ++i) {
    Plate p{centres[i][0], centres[i][1], 134, 94, 22};
    paintTurntable(cr, p, look, 50, 7, [&, i] { groove(cr, rings[i][0], rings[i][1], rings[i][2], rings[i][3], 14); });
  }
}

// Registers the three colourings of one toy.
void registerFamily(const std::string& stem, void (*paint)(cairo_t*, const DishLook&)) {
  for (int v = 1; v <= 3; ++v) {
    const DishLook* look = &kLooks[v - 1];
    Registrar(stem + std::to_string(v) + ".png", [paint, look](cairo_t* cr) { paint(cr, *look); });
  }
}

const bool kDishesRegistered = [] {
  registerFamily("Dish1_", paintDish1);
  registerFamily("Dish2_Down_", paintDish2Down);
  registerFamily("Dish2_Up_", paintDish2Up);
  registerFamily("Dish3_", paintDish3);
  return true;
}();

}  // namespace
