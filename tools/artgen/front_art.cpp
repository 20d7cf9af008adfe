// Front-end pictures: the loading screen and its title words, the main-menu buttons, the
// choice screen with its cards, and the time and hand popups.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"

namespace {

using art::Rgba;
namespace pal = art::palette;

constexpr double kPi = 3.14159265358979323846;

double rad(double deg) { return deg * kPi / 180.0; }

Rgba hex(std::uint32_t rgb, double a = 1.0) { return art::hex(rgb, a); }

// Fixed-seed generator, so scattered details land in the same place on every run.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

void circle(cairo_t* cr, double cx, double cy, double r) { art::ellipse(cr, cx, cy, r, r); }

// Strokes the current path in `c`, keeping it (outline() clears the path).
void strokeKeep(cairo_t* cr, double width, Rgba c) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  art::setColour(cr, c);
  cairo_stroke_preserve(cr);
}

// Lettering.

void selectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// One letter of a title word, in the word's own layout units.
struct Glyph {
  std::string text;
  double x = 0, y = 0;  // start of the baseline
  double tiltDeg = 0;   // positive tilts the letter anticlockwise about its centre
  Rgba colour;
};

// How a title word is drawn: chunky letters with a white rim, an ink edge and a shadow.
struct Lettering {
  double size = 100;          // font size in layout units
  double condense = 1.0;      // horizontal squeeze of every letter
  double ink = 3.5;           // dark outer edge, canvas px
  double rim = 6.0;           // white band between the edge and the letter, canvas px
  double drop = 5.0;          // shadow offset below the word, canvas px
  double gloss = 0.45;        // strength of the highlight on each letter's top
  bool whiteLetters = false;  // plain white letters (on buttons) instead of colour gradients
};

void glyphPath(cairo_t* cr, const Glyph& g, const Lettering& s) {
  cairo_save(cr);
  selectFont(cr, s.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, g.text.c_str(), &e);
  const double cx = g.x + (e.x_bearing + e.width / 2) * s.condense;
  const double cy = g.y - (e.y_bearing + e.height / 2);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(g.tiltDeg));
  cairo_translate(cr, g.x - cx, g.y - cy);
  // Glyphs are laid out y-down; the canvas is y-up.
  cairo_scale(cr, s.condense, -1);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, g.text.c_str());
  cairo_restore(cr);
}

// Letters on one baseline from x = 0; bounce, tilt and colour repeat if shorter than the text.
std::vector<Glyph> lineOfLetters(cairo_t* cr, const std::vector<std::string>& letters, const Lettering& s,
                                 double tracking, const std::vector<double>& bounce, const std::vector<double>& tilt,
                                 const std::vector<Rgba>& colours) {
  std::vector<Glyph> out;
  double x = 0;
  cairo_save(cr);
  selectFont(cr, s.size);
  for (size_t i = 0; i < letters.size(); ++i) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, letters[i].c_str(), &e);
    out.push_back({letters[i], x, bounce[i % bounce.size()], tilt[i % tilt.size()], colours[i % colours.size()]});
    x += e.x_advance * s.condense + tracking;
  }
  cairo_restore(cr);
  return out;
}

Box inkBox(cairo_t* cr, const std::vector<Glyph>& glyphs, const Lettering& s) {
  cairo_new_path(cr);
  for (const auto& g : glyphs) glyphPath(cr, g, s);
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

// Draws the word scaled to fit `target` (outline and shadow included), centred in it.
void paintWord(cairo_t* cr, const std::vector<Glyph>& glyphs, const Lettering& s, Box target) {
  const Box b = inkBox(cr, glyphs, s);
  const double pad = s.ink + s.rim + 1;
  const double k = std::min((target.w - 2 * pad) / b.w, (target.h - 2 * pad - s.drop) / b.h);
  const double tx = target.x + target.w / 2 - k * (b.x + b.w / 2);
  const double ty = target.y + s.drop / 2 + target.h / 2 - k * (b.y + b.h / 2);
  cairo_save(cr);
  cairo_translate(cr, tx, ty);
  cairo_scale(cr, k, k);
  auto allLetters = [&] {
    cairo_new_path(cr);
    for (const auto& g : glyphs) glyphPath(cr, g, s);
  };
  const double outer = 2 * (s.ink + s.rim) / k;

  // The shadow is drawn opaque into a group so overlapping letters do not darken it twice.
  cairo_push_group(cr);
  cairo_translate(cr, 0, -s.drop / k);
  allLetters();
  strokeKeep(cr, outer, pal::ink);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.3);

  allLetters();
  strokeKeep(cr, outer, pal::ink);
  cairo_new_path(cr);
  if (s.rim > 0) {
    allLetters();
    art::outline(cr, 2 * s.rim / k, pal::white);
  }
  for (const auto& g : glyphs) {
    cairo_new_path(cr);
    glyphPath(cr, g, s);
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    if (s.whiteLetters) {
      art::fillVertical(cr, y2, pal::white, y1, hex(0xf3ecf6));
    } else {
      art::fillVertical(cr, y2, art::lighter(g.colour, 0.22), y1, art::darker(g.colour, 0.16));
    }
    cairo_save(cr);
    cairo_clip(cr);
    const double w = x2 - x1, h = y2 - y1;
    art::gloss(cr, x1 + w * 0.42, y2 - h * 0.16, w * 0.5, h * 0.2, s.gloss);
    cairo_restore(cr);
    // A fine ink line round each letter keeps neighbours of similar colour apart.
    cairo_new_path(cr);
    glyphPath(cr, g, s);
    art::outline(cr, 2.2 / k, art::withAlpha(pal::ink, 0.85));
  }
  cairo_restore(cr);
}

// One plain line of text centred on cx, baseline at y (captions on boards).
void caption(cairo_t* cr, const std::string& text, double cx, double y, double size, Rgba c, double condense = 1.0) {
  cairo_save(cr);
  selectFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_translate(cr, cx - (e.x_bearing + e.width / 2) * condense, y);
  cairo_scale(cr, condense, -1);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
  art::fill(cr, c);
  cairo_new_path(cr);
}

// Scenery.

// A fluffy cloud about w wide, its flat base on y = cy - 0.16 w.
void cloud(cairo_t* cr, double cx, double cy, double w) {
  const double u = w / 100.0;
  struct Puff {
    double x, y, r;
  };
  const Puff puffs[] = {{-30, 2, 21}, {-2, 15, 29}, {29, 5, 21}, {47, -6, 12}, {-49, -6, 12}};
  auto shapes = [&](double grow) {
    cairo_new_path(cr);
    for (const auto& p : puffs) circle(cr, cx + p.x * u, cy + p.y * u, p.r * u + grow);
    art::roundedRect(cr, cx - 60 * u - grow, cy - 16 * u - grow, 120 * u + 2 * grow, 24 * u + 2 * grow, 12 * u + grow);
  };
  // Each part is filled separately; the union of opaque parts needs no path arithmetic.
  shapes(3.0);
  art::fill(cr, art::withAlpha(hex(0x9fd6f0), 0.7));
  cairo_new_path(cr);
  for (const auto& p : puffs) {
    cairo_new_path(cr);
    circle(cr, cx + p.x * u, cy + p.y * u, p.r * u);
    art::fillVertical(cr, cy + 44 * u, pal::white, cy - 16 * u, hex(0xdff1fb));
  }
  cairo_new_path(cr);
  art::roundedRect(cr, cx - 60 * u, cy - 16 * u, 120 * u, 24 * u, 12 * u);
  art::fillVertical(cr, cy + 44 * u, pal::white, cy - 16 * u, hex(0xdff1fb));
  cairo_new_path(cr);
}

void bubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0) {
  cairo_new_path(cr);
  circle(cr, cx, cy, r);
  art::fill(cr, art::withAlpha(pal::white, 0.16 * alpha));
  art::outline(cr, std::max(1.4, r * 0.16), art::withAlpha(pal::white, 0.8 * alpha));
  art::ellipse(cr, cx - r * 0.36, cy + r * 0.36, r * 0.26, r * 0.18);
  art::fill(cr, art::withAlpha(pal::white, 0.9 * alpha));
  cairo_new_path(cr);
}

