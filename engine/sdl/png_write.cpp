#include "engine/sdl/png_write.hpp"

#include <csetjmp>
#include <cstdio>

#if FC_HAVE_LIBPNG
#include <png.h>
#endif

namespace engine::sdl {

#if FC_HAVE_LIBPNG

namespace {

[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

}  // namespace

bool fastPNGWriter() { return true; }

bool writePNG(const std::string& path, const std::uint8_t* rgba, int width, int height) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {  // NOLINT(cert-err52-cpp): libpng reports errors so
    png_init_io(png, file);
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
  return std::fclose(file) == 0 && written;
}

#else

bool fastPNGWriter() { return false; }
bool writePNG(const std::string&, const std::uint8_t*, int, int) { return false; }

#endif

}  // namespace engine::sdl
