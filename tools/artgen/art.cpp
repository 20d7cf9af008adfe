// The art generator: renders every registered picture, or composes a contact sheet.
//   artgen OUTDIR               writes OUTDIR/<name> for every picture
//   artgen --sheet FILE OUTDIR  writes one PNG showing every picture found in OUTDIR
//   artgen --icons OUTDIR       writes the application icon at every size (icons.hpp)
#include "art.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "icons.hpp"

namespace fs = std::filesystem;

namespace art {

std::vector<Picture>& registry() {
  static std::vector<Picture> pictures;
  return pictures;
}

}  // namespace art

namespace {

// Paints one picture into a fresh canvas and writes it; false (after saying why) on failure.
bool renderPicture(const art::Picture& pic, const fs::path& dir) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
  cairo_t* cr = cairo_create(surface);
  // The painters work in the game's frame: origin bottom-left, y up.
  cairo_translate(cr, 0, pic.height);
  cairo_scale(cr, 1, -1);
  pic.paint(cr);
  bool ok = true;
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: painting %s failed: %s\n", pic.name.c_str(),
                 cairo_status_to_string(cairo_status(cr)));
    ok = false;
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::string file = (dir / pic.name).string();
  if (ok) {
    cairo_status_t st = cairo_surface_write_to_png(surface, file.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(st));
      ok = false;
    }
  }
  cairo_surface_destroy(surface);
  return ok;
}

// True when the registry is usable: every name unique and catalogued, every picture painted.
bool registryIsSound(const std::vector<art::Picture>& pictures) {
  std::set<std::string> seen;
  bool ok = true;
  for (const auto& pic : pictures) {
    if (!seen.insert(pic.name).second) {
      std::fprintf(stderr, "artgen: picture %s is registered twice\n", pic.name.c_str());
      ok = false;
    }
    if (pic.width <= 0 || pic.height <= 0) {
      std::fprintf(stderr, "artgen: picture %s is not in the game's asset catalogue\n", pic.name.c_str());
      ok = false;
    }
    if (!pic.paint) {
      std::fprintf(stderr, "artgen: picture %s has no painter\n", pic.name.c_str());
      ok = false;
    }
  }
  return ok;
}

// True when some pixel of the image is not fully opaque.
bool hasTransparency(cairo_surface_t* img) {
  if (cairo_image_surface_get_format(img) != CAIRO_FORMAT_ARGB32) return false;
  const unsigned char* data = cairo_image_surface_get_data(img);
  int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  int stride = cairo_image_surface_get_stride(img);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) != 0xff) return true;
  }
  return false;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  const double cell = 8;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.78, 0.78, 0.78);
  for (int j = 0; j * cell < h; ++j)
    for (int i = 0; i * cell < w; ++i)
      if ((i + j) % 2 == 0) cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Lays every PNG of dir out in a grid, each scaled to fit its cell, with its name below.
int writeSheet(const fs::path& sheet, const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  if (ec || files.empty()) {
    std::fprintf(stderr, "artgen: no pictures found in %s\n", dir.string().c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());

  const int columns = 8, cellW = 230, box = 210, labelH = 22, pad = 10;
  const int cellH = box + labelH + pad;
  int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellW + pad, rows * cellH + pad);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 0.36, 0.38, 0.44);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 12);

  for (size_t k = 0; k < files.size(); ++k) {
    double x0 = pad + static_cast<double>(k % columns) * cellW;
    double y0 = pad + static_cast<double>(k / columns) * cellH;
    cairo_surface_t* img = cairo_image_surface_create_from_png(files[k].string().c_str());
    std::string label = files[k].filename().string();
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      double s = std::min({1.0, static_cast<double>(box) / w, static_cast<double>(box) / h});
      double dw = w * s, dh = h * s;
      double px = x0 + (box - dw) / 2, py = y0 + (box - dh) / 2;
      if (hasTransparency(img)) checkerboard(cr, px, py, dw, dh);
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      label += " " + std::to_string(w) + "x" + std::to_string(h);
    } else {
      label += " (unreadable)";
    }
    cairo_surface_destroy(img);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    double scale = std::min(1.0, (cellW - 8) / std::max(1.0, ext.x_advance));
    cairo_save(cr);
    cairo_move_to(cr, x0 + (box - ext.x_advance * scale) / 2, y0 + box + 15);
    cairo_scale(cr, scale, 1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, label.c_str());
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_status_t st = cairo_surface_write_to_png(out, sheet.string().c_str());
  cairo_surface_destroy(out);
  if (st != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", sheet.string().c_str(), cairo_status_to_string(st));
    return 1;
  }
  return 0;
}

// Every catalogued picture must be registered (the sizes come from the catalogue itself).
// Returns the number of missing ones, each named on stderr.
int checkCatalogue(const std::vector<art::Picture>& pictures) {
  int missing = 0;
  for (const auto& entry : assets::kPictures) {
    const auto drawn = [&](const art::Picture& p) { return p.name == entry.name; };
    if (std::none_of(pictures.begin(), pictures.end(), drawn)) {
      std::fprintf(stderr, "artgen: catalogued picture %s is not drawn by any painter\n", entry.name);
      ++missing;
    }
  }
  return missing;
}

int renderAll(const fs::path& dir) {
  auto& pictures = art::registry();
  if (!registryIsSound(pictures)) return 2;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return 1;
  }
  // Pictures are independent, so they are painted on all cores; each file's bytes depend
  // only on its painter, never on the order or the thread.
  std::atomic<size_t> next{0};
  std::atomic<int> failed{0};
  auto work = [&] {
    for (size_t i = next++; i < pictures.size(); i = next++)
      if (!renderPicture(pictures[i], dir)) ++failed;
  };
  unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned k = 1; k < n; ++k) workers.emplace_back(work);
  work();
  for (auto& w : workers) w.join();
  int missing = checkCatalogue(pictures);
  return failed == 0 && missing == 0 ? 0 : 1;
}

int usage() {
  std::fprintf(stderr, "usage: artgen OUTDIR | artgen --sheet FILE OUTDIR | artgen --icons OUTDIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0].rfind("--", 0) != 0) return renderAll(args[0]);
  if (args.size() == 2 && args[0] == "--icons") return art::writeIcons(args[1]);
  if (args.size() == 3 && args[0] == "--sheet") return writeSheet(args[1], args[2]);
  return usage();
}