// A swaying ribbon of sea grass rising h from its base, w wide at the root.
void seaGrass(cairo_t* cr, double x, double y, double h, double sway, double w, Rgba c) {
  constexpr int kSteps = 40;
  std::vector<double> cx(kSteps + 1), cy(kSteps + 1), half(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    cx[i] = x + sway * std::sin(t * kPi * 2.2) * std::pow(t, 0.6);
    cy[i] = y + h * t;
    half[i] = w / 2 * (1 - 0.75 * t);
  }
  cairo_new_path(cr);
  for (int i = 0; i <= kSteps; ++i) cairo_line_to(cr, cx[i] - half[i], cy[i]);
  cairo_arc(cr, cx[kSteps], cy[kSteps], half[kSteps], kPi, 0);
  for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, cx[i] + half[i], cy[i]);
  cairo_close_path(cr);
  art::fillVertical(cr, y + h, art::lighter(c, 0.25), y, art::darker(c, 0.2));
  art::outline(cr, 3, art::darker(c, 0.5));
  cairo_new_path(cr);
  for (int i = 2; i < kSteps - 2; ++i) cairo_line_to(cr, cx[i] - half[i] * 0.25, cy[i]);
  art::outline(cr, 2, art::withAlpha(art::lighter(c, 0.6), 0.7));
}

// A branching coral rising from (x, y), s the scale (1 = about 80 px tall).
void coral(cairo_t* cr, double x, double y, double s, Rgba c) {
  struct Branch {
    double x0, y0, x1, y1, w;
  };
  const Branch branches[] = {{0, 0, 0, 40, 15},   {0, 24, -26, 52, 11}, {-26, 52, -30, 76, 9}, {-26, 52, -44, 66, 8},
                             {0, 40, 10, 74, 10}, {0, 18, 28, 44, 11},  {28, 44, 42, 62, 8},   {28, 44, 24, 70, 8}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& b : branches) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + b.x0 * s, y + b.y0 * s);
      cairo_line_to(cr, x + b.x1 * s, y + b.y1 * s);
      art::outline(cr, b.w * s + (pass == 0 ? 6 : 0), pass == 0 ? art::darker(c, 0.55) : c);
    }
  }
  for (const auto& b : branches) {
    circle(cr, x + b.x1 * s - b.w * s * 0.12, y + b.y1 * s + b.w * s * 0.1, b.w * s * 0.22);
    art::fill(cr, art::withAlpha(art::lighter(c, 0.6), 0.9));
    cairo_new_path(cr);
  }
}

// Side view of a friendly cartoon fish, len long, facing right (dir 1) or left (dir -1).
void sideFish(cairo_t* cr, double cx, double cy, double len, Rgba body, int dir, double tiltDeg = 0,
              bool stripes = false) {
  const double k = len / 110.0;
  const double line = 3.2 / k;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(tiltDeg));
  cairo_scale(cr, dir * k, k);
  auto bodyPath = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 2);
    cairo_curve_to(cr, 54, 30, 20, 38, -6, 32);
    cairo_curve_to(cr, -26, 27, -36, 12, -36, 0);
    cairo_curve_to(cr, -36, -12, -26, -27, -6, -32);
    cairo_curve_to(cr, 20, -38, 54, -26, 54, 2);
    cairo_close_path(cr);
  };
  const Rgba finColour = art::mix(body, pal::orange, 0.2);
  // Tail and top fin sit behind the body.
  cairo_new_path(cr);
  cairo_move_to(cr, -28, 4);
  cairo_curve_to(cr, -40, 16, -52, 28, -58, 26);
  cairo_curve_to(cr, -53, 10, -53, -10, -58, -26);
  cairo_curve_to(cr, -52, -28, -40, -16, -28, -4);
  cairo_close_path(cr);
  art::fillVertical(cr, 26, art::lighter(finColour, 0.2), -26, art::darker(finColour, 0.15));
  art::outline(cr, line);
  cairo_move_to(cr, -16, 28);
  cairo_curve_to(cr, -12, 48, 12, 50, 20, 32);
  cairo_close_path(cr);
  art::fill(cr, art::lighter(finColour, 0.1));
  art::outline(cr, line);
  bodyPath();
  art::fillVertical(cr, 34, art::lighter(body, 0.3), -34, art::darker(body, 0.1));
  cairo_save(cr);
  cairo_clip(cr);
  art::ellipse(cr, 12, -32, 46, 17);
  art::fill(cr, art::withAlpha(art::lighter(body, 0.65), 0.85));
  cairo_new_path(cr);
  if (stripes) {
    // Two white bands with soft ink edges, like a clownfish.
    for (double sx : {-18.0, 3.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, sx, 40);
      cairo_curve_to(cr, sx + 5, 14, sx + 5, -14, sx, -40);
      strokeKeep(cr, 13, art::withAlpha(pal::ink, 0.75));
      art::outline(cr, 9, pal::white);
    }
  }
  art::gloss(cr, 10, 22, 28, 8, 0.5);
  cairo_restore(cr);
  bodyPath();
  art::outline(cr, line);
  // Side fin.
  cairo_move_to(cr, 8, -4);
  cairo_curve_to(cr, -4, 4, -20, -2, -22, -12);
  cairo_curve_to(cr, -12, -18, 2, -16, 8, -4);
  cairo_close_path(cr);
  art::fill(cr, art::darker(finColour, 0.12));
  art::outline(cr, line * 0.8);
  // Eye, cheek and smile.
  circle(cr, 30, 9, 12);
  art::fill(cr, pal::white);
  art::outline(cr, line * 0.8);
  circle(cr, 33, 8, 7);
  art::fill(cr, pal::ink);
  cairo_new_path(cr);
  circle(cr, 35.5, 11, 2.8);
  art::fill(cr, pal::white);
  cairo_new_path(cr);
  art::ellipse(cr, 34, -10, 6, 4);
  art::fill(cr, art::withAlpha(pal::pink, 0.7));
  cairo_new_path(cr);
  cairo_move_to(cr, 43, -7);
  cairo_curve_to(cr, 46, -12, 51, -11, 53, -6);
  art::outline(cr, line * 0.85);
  cairo_restore(cr);
}

// Sandy sea floor up to about `top`, with a wavy crest.
void seaFloor(cairo_t* cr, double width, double top, std::uint32_t seed) {
  Scatter rnd(seed);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, top - 12);
  cairo_curve_to(cr, width * 0.2, top + 14, width * 0.35, top - 24, width * 0.55, top - 4);
  cairo_curve_to(cr, width * 0.72, top + 12, width * 0.86, top - 18, width, top + 2);
  cairo_line_to(cr, width, 0);
  cairo_close_path(cr);
  art::fillVertical(cr, top + 10, hex(0xffe2a3), 0, hex(0xf0b867));
  strokeKeep(cr, 4, hex(0xffefc8));
  cairo_new_path(cr);
  for (int i = 0; i < 18; ++i) {
    const double x = rnd.range(10, width - 10), y = rnd.range(8, top - 30);
    const double r = rnd.range(4, 9);
    art::ellipse(cr, x, y, r * 1.3, r);
    art::fill(cr, art::mix(hex(0xe0a45a), hex(0xc98c4a), rnd.next()));
    cairo_new_path(cr);
  }
}

// A five-armed starfish with dots.
void starfish(cairo_t* cr, double cx, double cy, double r, double tilt, Rgba c) {
  cairo_new_path(cr);
  art::star(cr, cx, cy, r, r * 0.48, tilt);
  strokeKeep(cr, r * 0.28 + 6, pal::ink);
  strokeKeep(cr, r * 0.28, c);
  art::fill(cr, c);
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = rad(90 + tilt + i * 72);
    circle(cr, cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.08);
    art::fill(cr, art::lighter(c, 0.6));
    cairo_new_path(cr);
  }
}

// Toy parts (cards).

// Paints another registered picture of the game centred on (cx, cy), scaled by `scale`, so the
// cards show the very toys of the play scenes. A missing picture is reported and skipped.
void drawPicture(cairo_t* cr, const std::string& name, double cx, double cy, double scale) {
  const art::Picture* found = nullptr;
  for (const auto& pic : art::registry())
    if (pic.name == name) found = &pic;
  if (found == nullptr) {
    std::fprintf(stderr, "artgen: the cards need %s, which is not registered\n", name.c_str());
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -found->width / 2.0, -found->height / 2.0);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, found->width, found->height);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Its own group, so whatever operators the painter uses stay inside its canvas.
  cairo_push_group(cr);
  found->paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

