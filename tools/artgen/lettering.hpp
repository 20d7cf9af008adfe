// Lettering for the front-end pictures: title words of chunky letters, each with its own
// colour, bounce and tilt, and plain captions.
//   const Lettering style{.size = 100, .ink = 4, .rim = 6, .drop = 5};
//   paintWord(cr, lineOfLetters(cr, {"H", "i"}, style, 0, {0}, {0}, {pal::red}), style, {0, 0, 200, 90});
#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "draw.hpp"
#include "scenery.hpp"

namespace front {

// One letter of a title word, in the word's own layout units.
struct Glyph {
  std::string text;
  double x = 0, y = 0;  // start of the baseline
  double tiltDeg = 0;   // positive tilts the letter anticlockwise about its centre
  art::Rgba colour;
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

// Letters on one baseline from x = 0, `tracking` apart; bounce, tilt and colour repeat if
// shorter than the text.
std::vector<Glyph> lineOfLetters(cairo_t* cr, const std::vector<std::string>& letters, const Lettering& s,
                                 double tracking, const std::vector<double>& bounce, const std::vector<double>& tilt,
                                 const std::vector<art::Rgba>& colours);
// Draws the word scaled to fit `target` (outline and shadow included), centred in it.
void paintWord(cairo_t* cr, const std::vector<Glyph>& glyphs, const Lettering& s, Box target);
// One plain line of text centred on cx, baseline at y (captions on boards).
void caption(cairo_t* cr, const std::string& text, double cx, double y, double size, art::Rgba c,
             double condense = 1.0);

}  // namespace front
