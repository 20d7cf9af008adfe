#include "engine/sdl/png_write.hpp"

#include <csetjmp>

#if FC_HAVE_LIBPNG
#include <png.h>
#endif

namespace engine::sdl {

#if FC_HAVE_LIBPNG

namespace {

[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

}  // namespace

bool fastPNGWriter() { return true; }

bool encodePNGFast(const std::uint8_t* rgba, int width, int height, std::vector<std::uint8_t>& out) {
  out.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {  // NOLINT(cert-err52-cpp): libpng reports errors so
    png_set_write_fn(png, &out, appendBytes, nullptr);
    // zlib's fastest level and one filter for every row: about a third of the time of the
    // defaults for a file about a third larger, which a screenshot can afford.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rgba + static_cast<size_t>(y) * width * 4);
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  return written && !out.empty();
}

#else

bool fastPNGWriter() { return false; }
bool encodePNGFast(const std::uint8_t*, int, int, std::vector<std::uint8_t>&) { return false; }

#endif

}  // namespace engine::sdl