// One cup on a turning dish with its fish, as the play scene builds it. Offsets are from the
// cup's centre to the fish's and the eye's centre, in cup pixels.
struct SeatLook {
  const char* cup;
  double cupScale;
  double fishDx, fishDy, eyeDx, eyeDy, fishScale;
};

struct SeatAt {
  double x, y;
  int design;  // fish design 1..8
};

// Draws the seats back to front; every third fish has its mouth open, as on a turning toy.
void drawSeats(cairo_t* cr, std::vector<SeatAt> seats, const SeatLook& look) {
  std::stable_sort(seats.begin(), seats.end(), [](const SeatAt& a, const SeatAt& b) { return a.y > b.y; });
  int n = 0;
  for (const auto& s : seats) {
    const bool open = (n++ % 3 == 1);
    const std::string k = std::to_string(s.design);
    const double c = look.cupScale;
    drawPicture(cr, look.cup, s.x, s.y, c);
    drawPicture(cr, k + (open ? "Toy_Fish.png" : "Toy_Fish2.png"), s.x + c * look.fishDx, s.y + c * look.fishDy,
                c * look.fishScale);
    drawPicture(cr, k + (open ? "Toy_Fish_eye.png" : "Toy_Fish2eye.png"), s.x + c * look.eyeDx, s.y + c * look.eyeDy,
                c * look.fishScale);
  }
}

// Boards and buttons.

// A popup board: soft shadow, ink edge, a coloured frame and a cream panel.
void board(cairo_t* cr, Box b, Rgba frame, double radius = 40) {
  art::softShadow(cr, b.x + b.w / 2, b.y + b.h * 0.45 - 8, b.w * 0.56, b.h * 0.56, art::withAlpha(pal::shadow, 0.35));
  cairo_new_path(cr);
  art::roundedRect(cr, b.x, b.y, b.w, b.h, radius);
  art::fillVertical(cr, b.y + b.h, art::lighter(frame, 0.2), b.y, art::darker(frame, 0.12));
  art::outline(cr, 5);
  const double f = 16;
  art::roundedRect(cr, b.x + f, b.y + f, b.w - 2 * f, b.h - 2 * f, radius - f * 0.6);
  art::fillVertical(cr, b.y + b.h, pal::cream, b.y, hex(0xfbe8c4));
  art::outline(cr, 3.5, art::darker(frame, 0.3));
  // Little studs on the frame, like screws on a wooden toy.
  for (double sx : {b.x + f / 2 + 4, b.x + b.w - f / 2 - 4}) {
    for (double sy : {b.y + f / 2 + 4, b.y + b.h - f / 2 - 4}) {
      circle(cr, sx, sy, 4);
      art::fill(cr, art::lighter(frame, 0.55));
      art::outline(cr, 1.5, art::darker(frame, 0.35));
    }
  }
}

// A ribbon banner centred on (cx, cy) with folded ends, for popup headings.
void banner(cairo_t* cr, double cx, double cy, double w, double h, Rgba c) {
  const double tail = h * 0.55;
  for (int side : {-1, 1}) {
    const double x0 = cx + side * (w / 2 - 12);
    const double x1 = cx + side * (w / 2 + tail);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy + h * 0.3);
    cairo_line_to(cr, x1, cy + h * 0.3);
    cairo_line_to(cr, x1 - side * tail * 0.45, cy - h * 0.1);
    cairo_line_to(cr, x1, cy - h * 0.5);
    cairo_line_to(cr, x0, cy - h * 0.5);
    cairo_close_path(cr);
    art::fill(cr, art::darker(c, 0.25));
    art::outline(cr, 3.5);
  }
  cairo_new_path(cr);
  art::roundedRect(cr, cx - w / 2, cy - h / 2 + 4, w, h - 4, 14);
  art::fillVertical(cr, cy + h / 2, art::lighter(c, 0.3), cy - h / 2, art::darker(c, 0.08));
  art::outline(cr, 4);
  art::gloss(cr, cx, cy + h * 0.28, w * 0.4, h * 0.14, 0.5);
}

// A clock face with a big numeral (or an infinity sign when `numeral` is empty).
void clockFace(cairo_t* cr, double cx, double cy, double r, const std::string& numeral, Rgba ringColour) {
  art::softShadow(cr, cx + 1, cy - 4, r * 1.05, r * 0.9);
  cairo_new_path(cr);
  circle(cr, cx, cy, r);
  art::fillVertical(cr, cy + r, art::lighter(ringColour, 0.2), cy - r, art::darker(ringColour, 0.1));
  art::outline(cr, 3.5);
  circle(cr, cx, cy, r * 0.76);
  art::fill(cr, pal::white);
  art::outline(cr, 2.5, art::darker(ringColour, 0.3));
  // Bells on top make it read as a clock and not a plate.
  for (int side : {-1, 1}) {
    const double a = rad(90 - side * 40);
    art::ellipse(cr, cx + r * 1.02 * std::cos(a), cy + r * 1.02 * std::sin(a), r * 0.24, r * 0.24);
    art::fill(cr, art::lighter(ringColour, 0.1));
    art::outline(cr, 3);
  }
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30);
    const double r0 = r * (i % 3 == 0 ? 0.6 : 0.66), r1 = r * 0.72;
    cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
    cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
  }
  art::outline(cr, 2, art::withAlpha(pal::ink, 0.5));
  if (numeral.empty()) {
    // Infinity: a figure eight lying down.
    const double a = r * 0.24;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + a * 0.9, cy + a * 1.2, cx + a * 2.1, cy + a * 0.9, cx + a * 2.1, cy);
    cairo_curve_to(cr, cx + a * 2.1, cy - a * 0.9, cx + a * 0.9, cy - a * 1.2, cx, cy);
    cairo_curve_to(cr, cx - a * 0.9, cy + a * 1.2, cx - a * 2.1, cy + a * 0.9, cx - a * 2.1, cy);
    cairo_curve_to(cr, cx - a * 2.1, cy - a * 0.9, cx - a * 0.9, cy - a * 1.2, cx, cy);
    art::outline(cr, r * 0.17, pal::ink);
  } else {
    caption(cr, numeral, cx, cy - r * 0.36, r * 1.05, pal::ink);
  }
}

// The child's hand with a little rod.

// Direction of the forearm in the fist's frame (degrees): down and back from the grip.
constexpr double kArmDeg = -125;

