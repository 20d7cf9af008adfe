// The time popup: the board with its four clock rows, the radio button's two states and the
// done and cancel buttons.
#include <cmath>
#include <string>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

using namespace front;

namespace {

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

}  // namespace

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
