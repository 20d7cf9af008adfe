#include "engine/sdl/resize.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

namespace {

// Where one output pixel (a column, or a row) reads: two neighbours and the weight of the
// second in 128ths. Positions are 16.16 fixed point with pixel centres at halves; outside the
// picture's first and last centres an edge pixel is taken whole.
struct Tap {
  int first, second, weight;
};

constexpr int kWeightBits = 7;
constexpr int kWhole = 1 << kWeightBits;

void taps(int from, int to, bool mirrored, std::vector<Tap>& out) {
  out.resize(static_cast<size_t>(to));
  const auto step =
      static_cast<std::int32_t>((static_cast<std::uint32_t>(from) << 16) / static_cast<std::uint32_t>(to));
  // The first centre in source coordinates: half a step, rounded, less half a pixel.
  const auto start = static_cast<std::int32_t>(((static_cast<std::int64_t>(step) * 0x8000) + 0x8000) >> 16) - 0x8000;
  for (int i = 0; i < to; ++i) {
    const std::int32_t at = start + i * step;
    Tap t{};
    if (at < 0) {
      t = {0, 0, 0};
    } else if ((at >> 16) > from - 2) {
      t = {std::max(0, from - 2), from - 1, from >= 2 ? kWhole : 0};
    } else {
      t = {at >> 16, (at >> 16) + 1, (at >> (16 - kWeightBits)) & (kWhole - 1)};
    }
    out[static_cast<size_t>(mirrored ? to - 1 - i : i)] = t;
  }
}

// Two 8-bit channels at a time, each in its own 32-bit half of a 64-bit word: the even ones
// (bits 0-7 and 16-23 of a pixel) and the odd ones.
constexpr std::uint64_t kLanes = 0x000000ff000000ffull;

std::uint64_t spread(std::uint32_t p) { return (p & 0xffull) | (static_cast<std::uint64_t>(p & 0xff0000u) << 16); }
std::uint32_t gather(std::uint64_t lanes) {
  return static_cast<std::uint32_t>((lanes & 0xff) | ((lanes >> 16) & 0xff0000u));
}

// One channel pair of one output pixel: down both columns, then across; the sums down are
// kept whole and the result rounded down once, as SDL's SSE2 path does.
std::uint64_t filtered(std::uint64_t ul, std::uint64_t ll, std::uint64_t ur, std::uint64_t lr, const Tap& r,
                       const Tap& c) {
  const std::uint64_t down = r.weight, up = kWhole - r.weight;
  const std::uint64_t left = ul * up + ll * down, right = ur * up + lr * down;
  return ((left * (kWhole - c.weight) + right * static_cast<std::uint64_t>(c.weight)) >> (2 * kWeightBits)) & kLanes;
}

std::uint32_t sample(const std::uint32_t* upper, const std::uint32_t* lower, const Tap& r, const Tap& c) {
  const std::uint32_t ul = upper[c.first], ll = lower[c.first], ur = upper[c.second], lr = lower[c.second];
  const std::uint64_t even = filtered(spread(ul), spread(ll), spread(ur), spread(lr), r, c);
  const std::uint64_t odd = filtered(spread(ul >> 8), spread(ll >> 8), spread(ur >> 8), spread(lr >> 8), r, c);
  return gather(even) | gather(odd) << 8;
}

}  // namespace

void resizeRows(const ConstPixelRows& from, const PixelRows& to, int flip, int firstRow, int endRow) {
  if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
  // Kept per thread: the game's own thread allocates nothing once its sizes were seen.
  thread_local std::vector<Tap> columns, rows;
  taps(from.width, to.width, (flip & SDL_FLIP_HORIZONTAL) != 0, columns);
  taps(from.height, to.height, (flip & SDL_FLIP_VERTICAL) != 0, rows);
  for (int y = std::max(0, firstRow); y < std::min(endRow, to.height); ++y) {
    const Tap& r = rows[static_cast<size_t>(y)];
    const std::uint32_t* upper = from.pixels + static_cast<std::ptrdiff_t>(r.first) * from.pitch;
    const std::uint32_t* lower = from.pixels + static_cast<std::ptrdiff_t>(r.second) * from.pitch;
    std::uint32_t* out = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
    for (int x = 0; x < to.width; ++x) out[x] = sample(upper, lower, r, columns[static_cast<size_t>(x)]);
  }
}

ClearRows clearRowsOf(const ConstPixelRows& picture) {
  auto clear = [&](int y) {
    const std::uint32_t* row = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch;
    return std::all_of(row, row + picture.width, [](std::uint32_t p) { return (p >> 24) == 0; });
  };
  ClearRows c;
  while (c.top < picture.height && clear(c.top)) ++c.top;
  if (c.top == picture.height) return {picture.height, 0};
  while (clear(picture.height - 1 - c.bottom)) ++c.bottom;
  return c;
}

ClearRows clearRowsResized(ClearRows clear, int fromHeight, int toHeight, bool upsideDown) {
  if (fromHeight <= 0 || toHeight <= 0) return {};
  if (clear.top >= fromHeight) return {toHeight, 0};
  // A resized row is clear when both source rows it reads are.
  thread_local std::vector<Tap> rows;
  taps(fromHeight, toHeight, upsideDown, rows);
  const int bottomEdge = fromHeight - clear.bottom;
  auto clearRow = [&](int y) {
    const Tap& t = rows[static_cast<size_t>(y)];
    return (t.first < clear.top || t.first >= bottomEdge) && (t.second < clear.top || t.second >= bottomEdge);
  };
  ClearRows c;
  while (c.top < toHeight && clearRow(c.top)) ++c.top;
  while (c.bottom < toHeight - c.top && clearRow(toHeight - 1 - c.bottom)) ++c.bottom;
  return c;
}

}  // namespace engine::sdl