// A child's left hand, palm towards us, gripping a rod that runs along +y through the origin.
void fistOnRod(cairo_t* cr, double ink, bool withArm) {
  const Rgba skin = pal::peach;
  const Rgba skinShade = hex(0xf0b088);
  if (withArm) {
    const double dx = std::cos(rad(kArmDeg)), dy = std::sin(rad(kArmDeg));
    const double nx = -dy, ny = dx;
    const double wx = -14, wy = -18;
    auto quad = [&](double a0, double h0, double a1, double h1) {
      cairo_new_path(cr);
      cairo_move_to(cr, wx + dx * a0 + nx * h0, wy + dy * a0 + ny * h0);
      cairo_line_to(cr, wx + dx * a1 + nx * h1, wy + dy * a1 + ny * h1);
      cairo_line_to(cr, wx + dx * a1 - nx * h1, wy + dy * a1 - ny * h1);
      cairo_line_to(cr, wx + dx * a0 - nx * h0, wy + dy * a0 - ny * h0);
      cairo_close_path(cr);
    };
    quad(0, 25, 60, 27);
    art::fill(cr, skin);
    art::outline(cr, ink);
    // The sleeve, with a rolled cuff and stripes.
    quad(46, 33, 170, 36);
    art::fill(cr, pal::blue);
    art::outline(cr, ink);
    cairo_save(cr);
    quad(46, 33, 170, 36);
    cairo_clip(cr);
    for (double a : {74.0, 100.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, wx + dx * a + nx * 40, wy + dy * a + ny * 40);
      cairo_line_to(cr, wx + dx * a - nx * 40, wy + dy * a - ny * 40);
      art::outline(cr, 9, art::lighter(pal::blue, 0.55));
    }
    cairo_restore(cr);
    quad(42, 34, 56, 35);
    art::fill(cr, art::lighter(pal::blue, 0.3));
    art::outline(cr, ink);
  }
  // Palm.
  cairo_new_path(cr);
  art::roundedRect(cr, -36, -40, 64, 80, 28);
  art::fillVertical(cr, 40, art::lighter(skin, 0.2), -40, skinShade);
  art::outline(cr, ink);
  // Four chubby curled fingers wrap round the rod on the right.
  for (int i = 0; i < 4; ++i) {
    const double fy = -29 + i * 19;
    const double len = (i == 0) ? 34 : (i == 3 ? 38 : 41);
    cairo_new_path(cr);
    art::roundedRect(cr, -6, fy - 10, len, 20, 10);
    art::fillVertical(cr, fy + 10, art::lighter(skin, 0.3), fy - 10, skinShade);
    art::outline(cr, ink * 0.9);
    art::ellipse(cr, -6 + len - 8, fy + 1, 3.4, 4.4);  // fingernail
    art::fill(cr, art::lighter(pal::pink, 0.55));
    art::outline(cr, ink * 0.45, art::withAlpha(pal::ink, 0.55));
  }
  // Thumb over the top of the grip.
  cairo_new_path(cr);
  cairo_move_to(cr, -32, 20);
  cairo_curve_to(cr, -30, 44, -6, 54, 16, 48);
  cairo_curve_to(cr, 30, 44, 30, 30, 19, 28);
  cairo_curve_to(cr, 4, 30, -8, 24, -14, 12);
  cairo_close_path(cr);
  art::fillVertical(cr, 52, art::lighter(skin, 0.35), 12, skin);
  art::outline(cr, ink);
  art::gloss(cr, -6, 44, 12, 4, 0.6);
  art::gloss(cr, -18, 14, 10, 12, 0.3);
}

// The rod along +y from the butt knob (y -60) to the tip ring at y = len, fist on it.
void rodInFist(cairo_t* cr, double len, double ink, bool withArm) {
  cairo_new_path(cr);
  cairo_move_to(cr, -9, -58);
  cairo_line_to(cr, -3.5, len);
  cairo_line_to(cr, 3.5, len);
  cairo_line_to(cr, 9, -58);
  cairo_close_path(cr);
  art::fillVertical(cr, len, pal::yellow, -58, pal::orange);
  art::outline(cr, ink);
  for (double t : {0.45, 0.72}) {
    const double yy = len * t;
    const double half = 9 - 5.5 * (yy + 58) / (len + 58);
    cairo_rectangle(cr, -half, yy - 6, 2 * half, 12);
    art::fill(cr, pal::red);
    art::outline(cr, ink * 0.6);
  }
  circle(cr, 0, len + 2, 5.5);
  strokeKeep(cr, ink + 3, pal::ink);
  art::outline(cr, 3, pal::gold);
  circle(cr, 0, -60, 12);
  art::fillRadial(cr, -3, -56, 14, art::lighter(pal::red, 0.4), pal::red);
  art::outline(cr, ink);
  fistOnRod(cr, ink, withArm);
}

// A child's hand holding a little rod on a rounded tile, with a round letter badge. `mirror`
// flips the drawing (not the letter) for the right hand; the tile clips the arm.
void handWithRod(cairo_t* cr, double w, double h, bool mirror, const std::string& letter, Rgba tile) {
  const double inset = 4;
  auto tileShape = [&] {
    cairo_new_path(cr);
    art::roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 34);
  };
  art::softShadow(cr, w / 2, h * 0.45, w * 0.5, h * 0.5, art::withAlpha(pal::shadow, 0.25));
  tileShape();
  art::fillVertical(cr, h, art::lighter(tile, 0.72), 0, art::lighter(tile, 0.42));
  cairo_save(cr);
  cairo_clip(cr);
  // Soft rays behind the hand.
  for (int i = 0; i < 10; ++i) {
    const double a = rad(i * 36 + 10);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h * 0.45);
    cairo_arc(cr, w / 2, h * 0.45, h, a, a + rad(16));
    cairo_close_path(cr);
    art::fill(cr, art::withAlpha(pal::white, 0.25));
  }
  cairo_new_path(cr);
  if (mirror) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double tipX = w * 0.86, tipY = h * 0.9;
  const double gripX = w * 0.5, gripY = h * 0.36;
  const double scale = 1.15;
  const double angle = std::atan2(tipY - gripY, tipX - gripX);
  const double len = std::hypot(tipX - gripX, tipY - gripY) / scale;
  // Line and hook hang from the tip.
  const double hookY = h * 0.5;
  cairo_new_path(cr);
  cairo_move_to(cr, tipX, tipY);
  cairo_line_to(cr, tipX, hookY);
  art::outline(cr, 2.4, art::withAlpha(pal::ink, 0.85));
  cairo_new_path(cr);
  cairo_arc(cr, tipX, hookY - 3.5, 3.5, 0, 2 * kPi);
  art::outline(cr, 2.4, pal::goldDeep);
  cairo_move_to(cr, tipX, hookY - 7);
  cairo_line_to(cr, tipX, hookY - 20);
  cairo_arc_negative(cr, tipX - 7, hookY - 20, 7, 0, -kPi);
  cairo_line_to(cr, tipX - 14, hookY - 14);
  strokeKeep(cr, 6.5, pal::ink);
  art::outline(cr, 3.5, pal::gold);
  cairo_translate(cr, gripX, gripY);
  cairo_rotate(cr, angle - kPi / 2);
  cairo_scale(cr, scale, scale);
  rodInFist(cr, len, 3.4 / scale, true);
  cairo_restore(cr);
  tileShape();
  art::outline(cr, 4.5);
  art::roundedRect(cr, inset + 6, inset + 6, w - 2 * inset - 12, h - 2 * inset - 12, 28);
  art::outline(cr, 2.5, art::withAlpha(pal::white, 0.7));

  // The badge stays readable: it is drawn unmirrored in the free upper corner.
  const double bx = mirror ? w - 46 : 46;
  const double by = h - 48;
  art::IconSlot slot = art::roundButton(cr, bx, by, 36, art::darker(tile, 0.05));
  caption(cr, letter, slot.cx, slot.cy - 16, 46, art::withAlpha(pal::ink, 0.35));
  caption(cr, letter, slot.cx, slot.cy - 14, 46, pal::white);
}

}  // namespace

// Loading screen.

