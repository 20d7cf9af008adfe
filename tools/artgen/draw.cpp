/*
 * Builds paths on a y-up cairo canvas and paints them. Shape helpers append closed subpaths to the
 * context's current path; the fill functions colour that path and keep it, while outline strokes
 * and clears it, so the usual order is shape, fill, outline. Solid shapes run anticlockwise and
 * holes clockwise, so under cairo's default nonzero winding rule overlapping solids merge and a
 * hole cancels one layer. The two button builders return an IconSlot centred on the lifted face,
 * and paintIcon draws an icon path into such a slot, with the icons' measurements given as
 * fractions of the slot size.
 */
#include "draw.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

double deg(double d) { return d * kPi / 180.0; }

void addStop(cairo_pattern_t* p, double offset, Rgba c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

// Signed area of a polygon: positive when it runs anticlockwise in the y-up canvas.
double signedArea(const double* xy, int n) {
  // Shoelace sum over the n edges, where j wraps to 0 so the last point joins the first; xy holds
  // n x,y pairs.
  double a = 0;
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    a += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
  }
  return a / 2;
}

// Circle that cuts a hole out of the shapes drawn before it.
void holeCircle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  // The falling angle makes this run clockwise, adding -1 to the winding number. Where one solid
  // lies beneath, 1 - 1 = 0 leaves a hole; where two solids overlap, 2 - 1 = 1 stays filled.
  cairo_arc_negative(cr, cx, cy, r, 2 * kPi, 0);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  // Without a new subpath, cairo would draw a line from the current point to the start of the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

}  // namespace

// Linear blend of all four channels: t = 0 gives a, t = 1 gives b. t is not clamped, so values
// outside 0 to 1 overshoot.
Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// White takes on c's own alpha before the blend, so the result is as transparent as c; darker does
// the same with ink.
Rgba lighter(Rgba c, double t) { return mix(c, withAlpha(palette::white, c.a), t); }

Rgba darker(Rgba c, double t) { return mix(c, withAlpha(palette::ink, c.a), t); }

Rgba withAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so the corner arcs can't overlap, and lifts a
  // negative radius to 0.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  cairo_new_sub_path(cr);
  // Corners run anticlockwise from the bottom right; cairo supplies the straight sides by joining
  // each arc to the previous one.
  cairo_arc(cr, x + w - r, y + r, r, deg(-90), deg(0));
  cairo_arc(cr, x + w - r, y + h - r, r, deg(0), deg(90));
  cairo_arc(cr, x + r, y + h - r, r, deg(90), deg(180));
  cairo_arc(cr, x + r, y + r, r, deg(180), deg(270));
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale applies only while the unit circle is traced. Restoring before any stroke keeps the
  // pen round, and the path survives the restore. Neither radius may be 0, because cairo rejects a
  // matrix that can't be inverted and puts the context into an error state.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, double rotationDeg, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // The first vertex is an outer one pointing straight up when rotationDeg is 0. Outer and inner
    // vertices then alternate every 180/points degrees, so five points give steps of 36 degrees.
    double a = deg(90 + rotationDeg) + i * kPi / points;
    double r = (i % 2 == 0) ? rOuter : rInner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  double a = std::atan2(y1 - y0, x1 - x0);
  double r = w / 2;
  cairo_new_sub_path(cr);
  // Two half-circle caps, joined by cairo's implicit lines, make a capsule reaching w/2 beyond
  // each end. If both ends coincide, atan2 gives 0 and the result is a plain circle.
  cairo_arc(cr, x1, y1, r, a - kPi / 2, a + kPi / 2);
  cairo_arc(cr, x0, y0, r, a + kPi / 2, a + 3 * kPi / 2);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, const double* xy, int n, bool hole) {
  bool anticlockwise = signedArea(xy, n) > 0;
  // Reverses the points when their direction doesn't suit the role: a clockwise solid or an
  // anticlockwise hole is walked backwards. Callers can therefore list vertices in either
  // direction.
  bool reverse = anticlockwise == hole;
  cairo_new_sub_path(cr);
  for (int k = 0; k < n; ++k) {
    int i = reverse ? n - 1 - k : k;
    cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  }
  cairo_close_path(cr);
}

