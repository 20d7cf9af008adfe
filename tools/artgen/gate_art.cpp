// The grown-up's gate: its board with the padlock banner and the written instruction, the
// close button, the three answer slots and the ten number keys.
#include <string>

#include <cairo.h>

#include "art.hpp"
#include "draw.hpp"
#include "lettering.hpp"
#include "scenery.hpp"

using namespace front;

namespace {

// A padlock standing on (cx, cy), about 2 r wide: the board's picture for "not for children".
void padlock(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + r * 0.55, r * 0.62, 0, kPi);
  art::outline(cr, r * 0.42, pal::ink);
  cairo_arc(cr, cx, cy + r * 0.55, r * 0.62, 0, kPi);
  art::outline(cr, r * 0.22, art::lighter(pal::navy, 0.55));
  art::roundedRect(cr, cx - r, cy - r * 0.75, 2 * r, r * 1.35, r * 0.3);
  art::fillVertical(cr, cy + r * 0.6, pal::yellow, cy - r * 0.75, pal::goldDeep);
  art::outline(cr, 3.5);
  circle(cr, cx, cy - r * 0.02, r * 0.2);
  art::fill(cr, pal::ink);
  cairo_new_path(cr);
  art::bar(cr, cx, cy - r * 0.05, cx, cy - r * 0.45, r * 0.16);
  art::fill(cr, pal::ink);
  cairo_new_path(cr);
  art::gloss(cr, cx - r * 0.35, cy + r * 0.35, r * 0.35, r * 0.12, 0.7);
}

// One answer slot: a round cup; a full one holds a gold star.
void slot(cairo_t* cr, bool full) {
  art::softShadow(cr, 32, 27, 28, 24);
  circle(cr, 32, 33, 26);
  art::fillVertical(cr, 59, pal::white, 7, hex(0xe8e0ee));
  art::outline(cr, 4.5);
  circle(cr, 32, 33, 18);
  art::outline(cr, 2.5, art::withAlpha(pal::ink, 0.25));
  if (!full) return;
  art::star(cr, 32, 33, 21, 9.5, 0);
  art::fillRadial(cr, 28, 38, 22, art::lighter(pal::yellow, 0.4), pal::goldDeep);
  art::outline(cr, 3);
  art::gloss(cr, 29, 40, 7, 3, 0.8);
}

// The keys' faces, by digit: each its own toy colour, so the pad reads as a toy.
constexpr Rgba kKeyFaces[10] = {pal::coral, pal::red,  pal::orange, pal::gold, pal::green,
                                pal::teal,  pal::blue, pal::violet, pal::pink, pal::lime};

void key(cairo_t* cr, int digit) {
  const art::IconSlot face = art::pillButton(cr, 2, 2, 136, 96, kKeyFaces[digit]);
  const std::string text = std::to_string(digit);
  const double size = 66;
  const double baseline = face.cy - size * 0.36;
  cairo_new_path(cr);
  art::textPath(cr, text.c_str(), face.cx, baseline - 3, size);
  art::fill(cr, art::darker(kKeyFaces[digit], 0.4));
  cairo_new_path(cr);
  art::textPath(cr, text.c_str(), face.cx, baseline, size);
  art::fill(cr, pal::white);
  art::outline(cr, 3);
}

}  // namespace

FC_PICTURE("Gate_Board.png") {
  board(cr, {10, 10, 560, 800}, pal::teal, 40);
  // The keypad stands on a soft tray of its own.
  art::roundedRect(cr, 44, 36, 492, 446, 34);
  art::fill(cr, art::withAlpha(art::lighter(pal::teal, 0.6), 0.55));
  art::outline(cr, 2.5, art::withAlpha(art::darker(pal::teal, 0.3), 0.5));
  // The heading: a padlock on a ribbon that says who the board is for.
  banner(cr, 290, 808, 330, 70, pal::violet);
  padlock(cr, 168, 802, 19);
  caption(cr, "Grown-ups", 306, 794, 40, pal::white);
  caption(cr, "To go on, tap these numbers:", 280, 668, 31, pal::ink);
}

FC_PICTURE("Gate_BT_Close.png") {
  art::IconSlot s = art::roundButton(cr, 48, 48, 46, pal::red);
  s.size *= 0.8;
  art::paintIcon(cr, s, art::iconCross, pal::white, art::darker(pal::red, 0.35));
}

FC_PICTURE("Gate_Slot.png") { slot(cr, false); }
FC_PICTURE("Gate_Slot_Full.png") { slot(cr, true); }

FC_PICTURE("Gate_Key_0.png") { key(cr, 0); }
FC_PICTURE("Gate_Key_1.png") { key(cr, 1); }
FC_PICTURE("Gate_Key_2.png") { key(cr, 2); }
FC_PICTURE("Gate_Key_3.png") { key(cr, 3); }
FC_PICTURE("Gate_Key_4.png") { key(cr, 4); }
FC_PICTURE("Gate_Key_5.png") { key(cr, 5); }
FC_PICTURE("Gate_Key_6.png") { key(cr, 6); }
FC_PICTURE("Gate_Key_7.png") { key(cr, 7); }
FC_PICTURE("Gate_Key_8.png") { key(cr, 8); }
FC_PICTURE("Gate_Key_9.png") { key(cr, 9); }
