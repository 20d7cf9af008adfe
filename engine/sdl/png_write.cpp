#include "engine/sdl/png_write.hpp"

#include <algorithm>
#include <cstring>

#if FC_HAVE_ZLIB
#include <thread>

#include <zlib.h>

#include "engine/sdl/side_by_side.hpp"
#endif

namespace engine::sdl {

#if FC_HAVE_ZLIB

namespace {

// Rows a stripe holds at least: fewer would spend more on each stripe's flush than it saves.
constexpr int kMinStripeRows = 64;
constexpr int kMaxStripes = 8;

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  out.insert(out.end(), bytes, bytes + 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size > 0) out.insert(out.end(), data, data + size);
  put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// Rows [first, end) filtered with Up (each byte less the one above it) and deflated on their
// own, ending on a byte boundary so that the stripes join into one zlib stream.
struct Stripe {
  int first = 0, end = 0;
  std::vector<std::uint8_t> deflated;
  uLong adler = 0;
  size_t rawSize = 0;
  bool ok = false;
};

void deflateStripe(const std::uint8_t* rgba, int width, bool last, Stripe& s) {
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<size_t>(s.end - s.first));
  std::uint8_t* out = raw.data();
  for (int y = s.first; y < s.end; ++y) {
    const std::uint8_t* row = rgba + static_cast<size_t>(y) * rowBytes;
    *out++ = 2;  // Up
    if (y == 0) {
      std::memcpy(out, row, rowBytes);
    } else {
      const std::uint8_t* above = row - rowBytes;
      for (size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
    out += rowBytes;
  }
  s.rawSize = raw.size();
  s.adler = adler32(adler32(0, nullptr, 0), raw.data(), static_cast<uInt>(raw.size()));
  z_stream z{};
  // zlib's fastest level, raw deflate: the one zlib header and checksum are written around all.
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  s.deflated.resize(deflateBound(&z, static_cast<uLong>(raw.size())) + 64);
  z.next_in = raw.data();
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = s.deflated.data();
  z.avail_out = static_cast<uInt>(s.deflated.size());
  const int status = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
  s.ok = (last ? status == Z_STREAM_END : status == Z_OK) && z.avail_in == 0;
  s.deflated.resize(s.deflated.size() - z.avail_out);
  deflateEnd(&z);
}

}  // namespace

bool fastPNGWriter() { return true; }

bool encodePNGFast(const std::uint8_t* rgba, int width, int height, std::vector<std::uint8_t>& out) {
  out.clear();
  if (width <= 0 || height <= 0) return false;
  // Stripes of rows compressed side by side, one thread each.
  const int count = std::min(std::clamp(height / kMinStripeRows, 1, kMaxStripes),
                             static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  std::vector<Stripe> stripes(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    stripes[i].first = height * i / count;
    stripes[i].end = height * (i + 1) / count;
  }
  runSideBySide(count, [&](int i) { deflateStripe(rgba, width, i == count - 1, stripes[static_cast<size_t>(i)]); });
  std::vector<std::uint8_t> data = {0x78, 0x01};  // zlib: deflate, 32 KiB window, fastest
  uLong adler = stripes[0].adler;
  for (size_t i = 0; i < stripes.size(); ++i) {
    if (!stripes[i].ok) return false;
    if (i > 0) adler = adler32_combine(adler, stripes[i].adler, static_cast<z_off_t>(stripes[i].rawSize));
    data.insert(data.end(), stripes[i].deflated.begin(), stripes[i].deflated.end());
  }
  put32(data, static_cast<std::uint32_t>(adler));

  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.reserve(data.size() + 64);
  out.assign(kSignature, kSignature + 8);
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  putChunk(out, "IHDR", header.data(), header.size());
  putChunk(out, "IDAT", data.data(), data.size());
  putChunk(out, "IEND", nullptr, 0);
  return true;
}

#else

bool fastPNGWriter() { return false; }
bool encodePNGFast(const std::uint8_t*, int, int, std::vector<std::uint8_t>&) { return false; }

#endif

}  // namespace engine::sdl