// Appends the text outline with its baseline at y, centred on cx by advance width rather than by
// inked bounds, and returns that advance. The save and restore also keep the font choice from
// leaking to the caller.
double textPath(cairo_t* cr, const char* text, double cx, double y, double size) {
  cairo_save(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  // The canvas is y-up; glyphs are laid out y-down, so flip locally around the baseline.
  cairo_translate(cr, cx - ext.x_advance / 2, y);
  cairo_scale(cr, 1, -1);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  cairo_restore(cr);
  return ext.x_advance;
}

// Keeps the path so that an outline can follow. Without an outline or cairo_new_path afterwards,
// the next shape would be added to this one.
void fill(cairo_t* cr, Rgba c) {
  setColour(cr, c);
  cairo_fill_preserve(cr);
}

// c0 sits at y0 and c1 at y1, whichever is higher; beyond them cairo extends the end colours.
void fillVertical(cairo_t* cr, double y0, Rgba c0, double y1, Rgba c1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0, c0);
  addStop(p, 1, c1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be released at once.
  cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgba c0, Rgba c1) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(p, 0, c0);
  addStop(p, 1, c1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// The stroke is centred on the path, so half of the width falls outside the shape. cairo_stroke
// clears the path, leaving the next shape a fresh start.
void outline(cairo_t* cr, double width, Rgba c) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  setColour(cr, c);
  cairo_stroke(cr);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // A unit-radius gradient under the scale above becomes elliptical. Alpha falls from full to 70%
  // at 0.55 of the radius and to 0 at the edge, so no rim shows.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(p, 0, c);
  addStop(p, 0.55, withAlpha(c, c.a * 0.7));
  addStop(p, 1, withAlpha(c, 0));
  cairo_set_source(cr, p);
  // Discards any path the caller still had pending, which cairo_save does not protect; finish
  // outlining a shape before adding a shadow or gloss.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  softShadow(cr, cx, cy, rx, ry, withAlpha(palette::white, alpha));
}

namespace {

// A raised toy shape: ink rim all round, darker base a little lower, gradient face on top.
// `shape` adds the shape's path at a vertical offset.
template <typename Shape>
void raisedShape(cairo_t* cr, Shape shape, double lift, Rgba face, double top, double bottom) {
  // Both offset copies are inked first with a 7-unit line. The base and face then cover its inner
  // half, leaving a 3.5-unit rim outside. The path must be cleared between them because fill keeps
  // it.
  cairo_new_path(cr);
  shape(-lift);
  shape(lift);
  outline(cr, 7.0);
  shape(-lift);
  fill(cr, darker(face, 0.32));
  cairo_new_path(cr);
  shape(lift);
  fillVertical(cr, bottom, darker(face, 0.06), top, lighter(face, 0.28));
  cairo_new_path(cr);
}

}  // namespace

IconSlot roundButton(cairo_t* cr, double cx, double cy, double r, Rgba face) {
  double lift = std::max(1.5, r * 0.06);
  // Makes room for rim and lift so the button stays within the requested radius: for r = 60, lift
  // is 3.6 and r becomes 52.9, and 52.9 + 3.6 + 3.5 reaches 60 again.
  r -= 3.5 + lift;
  auto shape = [&](double dy) { circle(cr, cx, cy + dy, r); };
  raisedShape(cr, shape, lift, face, cy + r, cy - r);
  // Inner ring so the face reads as a dome rather than a flat disc.
  circle(cr, cx, cy + lift, r - 3.5);
  outline(cr, 2.0, withAlpha(lighter(face, 0.5), 0.55));
  // Centred gloss keeps the button left-right symmetric, so it can be mirrored.
  gloss(cr, cx, cy + lift + r * 0.5, r * 0.6, r * 0.26, 0.6);
  return {cx, cy + lift, r * 1.2};
}

IconSlot pillButton(cairo_t* cr, double x, double y, double w, double h, Rgba face) {
  double lift = std::max(1.5, h * 0.05);
  double r = h / 2;
  // The shape is traced with the box shrunk by the rim and the lift, set just below.
  auto shape = [&](double dy) { roundedRect(cr, x, y + dy, w, h, r); };
  // The lambda captures by reference, so these changes must come before raisedShape calls it. For
  // y = 2 and h = 76, lift is 3.8, y becomes 9.3 and h 61.4, so the ink spans exactly 2 to 78.
  x += 3.5;
  y += 3.5 + lift;
  w -= 7;
  h -= 7 + 2 * lift;
  r = h / 2;
  raisedShape(cr, shape, lift, face, y + h, y);
  // The corner radius shrinks by the same 3.5 as the inset, keeping the ring parallel to the
  // face's edge.
  roundedRect(cr, x + 3.5, y + lift + 3.5, w - 7, h - 7, r - 3.5);
  outline(cr, 2.0, withAlpha(lighter(face, 0.5), 0.55));
  gloss(cr, x + w / 2, y + lift + h * 0.78, w * 0.38, h * 0.16, 0.55);
  return {x + w / 2, y + lift + h / 2, h * 1.15};
}

// Draws the icon twice: first in the shade colour, shifted down, then in the fill colour on top,
// so the shade shows only as a lower edge. Stroking each copy in its own colour rounds the corners
// and grows it by soften/2; at size 100 that is 2 units, with a shift of 4.5.
void paintIcon(cairo_t* cr, IconSlot slot, IconPath path, Rgba fillColour, Rgba shade) {
  double soften = std::max(1.0, slot.size * 0.04);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, 0, -std::max(1.5, slot.size * 0.045));
  path(cr, slot);
  fill(cr, shade);
  outline(cr, soften, shade);
  cairo_restore(cr);
  cairo_new_path(cr);
  path(cr, slot);
  fill(cr, fillColour);
  outline(cr, soften, fillColour);
}

