/*
 * Turns letters into cairo paths and paints them as a decorated title word or a plain caption.
 * lineOfLetters measures the letters and spaces them in layout units; paintWord then measures
 * their real ink, finds one scale that fits the target, and stacks shadow, dark edge, white rim
 * and letter faces. Both steps need the same Lettering, since size and condense set the spacing as
 * well as the shapes. The code relies on cairo_restore keeping the current path, so letters built
 * under their own transforms can be painted together.
 */
#include "lettering.hpp"

#include <algorithm>

namespace front {

namespace {

void selectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  // Hinting would snap shapes and advances to pixels; without it, measurements taken before
  // paintWord scales the canvas still hold afterwards.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void glyphPath(cairo_t* cr, const Glyph& g, const Lettering& s) {
  cairo_save(cr);
  selectFont(cr, s.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, g.text.c_str(), &e);
  // The tilt pivots on the ink centre. Extents are y-down, so y_bearing -70 with height 70 puts it
  // 35 above the baseline.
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

Box inkBox(cairo_t* cr, const std::vector<Glyph>& glyphs, const Lettering& s) {
  cairo_new_path(cr);
  for (const auto& g : glyphs) glyphPath(cr, g, s);
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace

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
    // Each list needs at least one entry, as the index wraps by its size: bounce {0, 6} gives the
    // third letter 0.
    out.push_back({letters[i], x, bounce[i % bounce.size()], tilt[i % tilt.size()], colours[i % colours.size()]});
    x += e.x_advance * s.condense + tracking;
  }
  cairo_restore(cr);
  return out;
}

void paintWord(cairo_t* cr, const std::vector<Glyph>& glyphs, const Lettering& s, Box target) {
  const Box b = inkBox(cr, glyphs, s);
  const double pad = s.ink + s.rim + 1;
  // With ink 4, rim 6, drop 5 and a 200 x 90 target, pad is 11 and the ink must fit 178 x 63.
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
  // Half of a stroke falls outside the path and k scales its width, so this leaves ink + rim
  // canvas px showing.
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
  // All rims go down before the first face, or a rim would cover the neighbour painted before it.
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
    // Clipping consumed the path, so it is built again.
    glyphPath(cr, g, s);
    art::outline(cr, 2.2 / k, art::withAlpha(pal::ink, 0.85));
  }
  cairo_restore(cr);
}

void caption(cairo_t* cr, const std::string& text, double cx, double y, double size, Rgba c, double condense) {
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

}  // namespace front