FC_PICTURE("Lodding.png") {
  constexpr double W = 640, H = 1136, kSea = 716;
  // Sky.
  cairo_rectangle(cr, 0, kSea - 30, W, H - kSea + 30);
  art::fillVertical(cr, H, pal::skyTop, kSea, pal::skyBottom);
  cairo_new_path(cr);
  // Sun glow and sun, upper right, clear of the title group.
  cairo_rectangle(cr, 0, kSea, W, H - kSea);
  art::fillRadial(cr, 530, 1020, 210, art::withAlpha(pal::yellow, 0.55), art::withAlpha(pal::yellow, 0));
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30 + 8);
    cairo_move_to(cr, 530 + 70 * std::cos(a), 1020 + 70 * std::sin(a));
    cairo_line_to(cr, 530 + 92 * std::cos(a), 1020 + 92 * std::sin(a));
  }
  art::outline(cr, 9, art::withAlpha(pal::gold, 0.8));
  circle(cr, 530, 1020, 56);
  art::fillRadial(cr, 515, 1035, 64, art::lighter(pal::yellow, 0.5), pal::gold);
  art::outline(cr, 4, pal::goldDeep);
  cloud(cr, 150, 1040, 220);
  cloud(cr, 420, 900, 150);
  cloud(cr, 70, 860, 110);
  cloud(cr, 620, 800, 120);
  // Far islands on the horizon.
  cairo_new_path(cr);
  cairo_move_to(cr, -10, kSea);
  cairo_curve_to(cr, 20, kSea + 46, 90, kSea + 60, 150, kSea + 30);
  cairo_curve_to(cr, 180, kSea + 16, 200, kSea + 8, 230, kSea);
  cairo_close_path(cr);
  art::fill(cr, hex(0x8fd6a8));
  art::outline(cr, 3, art::withAlpha(hex(0x5aa67a), 0.8));
  cairo_move_to(cr, 470, kSea);
  cairo_curve_to(cr, 520, kSea + 36, 600, kSea + 40, 650, kSea + 20);
  cairo_line_to(cr, 650, kSea);
  cairo_close_path(cr);
  art::fill(cr, hex(0xa4dfb8));
  art::outline(cr, 3, art::withAlpha(hex(0x5aa67a), 0.8));

  // Sea with a wavy surface.
  auto surface = [&](double y, double amp, double wave, double phase) {
    cairo_move_to(cr, -10, y);
    for (double x = -10; x <= W + 10; x += 4) cairo_line_to(cr, x, y + amp * std::sin((x + phase) * 2 * kPi / wave));
  };
  cairo_new_path(cr);
  surface(kSea, 5, 80, 0);
  cairo_line_to(cr, W + 10, -10);
  cairo_line_to(cr, -10, -10);
  cairo_close_path(cr);
  art::fillVertical(cr, kSea, hex(0x5cc8ef), 0, hex(0x1466b0));
  cairo_new_path(cr);
  surface(kSea, 5, 80, 0);
  strokeKeep(cr, 7, art::withAlpha(pal::white, 0.9));
  cairo_new_path(cr);
  surface(kSea - 9, 4, 80, 40);
  art::outline(cr, 4, art::withAlpha(pal::white, 0.35));

  // Light falling through the water.
  for (const double x0 : {90.0, 250.0, 420.0, 560.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - 22, kSea);
    cairo_line_to(cr, x0 + 22, kSea);
    cairo_line_to(cr, x0 + 70 - 100, 120);
    cairo_line_to(cr, x0 - 60 - 100, 120);
    cairo_close_path(cr);
    art::fillVertical(cr, kSea, art::withAlpha(pal::white, 0.16), 140, art::withAlpha(pal::white, 0));
    cairo_new_path(cr);
  }
  // Soft ripple marks.
  Scatter rnd(7);
  for (int i = 0; i < 16; ++i) {
    const double x = rnd.range(20, W - 60), y = rnd.range(180, kSea - 40);
    const double len = rnd.range(26, 50);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y + 6, x + len * 0.6, y - 6, x + len, y);
    art::outline(cr, 3, art::withAlpha(pal::white, 0.22));
  }

  seaFloor(cr, W, 130, 11);
  seaGrass(cr, 28, 60, 300, 18, 33, pal::green);
  seaGrass(cr, 62, 70, 220, 14, 28, pal::lime);
  seaGrass(cr, 96, 90, 150, 12, 24, pal::teal);
  seaGrass(cr, 600, 60, 320, 16, 33, pal::green);
  seaGrass(cr, 568, 80, 230, 14, 28, pal::teal);
  seaGrass(cr, 530, 100, 140, 10, 24, pal::lime);
  coral(cr, 452, 84, 1.3, pal::coral);
  coral(cr, 120, 96, 0.8, pal::pink);
  starfish(cr, 190, 52, 30, 12, pal::orange);
  starfish(cr, 360, 34, 22, -10, pal::pink);

  sideFish(cr, 70, 420, 72, pal::coral, 1, 6, true);
  sideFish(cr, 580, 330, 64, pal::yellow, -1, -4);
  sideFish(cr, 170, 215, 56, pal::violet, 1, -8);
  sideFish(cr, 480, 205, 60, pal::lime, -1, 8, true);

  // Bubbles rising from the grass.
  for (int i = 0; i < 14; ++i) {
    const double x = (i % 2 == 0) ? rnd.range(20, 100) : rnd.range(540, 625);
    bubble(cr, x, rnd.range(300, 690), rnd.range(5, 13));
  }
  for (int i = 0; i < 6; ++i) bubble(cr, rnd.range(120, 520), rnd.range(150, 290), rnd.range(4, 9));
}

FC_PICTURE("Splash_Title_Stick.png") {
  // The pole bows gently from the handle up to the tip ring at (220.5, 182), where the line
  // hangs; it tapers from 18 px at the handle to 9 px at the ring.
  const double tipX = 220.5, tipY = 182;
  const double px[4] = {66, 116, 172, tipX - 4.5};
  const double py[4] = {56, 108, 150, tipY - 4.5};
  constexpr int kSteps = 48;
  std::vector<double> lx, ly, rx, ry;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, u = 1 - t;
    const double x = u * u * u * px[0] + 3 * u * u * t * px[1] + 3 * u * t * t * px[2] + t * t * t * px[3];
    const double y = u * u * u * py[0] + 3 * u * u * t * py[1] + 3 * u * t * t * py[2] + t * t * t * py[3];
    const double dx = 3 * u * u * (px[1] - px[0]) + 6 * u * t * (px[2] - px[1]) + 3 * t * t * (px[3] - px[2]);
    const double dy = 3 * u * u * (py[1] - py[0]) + 6 * u * t * (py[2] - py[1]) + 3 * t * t * (py[3] - py[2]);
    const double n = std::hypot(dx, dy), half = (18 - 9 * t) / 2;
    lx.push_back(x - dy / n * half);
    ly.push_back(y + dx / n * half);
    rx.push_back(x + dy / n * half);
    ry.push_back(y - dx / n * half);
  }
  auto pole = [&] {
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) cairo_line_to(cr, lx[i], ly[i]);
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, rx[i], ry[i]);
    cairo_close_path(cr);
  };
  pole();
  strokeKeep(cr, 7, pal::ink);
  art::fill(cr, pal::yellow);
  cairo_save(cr);
  cairo_clip(cr);
  // Red bands painted round the pole, and a light stripe along its upper side.
  for (int band : {14, 30, 42}) {
    cairo_new_path(cr);
    cairo_move_to(cr, lx[band] + (lx[band] - rx[band]), ly[band] + (ly[band] - ry[band]));
    cairo_line_to(cr, rx[band] - (lx[band] - rx[band]), ry[band] - (ly[band] - ry[band]));
    art::outline(cr, 10, pal::red);
  }
  cairo_new_path(cr);
  for (int i = 0; i <= kSteps; ++i) cairo_line_to(cr, lx[i] * 0.7 + rx[i] * 0.3, ly[i] * 0.7 + ry[i] * 0.3);
  art::outline(cr, 2.5, art::withAlpha(pal::white, 0.7));
  cairo_restore(cr);
  pole();
  art::outline(cr, 2.5);
  // Tip ring.
  circle(cr, tipX, tipY, 5.5);
  strokeKeep(cr, 7, pal::ink);
  art::outline(cr, 3, pal::gold);
  // Handle: a chunky red grip with ridges, a reel on its side and a knob at the end.
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 18);
  cairo_line_to(cr, 70, 60);
  strokeKeep(cr, 30, pal::ink);
  art::outline(cr, 23, pal::red);
  for (int i = 1; i < 5; ++i) {
    const double t = i / 5.0;
    const double x = 18 + 52 * t, y = 18 + 42 * t;
    cairo_move_to(cr, x - 7, y + 9);
    cairo_line_to(cr, x + 7, y - 9);
  }
  art::outline(cr, 2.5, art::darker(pal::red, 0.35));
  cairo_move_to(cr, 22, 26);
  cairo_line_to(cr, 62, 58);
  art::outline(cr, 3.5, art::withAlpha(pal::white, 0.45));
  circle(cr, 14, 14, 12);
  art::fillRadial(cr, 10, 18, 14, art::lighter(pal::gold, 0.4), pal::goldDeep);
  art::outline(cr, 3.5);
  circle(cr, 76, 40, 17);
  art::fillRadial(cr, 72, 46, 18, art::lighter(pal::blue, 0.45), pal::blue);
  art::outline(cr, 3.5);
  circle(cr, 76, 40, 6);
  art::fill(cr, pal::white);
  art::outline(cr, 2.5);
  cairo_move_to(cr, 76, 40);
  cairo_line_to(cr, 92, 30);
  art::outline(cr, 4);
  circle(cr, 93, 29, 4.5);
  art::fill(cr, pal::yellow);
  art::outline(cr, 2.5);
}