void iconGear(cairo_t* cr, IconSlot s) {
  const int teeth = 8;
  double u = s.size;
  double ro = 0.46 * u, ri = 0.34 * u;
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth; ++i) {
    double a = 2 * kPi * i / teeth;
    // Each tooth owns 45 degrees, 22.5 either side of a. The root arcs end 12.375 degrees from the
    // centre line and the tip corners lie at 8.55, so the sides slope; the last arc ends where the
    // next tooth begins.
    double half = kPi / teeth;
    // Each tooth is a flat-topped trapezoid; the valley between teeth follows the root circle.
    cairo_arc(cr, s.cx, s.cy, ri, a - half, a - half * 0.55);
    cairo_line_to(cr, s.cx + ro * std::cos(a - half * 0.38), s.cy + ro * std::sin(a - half * 0.38));
    cairo_line_to(cr, s.cx + ro * std::cos(a + half * 0.38), s.cy + ro * std::sin(a + half * 0.38));
    cairo_arc(cr, s.cx, s.cy, ri, a + half * 0.55, a + half);
  }
  cairo_close_path(cr);
  holeCircle(cr, s.cx, s.cy, 0.15 * u);
}

void iconMusicNote(cairo_t* cr, IconSlot s) {
  double u = s.size;
  double hx0 = s.cx - 0.20 * u, hy0 = s.cy - 0.30 * u;
  double hx1 = s.cx + 0.24 * u, hy1 = s.cy - 0.22 * u;
  double hrx = 0.14 * u, hry = 0.105 * u;
  for (auto [hx, hy] : {std::pair{hx0, hy0}, std::pair{hx1, hy1}}) {
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, deg(20));
    ellipse(cr, 0, 0, hrx, hry);
    cairo_restore(cr);
  }
  double sw = 0.075 * u;
  // The stem's right edge sits inside the note head, at 0.85 of its unrotated half-width, so head
  // and stem merge. The beam's upper corners match the stem tops.
  double sx0 = hx0 + hrx * 0.85, sx1 = hx1 + hrx * 0.85;
  cairo_rectangle(cr, sx0 - sw, hy0, sw, 0.62 * u);
  cairo_rectangle(cr, sx1 - sw, hy1, sw, 0.62 * u);
  double beam[] = {
      sx0 - sw,      hy0 + 0.62 * u - 0.16 * u, sx1, hy1 + 0.62 * u - 0.16 * u, sx1, hy1 + 0.62 * u, sx0 - sw,
      hy0 + 0.62 * u};
  polygon(cr, beam, 4);
}

void iconStrike(cairo_t* cr, IconSlot s) {
  double d = 0.36 * s.size;
  bar(cr, s.cx - d, s.cy + d, s.cx + d, s.cy - d, 0.13 * s.size);
}

