// The application icon: a toy fish leaping from its cup on the turning dish towards the hook.
// Drawn on a 100 x 100 design square (origin bottom-left, y up) and scaled to each size.
#include <cstdio>
#include <system_error>

#include "draw.hpp"
#include "icons.hpp"

namespace art {

namespace {

const Rgba kBackTop = hex(0x7fd3f7);
const Rgba kBackBottom = hex(0x2f9fdc);

// The tile behind the drawing: a rounded square, or the whole canvas for a maskable icon.
void paintTile(cairo_t* cr, bool maskable) {
  if (maskable)
    cairo_rectangle(cr, 0, 0, 100, 100);
  else
    roundedRect(cr, 2, 2, 96, 96, 22);
  fillVertical(cr, 100, kBackTop, 0, kBackBottom);
  cairo_new_path(cr);
  // Two soft ripples of light across the water.
  gloss(cr, 30, 78, 26, 9, 0.45);
  gloss(cr, 74, 66, 18, 6, 0.3);
}

// The dish seen from the front: a flat wooden ring with three cups on it.
void paintDish(cairo_t* cr) {
  softShadow(cr, 50, 15, 40, 7);
  ellipse(cr, 50, 24, 40, 12);
  fillVertical(cr, 36, palette::wood, 12, palette::woodDark);
  outline(cr, 2.4);
  ellipse(cr, 50, 26, 30, 7.5);
  fill(cr, lighter(palette::wood, 0.35));
  cairo_new_path(cr);
  const Rgba cups[] = {palette::red, palette::yellow, palette::violet};
  const double xs[] = {26, 50, 74};
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, xs[i], 27, 8, 3.6);
    fill(cr, cups[i]);
    outline(cr, 1.8);
  }
}

// The rod's line from the top edge and its hook, just ahead of the fish's mouth.
void paintLine(cairo_t* cr) {
  cairo_move_to(cr, 78, 100);
  cairo_line_to(cr, 78, 66);
  outline(cr, 2.0, palette::white);
  cairo_arc_negative(cr, 74.5, 64, 3.5, 0, 3.1416);
  outline(cr, 2.2, palette::ink);
}

// The fish itself, tilted up as it leaps, in the game's orange with a white belly gloss.
void paintFish(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 52);
  cairo_rotate(cr, 0.45);
  IconSlot slot{0, 0, 58};
  cairo_new_path(cr);
  iconFish(cr, slot);
  fillVertical(cr, 14, palette::orange, -14, palette::coral);
  outline(cr, 2.6);
  gloss(cr, 6, 5, 10, 4, 0.6);
  ellipse(cr, 14, 3, 2.2, 2.2);
  fill(cr, palette::ink);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void paintIcon(cairo_t* cr, bool maskable) {
  paintTile(cr, maskable);
  cairo_save(cr);
  if (maskable) {
    // Into the safe circle: 80 % of the side, centred.
    cairo_translate(cr, 10, 10);
    cairo_scale(cr, 0.8, 0.8);
  }
  paintDish(cr);
  paintLine(cr);
  paintFish(cr);
  cairo_restore(cr);
}

bool writeIcon(const IconFile& icon, const std::filesystem::path& dir) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon.size, icon.size);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, 0, icon.size);
  cairo_scale(cr, icon.size / 100.0, -icon.size / 100.0);
  paintIcon(cr, icon.maskable);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  std::string file = (dir / icon.name).string();
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int writeIcons(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return 1;
  }
  bool ok = true;
  for (const IconFile& icon : kIconFiles) ok = writeIcon(icon, dir) && ok;
  return ok ? 0 : 1;
}

}  // namespace art