FC_PICTURE("Splash_Title_Fishing.png") {
  const Lettering style{.size = 100, .condense = 1.05, .ink = 5, .rim = 7, .drop = 6};
  const std::vector<Rgba> colours = {pal::orange, pal::yellow, pal::lime, pal::teal};
  auto glyphs = lineOfLetters(cr, {"F", "i", "s", "h"}, style, 2, {2, 8, 0, 6}, {5, -4, 4, -5}, colours);
  paintWord(cr, glyphs, style, {0, 0, 480, 150});
}

FC_PICTURE("Splash_Title_Toy.png") {
  // "Carousel" rides on a gentle arch, each letter tilted along it like a seat on the ride.
  const Lettering style{.size = 100, .condense = 0.9, .ink = 3.5, .rim = 5, .drop = 5};
  auto glyphs =
      lineOfLetters(cr, {"C", "a", "r", "o", "u", "s", "e", "l"}, style, -4, {0}, {0},
                    {pal::red, pal::pink, pal::violet, pal::blue, pal::teal, pal::green, pal::orange, pal::red});
  const double width = glyphs.back().x + 30;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const double t = (glyphs[i].x + 20) / width * 2 - 1;  // -1 .. 1 across the word
    glyphs[i].y = 24 * (1 - t * t) + ((i % 2 == 0) ? 3 : -3);
    glyphs[i].tiltDeg = -7 * t;
  }
  paintWord(cr, glyphs, style, {0, 0, 300, 140});
}

FC_PICTURE("Splash_Title_Game.png") {
  // A row of rolling waves with a parade of little fish riding them.
  constexpr int kBumps = 8;
  constexpr double x0 = 22, x1 = 378, base = 6, crest = 30;
  const double r = (x1 - x0) / kBumps / 2;
  auto waves = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base + 10);
    for (int i = 0; i < kBumps; ++i) cairo_arc_negative(cr, x0 + r * (2 * i + 1), crest, r, kPi, 0);
    cairo_arc_negative(cr, x1 - 10, base + 10, 10, 0, -kPi / 2);
    cairo_arc_negative(cr, x0 + 10, base + 10, 10, -kPi / 2, -kPi);
    cairo_close_path(cr);
  };
  waves();
  strokeKeep(cr, 8, pal::ink);
  art::fillVertical(cr, crest + r, art::lighter(pal::water, 0.2), base, pal::waterDeep);
  cairo_new_path(cr);
  for (int i = 0; i < kBumps; ++i) {
    // A white curl of foam on each crest.
    cairo_new_path(cr);
    cairo_arc_negative(cr, x0 + r * (2 * i + 1) + 2, crest + 1, r * 0.58, rad(170), rad(50));
    art::outline(cr, 4, art::withAlpha(pal::white, 0.9));
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 8, base + 9);
  cairo_line_to(cr, x1 - 8, base + 9);
  art::outline(cr, 3, art::withAlpha(art::darker(pal::waterDeep, 0.2), 0.5));
  const Rgba colours[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::violet};
  for (int i = 0; i < 5; ++i) {
    const double x = 62 + i * 69;
    const double y = (i % 2 == 0) ? 70 : 78;
    sideFish(cr, x, y, 58, colours[i], 1, (i % 2 == 0) ? 10 : -6, i % 2 == 1);
  }
  bubble(cr, 18, 78, 6);
  bubble(cr, 384, 86, 7);
  bubble(cr, 392, 64, 4);
}

FC_PICTURE("Splash_Dori.png") {
  // The string, with a float on it and a little fish hooked at the end.
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 300);
  cairo_line_to(cr, 30, 58);
  strokeKeep(cr, 4, art::withAlpha(pal::white, 0.7));
  art::outline(cr, 2.4, pal::ink);
  // Float.
  const double fy = 190;
  circle(cr, 30, fy, 13);
  art::fill(cr, pal::white);
  art::outline(cr, 3);
  cairo_new_path(cr);
  cairo_arc(cr, 30, fy, 13, 0, kPi);
  cairo_close_path(cr);
  art::fill(cr, pal::red);
  art::outline(cr, 3);
  art::gloss(cr, 25, fy + 7, 5, 3, 0.8);
  cairo_new_path(cr);
  art::roundedRect(cr, 27.5, fy + 12, 5, 10, 2.5);
  art::fill(cr, pal::yellow);
  art::outline(cr, 2.5);
  // Fish hanging head up, mouth on the hook at y 56.
  cairo_save(cr);
  cairo_translate(cr, 30, 30);
  cairo_rotate(cr, rad(90));
  sideFish(cr, 0, 0, 56, pal::gold, 1);
  cairo_restore(cr);
  circle(cr, 30, 58, 3);
  art::outline(cr, 2.4, pal::goldDeep);
}

namespace {

// The more-games pill: a tile-grid icon and the word; both frames share it exactly.
void moreButton(cairo_t* cr) {
  const art::IconSlot slot = art::pillButton(cr, 2, 2, 236, 92, pal::violet);
  const double ix = slot.cx - 62, iy = slot.cy;
  circle(cr, ix, iy, 29);
  art::fill(cr, pal::white);
  art::outline(cr, 3, art::darker(pal::violet, 0.3));
  const Rgba tiles[] = {pal::red, pal::yellow, pal::green, pal::blue};
  for (int i = 0; i < 4; ++i) {
    art::roundedRect(cr, ix + (i % 2 == 0 ? -18 : 2), iy + (i < 2 ? 2 : -18), 16, 16, 4);
    art::fill(cr, tiles[i]);
    art::outline(cr, 2.2);
  }
  const Lettering style{.size = 100, .ink = 2.5, .rim = 0, .drop = 3, .gloss = 0.2, .whiteLetters = true};
  auto glyphs = lineOfLetters(cr, {"M", "o", "r", "e"}, style, 1, {0}, {0}, {pal::white});
  paintWord(cr, glyphs, style, {slot.cx - 28, slot.cy - 30, 120, 58});
}

}  // namespace

FC_PICTURE("Splash_BT_More.png") { moreButton(cr); }

FC_PICTURE("Splash_BT_More_1.png") {
  moreButton(cr);
  // The shine: two slanted streaks of light across the pill and two sparkles.
  cairo_save(cr);
  art::roundedRect(cr, 9, 10, 222, 78, 39);
  cairo_clip(cr);
  const double streaks[2][2] = {{118, 32}, {162, 10}};
  const double alpha[2] = {0.45, 0.35};
  for (int i = 0; i < 2; ++i) {
    const double x = streaks[i][0], w = streaks[i][1];
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w, 0);
    cairo_line_to(cr, x + w + 40, 96);
    cairo_line_to(cr, x + 40, 96);
    cairo_close_path(cr);
    art::fill(cr, art::withAlpha(pal::white, alpha[i]));
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  for (const auto& [x, y, r] : {std::array<double, 3>{206, 70, 11}, {36, 28, 7}}) {
    art::star(cr, x, y, r, r * 0.3, 0, 4);
    art::fill(cr, pal::white);
    cairo_new_path(cr);
  }
}

FC_PICTURE("Splash_BT_Play_BG.png") {
  // Sixteen rays, alternately yellow and orange, fading towards their rounded tips; the
  // picture spins, so every ray is the same shape and they are spaced evenly.
  constexpr double c = 120;
  constexpr int kRays = 16;
  cairo_new_path(cr);
  circle(cr, c, c, 84);
  art::fillRadial(cr, c, c, 84, art::withAlpha(pal::yellow, 0.9), art::withAlpha(pal::yellow, 0));
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPi * i / kRays;
    const double half = kPi / kRays * 0.5;
    const double r0 = 30, r1 = 104, tip = r1 * std::sin(half);
    cairo_new_path(cr);
    cairo_move_to(cr, c + r0 * std::cos(a - half * 0.5), c + r0 * std::sin(a - half * 0.5));
    cairo_line_to(cr, c + r1 * std::cos(a - half), c + r1 * std::sin(a - half));
    cairo_arc(cr, c + r1 * std::cos(half) * std::cos(a), c + r1 * std::cos(half) * std::sin(a), tip, a - kPi / 2,
              a + kPi / 2);
    cairo_line_to(cr, c + r0 * std::cos(a + half * 0.5), c + r0 * std::sin(a + half * 0.5));
    cairo_close_path(cr);
    const Rgba ray = (i % 2 == 0) ? pal::yellow : pal::orange;
    art::fillRadial(cr, c, c, r1 + tip, art::lighter(ray, 0.3), art::withAlpha(ray, 0.5));
    cairo_new_path(cr);
  }
  // A sparkle between each pair of rays.
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPi * (i + 0.5) / kRays;
    art::star(cr, c + 100 * std::cos(a), c + 100 * std::sin(a), 7, 2.2, (i + 0.5) * 360.0 / kRays - 90, 4);
    art::fill(cr, art::withAlpha(pal::white, 0.9));
    cairo_new_path(cr);
  }
}