void iconHeart(cairo_t* cr, IconSlot s) {
  // A square on its corner with a circle on each upper side.
  double a = 0.52 * s.size;
  // With side a, the heart reaches 0.854a above this centre and 0.707a below it. Lowering it by
  // 0.073a balances the two, and the last term then raises it slightly.
  double cy = s.cy - 0.073 * a + 0.02 * s.size;
  double h = a / std::sqrt(2.0);
  double diamond[] = {s.cx, cy - h, s.cx + h, cy, s.cx, cy + h, s.cx - h, cy};
  polygon(cr, diamond, 4);
  // Centred on the middle of an upper side with that side as its diameter, so the lobe meets the
  // square's corners.
  circle(cr, s.cx - h / 2, cy + h / 2, a / 2);
  circle(cr, s.cx + h / 2, cy + h / 2, a / 2);
}

void iconShare(cairo_t* cr, IconSlot s) {
  double u = s.size;
  double lx = s.cx - 0.24 * u, ly = s.cy;
  double rx = s.cx + 0.22 * u, ty = s.cy + 0.27 * u, by = s.cy - 0.27 * u;
  bar(cr, lx, ly, rx, ty, 0.09 * u);
  bar(cr, lx, ly, rx, by, 0.09 * u);
  circle(cr, lx, ly, 0.14 * u);
  circle(cr, rx, ty, 0.14 * u);
  circle(cr, rx, by, 0.14 * u);
}

void iconHouse(cairo_t* cr, IconSlot s) {
  double u = s.size;
  double roof[] = {s.cx - 0.47 * u, s.cy + 0.02 * u, s.cx + 0.47 * u, s.cy + 0.02 * u, s.cx, s.cy + 0.44 * u};
  polygon(cr, roof, 3);
  cairo_rectangle(cr, s.cx + 0.18 * u, s.cy + 0.12 * u, 0.11 * u, 0.26 * u);  // chimney
  double body[] = {s.cx - 0.32 * u, s.cy - 0.40 * u, s.cx + 0.32 * u, s.cy - 0.40 * u,
                   s.cx + 0.32 * u, s.cy + 0.06 * u, s.cx - 0.32 * u, s.cy + 0.06 * u};
  polygon(cr, body, 4);
  double door[] = {s.cx - 0.09 * u, s.cy - 0.34 * u, s.cx + 0.09 * u, s.cy - 0.34 * u,
                   s.cx + 0.09 * u, s.cy - 0.08 * u, s.cx - 0.09 * u, s.cy - 0.08 * u};
  // The door lies wholly within the body and below the roof, so only one layer has to be
  // cancelled.
  polygon(cr, door, 4, true);
}

void iconReplay(cairo_t* cr, IconSlot s) {
  // A thick ring running round from the upper left, down, across and up the right side, and
  // an arrow head at its end pointing back over the gap at the top: "go round again".
  double u = s.size;
  double r = 0.29 * u, t = 0.14 * u;
  // The added full turn makes the band sweep 245 degrees, from 150 to 395, leaving a 115-degree
  // gap across the top.
  double a0 = deg(150), a1 = deg(35) + 2 * kPi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, s.cx, s.cy, r + t / 2, a0, a1);
  cairo_arc_negative(cr, s.cx, s.cy, r - t / 2, a1, a0);
  cairo_close_path(cr);
  double ca = std::cos(a1), sa = std::sin(a1);
  double tx = -sa, ty = ca;  // direction of travel at the end of the band
  double w = 0.22 * u, reach = 0.27 * u;
  double head[] = {s.cx + (r + w) * ca, s.cy + (r + w) * sa,        s.cx + (r - w) * ca,
                   s.cy + (r - w) * sa, s.cx + r * ca + tx * reach, s.cy + r * sa + ty * reach};
  polygon(cr, head, 3);
}

void iconArrowRight(cairo_t* cr, IconSlot s) {
  double u = s.size;
  double arrow[] = {s.cx - 0.38 * u, s.cy - 0.11 * u, s.cx + 0.02 * u, s.cy - 0.11 * u,
                    s.cx + 0.02 * u, s.cy - 0.32 * u, s.cx + 0.40 * u, s.cy,
                    s.cx + 0.02 * u, s.cy + 0.32 * u, s.cx + 0.02 * u, s.cy + 0.11 * u,
                    s.cx - 0.38 * u, s.cy + 0.11 * u};
  polygon(cr, arrow, 7);
}