FC_PICTURE("Splash_BT_Play.png") {
  art::IconSlot slot = art::roundButton(cr, 80, 80, 78, pal::green);
  slot.size *= 1.05;
  slot.cx += 3;
  art::paintIcon(cr, slot, art::iconPlay, pal::white, art::darker(pal::green, 0.35));
}

FC_PICTURE("Splash_LikeBT.png") {
  art::IconSlot slot = art::roundButton(cr, 45, 45, 44, pal::pink);
  art::paintIcon(cr, slot, art::iconHeart, pal::white, art::darker(pal::pink, 0.35));
}

// Choice screen.

FC_PICTURE("Level_BG.png") {
  constexpr double W = 640, H = 1136;
  cairo_rectangle(cr, 0, 0, W, H);
  art::fillVertical(cr, H, hex(0x9fe8f2), 0, hex(0x2f9fd8));
  cairo_new_path(cr);
  // Sunbeams fanning down from above, like the canopy of a merry-go-round.
  for (int i = 0; i < 18; ++i) {
    const double a0 = rad(-90 - 80 + i * (160.0 / 18));
    const double a1 = a0 + rad(160.0 / 36);
    cairo_new_path(cr);
    cairo_move_to(cr, 320, 1250);
    cairo_line_to(cr, 320 + 1600 * std::cos(a0), 1250 + 1600 * std::sin(a0));
    cairo_line_to(cr, 320 + 1600 * std::cos(a1), 1250 + 1600 * std::sin(a1));
    cairo_close_path(cr);
    art::fillVertical(cr, 1136, art::withAlpha(pal::white, 0.22), 200, art::withAlpha(pal::white, 0.02));
    cairo_new_path(cr);
  }
  // Scalloped bunting along the top edge.
  const Rgba flags[] = {pal::red, pal::yellow, pal::green, pal::blue, pal::violet, pal::orange};
  cairo_new_path(cr);
  cairo_move_to(cr, -10, H - 8);
  cairo_curve_to(cr, 200, H - 40, 440, H - 40, 650, H - 8);
  art::outline(cr, 3, art::withAlpha(pal::ink, 0.6));
  for (int i = 0; i < 11; ++i) {
    const double x = 30 + i * 58.0;
    const double t = x / W;
    const double y = H - 8 - 128 * t * (1 - t) * 0.75 - 1;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20, y);
    cairo_line_to(cr, x + 20, y);
    cairo_line_to(cr, x, y - 36);
    cairo_close_path(cr);
    art::fill(cr, flags[i % 6]);
    art::outline(cr, 3);
  }
  Scatter rnd(23);
  for (int i = 0; i < 30; ++i) {
    const double x = rnd.range(10, W - 10), y = rnd.range(130, 1060);
    bubble(cr, x, y, rnd.range(4, 14), 0.8);
  }
  seaFloor(cr, W, 120, 5);
  seaGrass(cr, 24, 40, 200, 14, 31, pal::green);
  seaGrass(cr, 56, 60, 130, 10, 26, pal::lime);
  seaGrass(cr, 612, 40, 210, 14, 31, pal::green);
  seaGrass(cr, 584, 60, 120, 10, 26, pal::teal);
  starfish(cr, 140, 50, 26, 8, pal::orange);
  starfish(cr, 480, 40, 22, -14, pal::pink);
  sideFish(cr, 70, 880, 64, pal::orange, 1, 6);
  sideFish(cr, 570, 905, 58, pal::pink, -1, -6, true);
}

FC_PICTURE("Choose_Title.png") {
  // A fish badge beside the word.
  circle(cr, 80, 75, 62);
  art::fillVertical(cr, 137, art::lighter(pal::yellow, 0.3), 13, pal::gold);
  art::outline(cr, 5);
  circle(cr, 80, 75, 52);
  art::outline(cr, 3, art::withAlpha(pal::white, 0.7));
  sideFish(cr, 82, 74, 86, pal::coral, 1, 8, true);
  const Lettering style{.size = 100, .ink = 4, .rim = 6, .drop = 5};
  auto glyphs =
      lineOfLetters(cr, {"C", "h", "o", "o", "s", "e", "!"}, style, 0, {0, 4, 0, 5, 0, 4, 2}, {3, -3, 3, -3, 3, -3, -8},
                    {pal::red, pal::orange, pal::yellow, pal::green, pal::teal, pal::blue, pal::violet});
  paintWord(cr, glyphs, style, {146, 0, 414, 150});
}

FC_PICTURE("Level_Sub_BG.png") {
  board(cr, {8, 8, 624, 664}, pal::wood, 44);
  // The strip for the arrows and the play button.
  cairo_new_path(cr);
  art::roundedRect(cr, 30, 24, 580, 100, 30);
  art::fill(cr, art::withAlpha(hex(0xe9c892), 0.7));
  art::outline(cr, 2.5, art::withAlpha(pal::woodDark, 0.5));
}

namespace {

// A choice card: theme-coloured backdrop, the toy, a big numeral, a plain bottom strip.
template <typename Toy>
void card(cairo_t* cr, Rgba theme, const std::string& numeral, Toy toy) {
  constexpr double W = 580, H = 520;
  cairo_new_path(cr);
  art::roundedRect(cr, 2.5, 2.5, W - 5, H - 5, 36);
  art::fillVertical(cr, H, art::lighter(theme, 0.6), 80, art::lighter(theme, 0.2));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Soft rays behind the toy.
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30);
    cairo_new_path(cr);
    cairo_move_to(cr, 300, 300);
    cairo_arc(cr, 300, 300, 500, a, a + rad(14));
    cairo_close_path(cr);
    art::fill(cr, art::withAlpha(pal::white, 0.18));
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, W, 80);
  art::fill(cr, art::lighter(theme, 0.05));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 80);
  cairo_line_to(cr, W, 80);
  art::outline(cr, 3, art::withAlpha(art::darker(theme, 0.3), 0.6));
  cairo_restore(cr);
  toy(cr);
  // Big numeral on a gold badge in the top-left corner.
  const art::IconSlot badge = art::roundButton(cr, 74, 446, 60, pal::gold);
  const Lettering style{.size = 100, .ink = 3.5, .rim = 0, .drop = 4, .gloss = 0.25, .whiteLetters = true};
  auto glyphs = lineOfLetters(cr, {numeral}, style, 0, {0}, {0}, {pal::white});
  paintWord(cr, glyphs, style, {badge.cx - 46, badge.cy - 40, 92, 80});
  cairo_new_path(cr);
  art::roundedRect(cr, 2.5, 2.5, W - 5, H - 5, 36);
  art::outline(cr, 5);
  art::roundedRect(cr, 10, 10, W - 20, H - 20, 30);
  art::outline(cr, 2.5, art::withAlpha(pal::white, 0.65));
}

}  // namespace

// The cards show each toy laid out as its play scene lays it out (design points), scaled
// down into the card above the plain strip.
namespace {

constexpr double kToyScale = 0.7;

// Maps a design point of a toy whose layout box is centred on (bx, by) into the card.
struct ToyFrame {
  double bx, by;
  double x(double px) const { return 316 + (px - bx) * kToyScale; }
  double y(double py) const { return 293 + (py - by) * kToyScale; }
};

void placeSeats(cairo_t* cr, const ToyFrame& f, const std::vector<SeatAt>& design, const SeatLook& look) {
  std::vector<SeatAt> seats;
  for (const auto& s : design) seats.push_back({f.x(s.x), f.y(s.y), s.design});
  SeatLook scaled = look;
  scaled.cupScale *= kToyScale;
  drawSeats(cr, seats, scaled);
}

}  // namespace