void iconArrowLeft(cairo_t* cr, IconSlot s) {
  double u = s.size;
  // These are iconArrowRight's points with x mirrored, which reverses their direction; polygon
  // turns them back to anticlockwise.
  double arrow[] = {s.cx + 0.38 * u, s.cy - 0.11 * u, s.cx - 0.02 * u, s.cy - 0.11 * u,
                    s.cx - 0.02 * u, s.cy - 0.32 * u, s.cx - 0.40 * u, s.cy,
                    s.cx - 0.02 * u, s.cy + 0.32 * u, s.cx - 0.02 * u, s.cy + 0.11 * u,
                    s.cx + 0.38 * u, s.cy + 0.11 * u};
  polygon(cr, arrow, 7);
}

void iconPlay(cairo_t* cr, IconSlot s) {
  double u = s.size;
  // The centroid of the triangle sits on the slot centre, which looks centred.
  double tri[] = {s.cx - 0.22 * u, s.cy - 0.36 * u, s.cx + 0.44 * u, s.cy, s.cx - 0.22 * u, s.cy + 0.36 * u};
  polygon(cr, tri, 3);
}

void iconTick(cairo_t* cr, IconSlot s) {
  double u = s.size;
  double w = 0.15 * u;
  // Both strokes share the lower point, where their round caps form the joint.
  bar(cr, s.cx - 0.32 * u, s.cy + 0.02 * u, s.cx - 0.10 * u, s.cy - 0.24 * u, w);
  bar(cr, s.cx - 0.10 * u, s.cy - 0.24 * u, s.cx + 0.34 * u, s.cy + 0.28 * u, w);
}

void iconCross(cairo_t* cr, IconSlot s) {
  double d = 0.27 * s.size, w = 0.15 * s.size;
  bar(cr, s.cx - d, s.cy - d, s.cx + d, s.cy + d, w);
  bar(cr, s.cx - d, s.cy + d, s.cx + d, s.cy - d, w);
}

void iconGrid(cairo_t* cr, IconSlot s) {
  // Two tiles and the gap span 0.73u, centred on the slot.
  double u = s.size, g = 0.07 * u, q = 0.33 * u;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      roundedRect(cr, s.cx + (i == 0 ? -g / 2 - q : g / 2), s.cy + (j == 0 ? -g / 2 - q : g / 2), q, q, 0.08 * u);
}

void iconClockFace(cairo_t* cr, IconSlot s) {
  double u = s.size;
  circle(cr, s.cx, s.cy, 0.44 * u);
  // The hole leaves a ring and brings the winding inside it to 0, so the marks and hands added
  // below fill normally. With its cap, each mark reaches 0.33u and just touches the ring.
  holeCircle(cr, s.cx, s.cy, 0.33 * u);
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2;
    bar(cr, s.cx + 0.25 * u * std::cos(a), s.cy + 0.25 * u * std::sin(a), s.cx + 0.30 * u * std::cos(a),
        s.cy + 0.30 * u * std::sin(a), 0.06 * u);
  }
  bar(cr, s.cx, s.cy, s.cx, s.cy + 0.22 * u, 0.08 * u);
  bar(cr, s.cx, s.cy, s.cx + 0.15 * u, s.cy - 0.06 * u, 0.08 * u);
}

void iconFish(cairo_t* cr, IconSlot s) {
  double u = s.size;
  ellipse(cr, s.cx + 0.08 * u, s.cy, 0.32 * u, 0.22 * u);
  double tail[] = {s.cx - 0.18 * u, s.cy, s.cx - 0.46 * u, s.cy + 0.22 * u,
                   s.cx - 0.40 * u, s.cy, s.cx - 0.46 * u, s.cy - 0.22 * u};
  polygon(cr, tail, 4);
  // The eye must stay clear of the tail's overlap with the body, since it can cancel only one
  // layer.
  holeCircle(cr, s.cx + 0.24 * u, s.cy + 0.05 * u, 0.055 * u);
}

}  // namespace art