FC_PICTURE("Level_1.png") {
  card(cr, hex(0x3e8ef7), "1", [](cairo_t* c) {
    const ToyFrame f{320, 338};
    drawPicture(c, "Dish1_1.png", f.x(320), f.y(330), kToyScale);
    // Theme-1 seats at their starting ring points; fish i has design ((i - 1) mod 8) + 1.
    const double points[19][2] = {{341, 220}, {226, 230}, {130, 280}, {76, 358},  {100, 452}, {182, 508}, {285, 543},
                                  {409, 524}, {503, 470}, {553, 396}, {535, 310}, {455, 250}, {302, 300}, {201, 342},
                                  {220, 426}, {330, 459}, {433, 410}, {423, 332}, {318, 373}};
    std::vector<SeatAt> seats;
    for (int i = 0; i < 19; ++i) seats.push_back({points[i][0], points[i][1], i % 8 + 1});
    placeSeats(c, f, seats, {"Fishing_Dish1_1.png", 0.85, 0, 0, 0, 0, 1.0});
  });
}

FC_PICTURE("Level2.png") {
  card(cr, hex(0xff7a45), "2", [](cairo_t* c) {
    const ToyFrame f{318, 380};
    const SeatLook outer{"Fishing_Dish2_1.png", 1.0, 0, -7, 0, -11, 1.0};
    const SeatLook inner{"Fishing_Dish2_1_1_1.png", 1.0, 0, -13, -1, -15, 0.7};
    drawPicture(c, "Dish2_Down_1.png", f.x(315), f.y(360), kToyScale);
    // The three far outer seats ride under the raised platform.
    placeSeats(c, f, {{184, 544, 5}, {343, 569, 6}, {500, 520, 7}}, outer);
    drawPicture(c, "Dish2_Up_1.png", f.x(320), f.y(472), kToyScale * 0.95);
    placeSeats(c, f, {{363, 258, 1}, {192, 278, 2}, {90, 358, 3}, {82, 458, 4}, {560, 416, 8}, {510, 320, 5}}, outer);
    placeSeats(
        c, f, {{319, 464, 3}, {234, 498, 5}, {244, 569, 6}, {329, 603, 7}, {403, 568, 4}, {413, 500, 8}, {325, 533, 1}},
        inner);
  });
}

FC_PICTURE("Level3.png") {
  card(cr, hex(0x9b6bde), "3", [](cairo_t* c) {
    const ToyFrame f{325, 392};
    drawPicture(c, "Dish3_1.png", f.x(325), f.y(390), kToyScale);
    placeSeats(c, f,
               {{112.3, 284.5, 1},
                {48.4, 338.4, 2},
                {96.4, 394.3, 3},
                {190.2, 404.3, 4},
                {254.1, 352.4, 5},
                {212.2, 294.4, 6},
                {461.8, 284.5, 8},
                {399.9, 338.4, 1},
                {443.8, 394.3, 2},
                {537.6, 404.3, 3},
                {599.5, 352.4, 4},
                {557.6, 292.5, 5},
                {286.1, 488.1, 5},
                {224.2, 542.0, 6},
                {270.1, 598.0, 7},
                {361.9, 609.9, 8},
                {427.8, 556.0, 1},
                {385.9, 498.1, 2}},
               {"Fishing_Dish3_1.png", 1.0, 0, 2.5, -1, 2.5, 0.8});
  });
}

FC_PICTURE("BT_Play_Choose.png") {
  art::IconSlot slot = art::pillButton(cr, 2, 2, 166, 76, pal::green);
  slot.size *= 0.85;
  slot.cx += 2;
  art::paintIcon(cr, slot, art::iconPlay, pal::white, art::darker(pal::green, 0.35));
}

// Time popup.

FC_PICTURE("Alert_Time_Challenging_Alert.png") {
  board(cr, {20, 14, 540, 500}, pal::blue, 40);
  // The heading: a clock on a ribbon.
  banner(cr, 290, 517, 250, 62, pal::orange);
  // A red alarm clock with its hands, the same clock the rows below carry.
  clockFace(cr, 290, 514, 25, " ", pal::red);
  cairo_move_to(cr, 290, 528);
  cairo_line_to(cr, 290, 514);
  cairo_line_to(cr, 300, 508);
  art::outline(cr, 3.5, pal::ink);
  circle(cr, 290, 514, 2.8);
  art::fill(cr, pal::red);
  for (int side : {-1, 1}) {
    art::star(cr, 290 + side * 78, 519, 13, 6, side * 10);
    art::fill(cr, pal::yellow);
    art::outline(cr, 2.5);
  }
  // Four rows: a tinted strip the finger can find, a clock with the minutes, and the words.
  struct Row {
    double y;
    const char* numeral;
    const char* words;
    Rgba colour;
  };
  const Row rows[] = {{446, "2", "2 min", pal::green},
                      {369, "3", "3 min", pal::yellow},
                      {298.5, "5", "5 min", pal::orange},
                      {223.5, "", "no limit", pal::violet}};
  for (const auto& row : rows) {
    cairo_new_path(cr);
    art::roundedRect(cr, 130, row.y - 29, 330, 58, 29);
    art::fill(cr, art::withAlpha(art::lighter(row.colour, 0.55), 0.8));
    art::outline(cr, 2.5, art::withAlpha(art::darker(row.colour, 0.3), 0.6));
    clockFace(cr, 244, row.y, 25, row.numeral, row.colour);
    caption(cr, row.words, 360, row.y - 12, 36, pal::ink);
  }
}

FC_PICTURE("Alert_Time_Redio_BT1.png") {
  art::softShadow(cr, 26, 22, 23, 20);
  circle(cr, 26, 27, 20);
  art::fillVertical(cr, 47, pal::white, 7, hex(0xe8e0ee));
  art::outline(cr, 4.5);
  circle(cr, 26, 27, 14);
  art::outline(cr, 2.5, art::withAlpha(pal::ink, 0.25));
}

FC_PICTURE("Alert_Time_Redio_BT2.png") {
  art::softShadow(cr, 26, 22, 23, 20);
  circle(cr, 26, 27, 20);
  art::fillVertical(cr, 47, pal::white, 7, hex(0xe8e0ee));
  art::outline(cr, 4.5);
  circle(cr, 26, 27, 12.5);
  art::fillRadial(cr, 22, 31, 15, art::lighter(pal::green, 0.45), art::darker(pal::green, 0.1));
  art::outline(cr, 3);
  art::gloss(cr, 23, 32, 6, 3.5, 0.85);
}

FC_PICTURE("Alert_Time_BT_Dummy.png") {
  // Never seen (the game draws it at opacity 0); only its canvas size matters.
  cairo_rectangle(cr, 0, 0, 330, 64);
  art::fill(cr, pal::white);
  cairo_new_path(cr);
}

FC_PICTURE("Alert_Time_BT_Done.png") {
  art::IconSlot slot = art::pillButton(cr, 2, 2, 196, 76, pal::green);
  slot.size *= 0.9;
  art::paintIcon(cr, slot, art::iconTick, pal::white, art::darker(pal::green, 0.35));
}

FC_PICTURE("Alert_Time_BT_Cancel.png") {
  art::IconSlot slot = art::pillButton(cr, 2, 2, 196, 76, pal::red);
  slot.size *= 0.9;
  art::paintIcon(cr, slot, art::iconCross, pal::white, art::darker(pal::red, 0.35));
}

// Hand popup.

FC_PICTURE("Alert_Hand_popup.png") {
  board(cr, {8, 8, 528, 428}, pal::blue, 40);
  banner(cr, 272, 438, 260, 76, pal::orange);
  // Heading icon: a fist holding a rod, and a question mark.
  cairo_save(cr);
  cairo_translate(cr, 236, 438);
  cairo_rotate(cr, rad(-28));
  cairo_scale(cr, 0.44, 0.44);
  rodInFist(cr, 92, 3.2 / 0.44, false);
  cairo_restore(cr);
  caption(cr, "?", 304, 414, 60, art::withAlpha(pal::ink, 0.3));
  caption(cr, "?", 304, 417, 60, pal::white);
}

FC_PICTURE("Alert_Hand_left_hand.png") { handWithRod(cr, 200, 260, false, "L", pal::green); }

FC_PICTURE("Alert_Hand_Right_hand.png") { handWithRod(cr, 200, 260, true, "R", pal::violet); }
