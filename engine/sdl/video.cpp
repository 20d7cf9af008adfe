#include "engine/sdl/video.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/sdl/letterbox.hpp"
#include "engine/sdl/library_use.hpp"
#include "engine/sdl/png_write.hpp"
#include "engine/sdl/renderer_choice.hpp"
#include "engine/sdl/resize.hpp"
#include "engine/sdl/side_by_side.hpp"
#include "engine/sdl/turn.hpp"
#include "engine/sdl/whole_file.hpp"

namespace engine::sdl {

Texture::Texture(SDL_Texture* handle, int width, int height) : handle_(handle), width_(width), height_(height) {}

Texture::Texture(SDL_Texture* handle, int width, int height, std::weak_ptr<const void> renderer, bool opaque)
    : handle_(handle), width_(width), height_(height), tied_(true), opaque_(opaque), renderer_(std::move(renderer)) {}

// A few sizes per picture: a sprite gliding at a scale that is not a whole number of pixels
// covers, by the rounding of its edges, either of two widths and either of two heights (four
// sizes), and a turning one is drawn upright and, at half a turn, mirrored both ways (four
// more): eight copies hold all of them, so it makes none as it moves. An unused slot holds
// nothing.
struct Texture::Resized {
  struct Copy {
    SDL_Texture* handle = nullptr;
    int width = 0, height = 0, flip = 0;
    unsigned long lastUse = 0;
    std::uint32_t* pixels = nullptr;  // where the renderer keeps the copy's pixels
    int pitch = 0;                    // in pixels
    int clearTop = 0, clearBottom = 0;
  };
  std::array<Copy, 8> copies;
};

Texture::~Texture() {
  // A sprite may outlive the Video; SDL_DestroyRenderer has then freed the handles already.
  if (tied_ && renderer_.expired()) return;
  if (resized_) {
    for (const Resized::Copy& c : resized_->copies) {
      if (c.handle) SDL_DestroyTexture(c.handle);
    }
  }
  if (handle_) SDL_DestroyTexture(handle_);
}

namespace {

constexpr const char* kNoWindow = "cannot open a window (no display?): use --headless";

// The window's starting size: the scene size, shrunk with its aspect kept when the display
// is smaller.
void fitToDisplay(int sceneW, int sceneH, int& w, int& h) {
  w = sceneW;
  h = sceneH;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const double scale = std::min({1.0, static_cast<double>(usable.w) / sceneW, static_cast<double>(usable.h) / sceneH});
  w = std::max(1, static_cast<int>(std::floor(sceneW * scale)));
  h = std::max(1, static_cast<int>(std::floor(sceneH * scale)));
}

// Without a display SDL falls back to drivers that show nothing; a window there would run
// unseen for ever. They count only when asked for by name (SDL_VIDEODRIVER), as tests do.
bool displayVisible() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0)) return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && SDL_strstr(asked, driver) != nullptr;
}

// Whether every pixel of an ARGB8888 surface has full alpha (looked at once, when loaded).
bool fullyOpaque(SDL_Surface* argb) {
  SDL_LockSurface(argb);
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xff) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(argb);
  return opaque;
}

// A texture the software renderer keeps in main memory, with where it keeps the pixels: SDL's
// software textures are surfaces that stay where a lock finds them, and unlocking copies
// nothing, so the pixels can be read later (on any thread) while nothing draws into them.
SDL_Texture* textureInMemory(SDL_Renderer* renderer, int w, int h, std::uint32_t*& pixels, int& pitch) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!t) return nullptr;
  void* at = nullptr;
  int bytes = 0;
  if (SDL_LockTexture(t, nullptr, &at, &bytes) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_UnlockTexture(t);
  pixels = static_cast<std::uint32_t*>(at);
  pitch = bytes / 4;
  return t;
}

// A draw that shows a whole picture in a rectangle, possibly rotated or mirrored: what every
// sprite sends. In SDL's top-left pixels.
struct SpriteQuad {
  SDL_Rect rect;      // unrotated: the exact pixels covered
  SDL_FRect rotated;  // rotated: the rectangle before turning about its centre
  double angle = 0;   // degrees clockwise on screen; 0 means `rect` applies
  int flip = 0;       // SDL_RendererFlip bits applied before turning
  SDL_Color colour{};
};

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool asSpriteQuad(const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount, SpriteQuad& out) {
  if (vertexCount != 4 || indexCount != 6 || !indices) return false;
  const SDL_Vertex* corner[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};  // [u][v]
  for (int i = 0; i < 4; ++i) {
    const float u = v[i].tex_coord.x, t = v[i].tex_coord.y;
    if ((u != 0 && u != 1) || (t != 0 && t != 1) || !sameColour(v[i].color, v[0].color)) return false;
    corner[u == 1][t == 1] = &v[i];
  }
  if (!corner[0][0] || !corner[0][1] || !corner[1][0] || !corner[1][1]) return false;
  // The two triangles must share a diagonal, so that together they cover the rectangle.
  int shared = 0, diagonal[2] = {0, 0};
  for (int i = 0; i < 6; ++i) {
    if (indices[i] < 0 || indices[i] > 3) return false;
  }
  for (int a = 0; a < 3; ++a) {
    for (int b = 3; b < 6; ++b) {
      if (indices[a] == indices[b] && shared < 2) diagonal[shared++] = indices[a];
    }
  }
  if (shared != 2 || v[diagonal[0]].tex_coord.x == v[diagonal[1]].tex_coord.x ||
      v[diagonal[0]].tex_coord.y == v[diagonal[1]].tex_coord.y)
    return false;

  const SDL_FPoint o = corner[0][0]->position;
  const SDL_FPoint eu{corner[1][0]->position.x - o.x, corner[1][0]->position.y - o.y};  // along the picture's width
  const SDL_FPoint ev{corner[0][1]->position.x - o.x, corner[0][1]->position.y - o.y};  // down its height
  const SDL_FPoint far = corner[1][1]->position;
  const double w = std::hypot(eu.x, eu.y), h = std::hypot(ev.x, ev.y);
  constexpr float kTolerance = 0.01f;  // pixels
  if (std::fabs(o.x + eu.x + ev.x - far.x) > kTolerance || std::fabs(o.y + eu.y + ev.y - far.y) > kTolerance ||
      std::fabs(eu.x * ev.x + eu.y * ev.y) > 1e-4 * w * h)
    return false;  // sheared, or not a parallelogram
  out.colour = v[0].color;
  if (std::fabs(eu.y) <= kTolerance && std::fabs(ev.x) <= kTolerance) {
    // Rounding both edges (rather than SDL's truncation) keeps neighbouring rectangles seamless.
    const long x0 = std::lround(std::min(o.x, o.x + eu.x)), x1 = std::lround(std::max(o.x, o.x + eu.x));
    const long y0 = std::lround(std::min(o.y, o.y + ev.y)), y1 = std::lround(std::max(o.y, o.y + ev.y));
    out.rect =
        SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    out.flip = (eu.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ev.y < 0 ? SDL_FLIP_VERTICAL : 0);
    out.angle = 0;
    return true;
  }
  if (w < 1 || h < 1) return false;
  // With the picture's axes mirrored (negative determinant), flip it first, then turn.
  const bool mirrored = eu.x * ev.y - eu.y * ev.x < 0;
  out.flip = mirrored ? SDL_FLIP_HORIZONTAL : 0;
  out.angle = std::atan2(mirrored ? -eu.y : eu.y, mirrored ? -eu.x : eu.x) * 180.0 / M_PI;
  const float cx = o.x + (eu.x + ev.x) / 2, cy = o.y + (eu.y + ev.y) / 2;
  const auto rw = static_cast<float>(std::lround(w)), rh = static_cast<float>(std::lround(h));
  out.rotated = SDL_FRect{cx - rw / 2, cy - rh / 2, rw, rh};
  return true;
}

}  // namespace

namespace {

// Hands the whole pages inside a buffer about to be freed back to the system at once. Pictures
// are decoded on worker threads and freed on the game's thread, and glibc keeps memory freed
// that way in the workers' heaps: a whole screen's worth of pictures each time one is built.
void givePagesBack([[maybe_unused]] void* data, [[maybe_unused]] size_t bytes) {
#if defined(__linux__)
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  auto* start = static_cast<unsigned char*>(data);
  const auto at = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t skip = (page - at % page) % page;  // up to the first whole page
  if (bytes <= skip) return;
  const size_t whole = (bytes - skip) / page * page;
  if (whole > 0) madvise(start + skip, whole, MADV_DONTNEED);
#endif
}

// RGBA bytes (what PNG decoding gives) turned into ARGB8888 words where they lie: a picture
// then never needs a second buffer as large as itself, even for a moment.
SDL_Surface* argbInPlace(SDL_Surface* decoded) {
  if (decoded->format->format == SDL_PIXELFORMAT_ARGB8888) return decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888) return nullptr;
  SDL_LockSurface(decoded);
  for (int y = 0; y < decoded->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(decoded->pixels) + y * decoded->pitch);
    for (int x = 0; x < decoded->w; ++x) {
      const Uint32 p = row[x];
      row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
    }
  }
  SDL_UnlockSurface(decoded);
  return SDL_CreateRGBSurfaceWithFormatFrom(decoded->pixels, decoded->w, decoded->h, 32, decoded->pitch,
                                            SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

Picture::Picture(SDL_Surface* decoded) : owner_(decoded), surface_(nullptr), opaque_(false) {
  if (!decoded) return;
  surface_ = argbInPlace(decoded);
  if (!surface_) {
    // The frame is ARGB8888; a texture in any other layout sends every software blit through
    // SDL's slow converting path (several times slower for a full-screen picture).
    owner_ = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    surface_ = owner_;
  }
  opaque_ = surface_ && fullyOpaque(surface_);
}

Picture::~Picture() {
  if (surface_ != owner_) SDL_FreeSurface(surface_);
  if (owner_) givePagesBack(owner_->pixels, static_cast<size_t>(owner_->pitch) * owner_->h);
  SDL_FreeSurface(owner_);
}

int Picture::width() const { return surface_ ? surface_->w : 0; }
int Picture::height() const { return surface_ ? surface_->h : 0; }

void endDecodingThread() { SDL_TLSCleanup(); }

std::shared_ptr<Picture> decodePicture(const std::string& path) {
  SDL_Surface* decoded = IMG_Load(path.c_str());
  if (!decoded) return nullptr;
  auto picture = std::make_shared<Picture>(decoded);
  if (!picture->surface()) return nullptr;
  return picture;
}

struct Video::Impl {
  VideoConfig config;
  std::optional<LibraryUse> libraries;
  bool videoStarted = false;
  bool ok = false;
  std::string error;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless frame
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* scene = nullptr;  // window mode: the frame before it is letterboxed
  int outputW = 0, outputH = 0;  // renderer output when last presented (high-DPI pixels)
  // Lives exactly as long as the renderer; textures watch it.
  std::shared_ptr<const void> alive;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;  // null: could not be opened
  std::vector<SDL_Vertex> scratch;                         // reused by every draw call
  bool iconShown = false;
  bool software = false;        // SDL's software renderer: sprites take the resized-copy path
  unsigned long useClock = 0;   // orders the resized copies by last use
  long largestCopyDrawing = 0;  // made while drawing this (or the last) frame, in pixels
  long frames = 0;
  // Turned sprites on the software renderer are turned into this one kept texture (grown, never
  // shrunk) and blended from it.
  SDL_Texture* turning = nullptr;
  int turningW = 0, turningH = 0;

  // The software renderer keeps a frame's draws until its end: the resized copies the frame
  // needs are then made first, side by side on several cores (a screen's first frame needs
  // dozens), and the draws run in their order. Kept between frames, so steady frames allocate
  // nothing.
  struct Draw {
    const Texture* texture;
    SDL_BlendMode mode;
    bool sprite;  // `quad` holds it; otherwise triangles from `drawVertices`, `drawIndices`
    SpriteQuad quad;
    int firstVertex, vertexCount, firstIndex, indexCount;
  };
  std::vector<Draw> draws;
  std::vector<SDL_Vertex> drawVertices;
  std::vector<int> drawIndices;
  // Rows [firstRow, endRow) of a copy to make.
  struct CopyJob {
    const Texture* texture;
    Texture::Resized::Copy* copy;
    int firstRow, endRow;
  };
  std::vector<CopyJob> copyJobs;

  // A texture of an ARGB8888 surface, blended and smoothly scaled.
  std::shared_ptr<Texture> textureOf(SDL_Surface* argb, bool opaque);
  // Gives a decoded surface (which it frees) to the renderer as a texture.
  std::shared_ptr<Texture> textureOfDecoded(SDL_Surface* decoded);
  static void fillCopy(const Texture& t, const Texture::Resized::Copy& c, int firstRow, int endRow);
  // Queues a claimed copy's rows as bands of work for makeCopies.
  void queueCopy(const Texture& t, Texture::Resized::Copy& c);
  void makeCopies(long pixels);
  void fillSideBySide(const Texture& t, Texture::Resized::Copy& c);
  void record(const Texture* texture, SDL_BlendMode mode, int vertexCount, const int* indices, int indexCount);
  void makeFrameCopies();
  void runDraws();
  void drawSprite(const Texture& texture, const SpriteQuad& quad, SDL_BlendMode mode);
  void drawTurned(const Texture& texture, const SpriteQuad& quad, int w, int h);
  Texture::Resized::Copy* findCopy(const Texture& texture, int w, int h, int flip);
  Texture::Resized::Copy* claimCopy(const Texture& texture, int w, int h, int flip);
  Texture::Resized::Copy* copyFor(const Texture& texture, int w, int h, int flip);
  bool turningHolds(int w, int h);

  bool openHeadless();
  bool openWindow();
  void queryOutput();
};

std::shared_ptr<Texture> Video::Impl::textureOf(SDL_Surface* argb, bool opaque) {
  if (!software) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, argb);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(t, argb->w, argb->h, alive, opaque);
  }
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  SDL_Texture* t = textureInMemory(renderer, argb->w, argb->h, pixels, pitch);
  if (!t) return nullptr;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(pixels + static_cast<size_t>(y) * pitch, static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  }
  SDL_UnlockSurface(argb);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  auto texture = std::make_shared<Texture>(t, argb->w, argb->h, alive, opaque);
  texture->memory_ = pixels;
  texture->pitch_ = pitch;
  const ClearRows clear = clearRowsOf({pixels, argb->w, argb->h, pitch});
  texture->clearTop_ = clear.top;
  texture->clearBottom_ = clear.bottom;
  return texture;
}

std::shared_ptr<Texture> Video::Impl::textureOfDecoded(SDL_Surface* decoded) {
  const Picture picture(decoded);
  if (!picture.surface()) return nullptr;
  return textureOf(picture.surface(), picture.opaque());
}

bool Video::Impl::openHeadless() {
  surface = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = std::string("cannot create the frame surface: ") + SDL_GetError();
    return false;
  }
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = std::string("cannot create the software renderer: ") + SDL_GetError();
    return false;
  }
  outputW = config.width;
  outputH = config.height;
  return true;
}

bool DisplayAvailable(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = kNoWindow;
    return false;
  }
  const bool visible = displayVisible();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!visible) why = kNoWindow;
  return visible;
}

bool Video::Impl::openWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = kNoWindow;
    return false;
  }
  videoStarted = true;
  if (!displayVisible()) {
    error = kNoWindow;
    return false;
  }
  // A child's first tap on a window without focus should already count.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  int w = 0, h = 0;
  fitToDisplay(config.width, config.height, w, h);
  window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = kNoWindow;
    return false;
  }
  if (chooseRenderer(probeRenderer()) == RendererKind::Accelerated) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  } else {
    // Shown through the window system's own framebuffer, not through the slow OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
    return false;
  }
  scene = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, config.width, config.height);
  if (!scene) {
    error = std::string("cannot create the frame texture: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(scene, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(scene, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer, scene);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  queryOutput();
  return true;
}

namespace {

// The size a sprite is drawn at, and whether that needs a resized (or mirrored) copy.
bool drawnSize(const Texture& texture, const SpriteQuad& quad, int& w, int& h) {
  const bool turned = quad.angle != 0;
  w = turned ? static_cast<int>(quad.rotated.w) : quad.rect.w;
  h = turned ? static_cast<int>(quad.rotated.h) : quad.rect.h;
  return w > 0 && h > 0 && (turned || w != texture.width() || h != texture.height() || quad.flip != 0);
}

}  // namespace

void Video::Impl::fillCopy(const Texture& t, const Texture::Resized::Copy& c, int firstRow, int endRow) {
  resizeRows({t.memory_, t.width(), t.height(), t.pitch_}, {c.pixels, c.width, c.height, c.pitch}, c.flip, firstRow,
             endRow);
}

namespace {

// Below this many pixels a frame's copies are made on the game's thread alone; above it they
// are made side by side in bands of about this many pixels (a full-screen backdrop is dozens).
constexpr long kPixelsWorthThreads = 128 * 1024;
constexpr long kBandPixels = 32 * 1024;

}  // namespace

Texture::Resized::Copy* Video::Impl::findCopy(const Texture& t, int w, int h, int flip) {
  if (!t.resized_) return nullptr;
  for (Texture::Resized::Copy& c : t.resized_->copies) {
    if (c.handle && c.width == w && c.height == h && c.flip == flip) {
      c.lastUse = ++useClock;
      return &c;
    }
  }
  return nullptr;
}

// The least lately drawn slot, emptied and given a texture of the size; its pixels are not
// made yet. Null when the renderer refuses the texture.
Texture::Resized::Copy* Video::Impl::claimCopy(const Texture& t, int w, int h, int flip) {
  if (!t.memory_) return nullptr;
  if (!t.resized_) t.resized_ = std::make_unique<Texture::Resized>();
  Texture::Resized::Copy* slot = &t.resized_->copies[0];
  for (Texture::Resized::Copy& c : t.resized_->copies) {
    if (c.lastUse < slot->lastUse) slot = &c;
  }
  if (slot->handle) SDL_DestroyTexture(slot->handle);
  const ClearRows clear =
      clearRowsResized({t.clearTop_, t.clearBottom_}, t.height(), h, (flip & SDL_FLIP_VERTICAL) != 0);
  *slot = {nullptr, w, h, flip, ++useClock, nullptr, 0, clear.top, clear.bottom};
  slot->handle = textureInMemory(renderer, w, h, slot->pixels, slot->pitch);
  if (!slot->handle) return nullptr;
  // Drawn 1:1 or turned; SDL's smooth turning costs as much as the triangle path it replaces.
  SDL_SetTextureScaleMode(slot->handle, SDL_ScaleModeNearest);
  return slot;
}

Texture::Resized::Copy* Video::Impl::copyFor(const Texture& t, int w, int h, int flip) {
  if (Texture::Resized::Copy* c = findCopy(t, w, h, flip)) return c;
  Texture::Resized::Copy* c = claimCopy(t, w, h, flip);
  if (c) fillCopy(t, *c, 0, h);
  if (c) largestCopyDrawing = std::max(largestCopyDrawing, static_cast<long>(w) * h);
  return c;
}

void Video::Impl::makeFrameCopies() {
  copyJobs.clear();
  const unsigned long frameStart = useClock;
  long pixels = 0;
  for (const Draw& d : draws) {
    int w = 0, h = 0;
    if (!d.sprite || !drawnSize(*d.texture, d.quad, w, h) || findCopy(*d.texture, w, h, d.quad.flip)) continue;
    // Every slot already drawn from in this frame: that draw makes its copy when it runs.
    bool slotFree = !d.texture->resized_;
    if (!slotFree) {
      for (const Texture::Resized::Copy& c : d.texture->resized_->copies)
        slotFree = slotFree || c.lastUse <= frameStart;
    }
    if (!slotFree) continue;
    if (Texture::Resized::Copy* c = claimCopy(*d.texture, w, h, d.quad.flip)) {
      queueCopy(*d.texture, *c);
      pixels += static_cast<long>(w) * h;
      largestCopyDrawing = std::max(largestCopyDrawing, static_cast<long>(w) * h);
    }
  }
  makeCopies(pixels);
}

void Video::Impl::queueCopy(const Texture& t, Texture::Resized::Copy& c) {
  const int rows = static_cast<int>(std::clamp<long>(kBandPixels / c.width, 1, c.height));
  for (int y = 0; y < c.height; y += rows) copyJobs.push_back({&t, &c, y, std::min(c.height, y + rows)});
}

void Video::Impl::fillSideBySide(const Texture& t, Texture::Resized::Copy& c) {
  copyJobs.clear();
  queueCopy(t, c);
  makeCopies(static_cast<long>(c.width) * c.height);
}

void Video::Impl::makeCopies(long pixels) {
  auto make = [this](int i) {
    const CopyJob& j = copyJobs[static_cast<size_t>(i)];
    fillCopy(*j.texture, *j.copy, j.firstRow, j.endRow);
  };
  if (pixels >= kPixelsWorthThreads) {
    runSideBySide(static_cast<int>(copyJobs.size()), make);
  } else {
    for (int i = 0; i < static_cast<int>(copyJobs.size()); ++i) make(i);
  }
}

void Video::Impl::record(const Texture* texture, SDL_BlendMode mode, int vertexCount, const int* indices,
                         int indexCount) {
  const int first = static_cast<int>(drawVertices.size()) - vertexCount;
  SpriteQuad quad;
  if (texture && asSpriteQuad(drawVertices.data() + first, vertexCount, indices, indexCount, quad)) {
    drawVertices.resize(first);
    draws.push_back({texture, mode, true, quad, 0, 0, 0, 0});
    return;
  }
  const int firstIndex = static_cast<int>(drawIndices.size());
  if (indexCount > 0) drawIndices.insert(drawIndices.end(), indices, indices + indexCount);
  draws.push_back({texture, mode, false, SpriteQuad{}, first, vertexCount, firstIndex, indexCount});
}

void Video::Impl::runDraws() {
  for (const Draw& d : draws) {
    if (d.sprite) {
      drawSprite(*d.texture, d.quad, d.mode);
      continue;
    }
    if (d.texture) {
      SDL_SetTextureBlendMode(d.texture->handle(), d.mode);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, d.mode);
    }
    SDL_RenderGeometry(renderer, d.texture ? d.texture->handle() : nullptr, drawVertices.data() + d.firstVertex,
                       d.vertexCount, d.indexCount > 0 ? drawIndices.data() + d.firstIndex : nullptr, d.indexCount);
  }
  draws.clear();
  drawVertices.clear();
  drawIndices.clear();
}

bool Video::Impl::turningHolds(int w, int h) {
  if (turning && w <= turningW && h <= turningH) return true;
  if (turning) SDL_DestroyTexture(turning);
  turningW = std::max(w, turningW);
  turningH = std::max(h, turningH);
  turning = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, turningW, turningH);
  if (!turning) {
    turningW = turningH = 0;
    return false;
  }
  SDL_SetTextureBlendMode(turning, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(turning, SDL_ScaleModeNearest);
  return true;
}

void Video::Impl::drawTurned(const Texture& texture, const SpriteQuad& quad, int w, int h) {
  // The upright copy at the drawn size (flipped if asked), turned here: SDL's own turning on
  // the software renderer makes and frees several surfaces at every draw.
  Texture::Resized::Copy* copy = copyFor(texture, w, h, quad.flip);
  if (!copy) return;
  const BoxSize box = turnedBox(w, h, quad.angle);
  // Grown at once to hold the picture at every angle, so that turning it grows nothing more.
  const int across = static_cast<int>(std::ceil(std::hypot(w, h)));
  if (box.width <= 0 || box.height <= 0 || !turningHolds(across, across)) return;
  const SDL_Rect area{0, 0, box.width, box.height};
  void* pixels = nullptr;
  int pitch = 0;
  // Locking waits for any queued draw of the previous turned sprite, so each reads its own.
  if (SDL_LockTexture(turning, &area, &pixels, &pitch) != 0) return;
  turnPixels({copy->pixels, copy->width, copy->height, copy->pitch},
             {static_cast<std::uint32_t*>(pixels), box.width, box.height, pitch / 4}, quad.angle);
  SDL_UnlockTexture(turning);
  SDL_SetTextureColorMod(turning, quad.colour.r, quad.colour.g, quad.colour.b);
  SDL_SetTextureAlphaMod(turning, quad.colour.a);
  const float cx = quad.rotated.x + quad.rotated.w / 2, cy = quad.rotated.y + quad.rotated.h / 2;
  const SDL_Rect to{static_cast<int>(std::lround(cx - box.width / 2.0f)),
                    static_cast<int>(std::lround(cy - box.height / 2.0f)), box.width, box.height};
  SDL_RenderCopy(renderer, turning, &area, &to);
}

void Video::Impl::drawSprite(const Texture& texture, const SpriteQuad& quad, SDL_BlendMode mode) {
  int w = 0, h = 0;
  const bool resized = drawnSize(texture, quad, w, h);
  if (w <= 0 || h <= 0) return;
  if (quad.angle != 0) {
    drawTurned(texture, quad, w, h);
    return;
  }
  SDL_Texture* source = texture.handle();
  int clearTop = texture.clearTop_, clearBottom = texture.clearBottom_;
  if (resized) {
    const Texture::Resized::Copy* copy = copyFor(texture, w, h, quad.flip);
    if (!copy) return;
    source = copy->handle;
    clearTop = copy->clearTop;
    clearBottom = copy->clearBottom;
  }
  // Only the rows with colour: blending clear ones changes nothing.
  const int rows = h - clearTop - clearBottom;
  if (rows <= 0) return;
  const SDL_Rect from{0, clearTop, w, rows};
  const SDL_Rect to{quad.rect.x, quad.rect.y + clearTop, quad.rect.w, rows};
  SDL_SetTextureBlendMode(source, mode);
  SDL_SetTextureColorMod(source, quad.colour.r, quad.colour.g, quad.colour.b);
  SDL_SetTextureAlphaMod(source, quad.colour.a);
  SDL_RenderCopy(renderer, source, &from, &to);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
}

void Video::Impl::queryOutput() {
  // With a render target set SDL reports the target's size, so only ask between frames.
  if (window && SDL_GetRenderTarget(renderer) == nullptr) SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
}

Video::Video(const VideoConfig& config) : impl_(std::make_unique<Impl>()) {
  assert(config.width > 0 && config.height > 0 && "Video: the scene size must be positive");
  Impl& m = *impl_;
  m.config = config;
  m.libraries.emplace(!config.headless);
  if (!m.libraries->ok()) {
    m.error = std::string("cannot start SDL: ") + SDL_GetError();
    return;
  }
  m.ok = config.headless ? m.openHeadless() : m.openWindow();
  if (!m.ok) return;
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  m.software = SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  m.alive = std::make_shared<int>(0);
}

Video::~Video() {
  Impl& m = *impl_;
  m.alive.reset();
  for (auto& [key, font] : m.fonts) {
    if (font) TTF_CloseFont(font);
  }
  m.fonts.clear();
  if (m.scene) SDL_DestroyTexture(m.scene);
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  if (m.window) SDL_DestroyWindow(m.window);
  if (m.surface) SDL_FreeSurface(m.surface);
  if (m.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  m.libraries.reset();
}

bool Video::ok() const { return impl_->ok; }
const std::string& Video::error() const { return impl_->error; }
bool Video::headless() const { return impl_->config.headless; }
bool Video::setIcon(const std::string& path) {
  Impl& m = *impl_;
  if (!m.window) return false;
  SDL_Surface* picture = IMG_Load(path.c_str());
  if (!picture) return false;
  SDL_SetWindowIcon(m.window, picture);
  SDL_FreeSurface(picture);
  m.iconShown = true;
  return true;
}

bool Video::hasIcon() const { return impl_->iconShown; }

std::string Video::title() const {
  if (!impl_->window) return impl_->config.title;
  return SDL_GetWindowTitle(impl_->window);
}

std::string Video::rendererName() const {
  const Impl& m = *impl_;
  SDL_RendererInfo info;
  if (!m.renderer || SDL_GetRendererInfo(m.renderer, &info) != 0) return "none";
  if (!m.window) return std::string(info.name) + " (headless)";
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string(info.name) + " on " + (driver ? driver : "an unknown video driver");
}

int Video::width() const { return impl_->config.width; }
int Video::height() const { return impl_->config.height; }

std::shared_ptr<Texture> Video::loadTexture(const std::string& path) {
  if (!impl_->ok) return nullptr;
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return nullptr;
  return impl_->textureOfDecoded(surface);
}

std::shared_ptr<Texture> Video::makeTexture(const Picture& picture) {
  if (!impl_->ok || !picture.surface()) return nullptr;
  return impl_->textureOf(picture.surface(), picture.opaque());
}

bool Video::texturesInMemory() const { return impl_->software; }

long Video::framesDrawn() const { return impl_->frames; }

long Video::largestCopyLastFrame() const { return impl_->largestCopyDrawing; }

void Video::prepareResized(const Texture& texture, int width, int height) {
  Impl& m = *impl_;
  assert(m.draws.empty() && "prepareResized: not while a frame is drawn");
  if (!m.ok || !m.software || width <= 0 || height <= 0) return;
  if (m.findCopy(texture, width, height, 0)) return;
  if (Texture::Resized::Copy* c = m.claimCopy(texture, width, height, 0)) m.fillSideBySide(texture, *c);
}

std::shared_ptr<Picture> Video::renderTextPicture(const std::string& fontPath, int pointSize, const std::string& text) {
  assert(pointSize > 0 && "renderText: the point size must be positive");
  Impl& m = *impl_;
  if (!m.ok || text.empty() || !TTF_WasInit()) return nullptr;
  auto [it, fresh] = m.fonts.try_emplace({fontPath, pointSize}, nullptr);
  if (fresh) it->second = TTF_OpenFont(fontPath.c_str(), pointSize);
  if (!it->second) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(it->second, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  auto picture = std::make_shared<Picture>(surface);
  if (!picture->surface()) return nullptr;
  return picture;
}

std::shared_ptr<Texture> Video::renderText(const std::string& fontPath, int pointSize, const std::string& text) {
  const std::shared_ptr<Picture> picture = renderTextPicture(fontPath, pointSize, text);
  return picture ? makeTexture(*picture) : nullptr;
}

bool Video::updateTexture(Texture& texture, const Picture& picture) {
  Impl& m = *impl_;
  const SDL_Surface* from = picture.surface();
  if (!m.ok || !from || !texture.handle() || from->w != texture.width() || from->h != texture.height()) return false;
  Uint32 format = 0;
  if (SDL_QueryTexture(texture.handle(), &format, nullptr, nullptr, nullptr) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  if (SDL_UpdateTexture(texture.handle(), nullptr, from->pixels, from->pitch) != 0) return false;
  texture.opaque_ = picture.opaque();
  if (!texture.memory_) return true;
  // The clear rows and the resized copies follow the new pixels, in place.
  const ClearRows clear = clearRowsOf({texture.memory_, texture.width(), texture.height(), texture.pitch_});
  texture.clearTop_ = clear.top;
  texture.clearBottom_ = clear.bottom;
  if (!texture.resized_) return true;
  for (Texture::Resized::Copy& c : texture.resized_->copies) {
    if (!c.handle) continue;
    const ClearRows rows = clearRowsResized(clear, texture.height(), c.height, (c.flip & SDL_FLIP_VERTICAL) != 0);
    c.clearTop = rows.top;
    c.clearBottom = rows.bottom;
    Impl::fillCopy(texture, c, 0, c.height);
  }
  return true;
}

void Video::beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Impl& m = *impl_;
  if (!m.ok) return;
  ++m.frames;
  m.largestCopyDrawing = 0;
  if (m.scene) SDL_SetRenderTarget(m.renderer, m.scene);
  SDL_SetRenderDrawColor(m.renderer, r, g, b, 255);
  SDL_RenderClear(m.renderer);
}

void Video::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
  assert(vertexCount >= 0 && indexCount >= 0 && indexCount % 3 == 0 &&
         "drawTriangles: counts must be non-negative, indices a whole number of triangles");
  Impl& m = *impl_;
  if (!m.ok || vertexCount == 0) return;
  // The software renderer keeps the corners with the frame's draws; others draw at once.
  std::vector<SDL_Vertex>& to = m.software ? m.drawVertices : m.scratch;
  const size_t first = m.software ? to.size() : 0;
  if (to.size() < first + vertexCount) to.resize(first + vertexCount);
  SDL_Vertex* corners = to.data() + first;
  const auto h = static_cast<float>(m.config.height);
  bool allOpaque = true;
  bool allClear = true;
  bool reachable = true;
  for (int i = 0; i < vertexCount && reachable; ++i) {
    const Vertex& v = vertices[i];
    // A node scaled to nothing or moved to infinity gives NaN or huge corners, which SDL's
    // integer rectangles (and ours) cannot hold: such a draw shows nothing anyway.
    reachable = std::fabs(v.x) <= kMaxDrawCoordinate && std::fabs(v.y) <= kMaxDrawCoordinate;
    corners[i] = SDL_Vertex{SDL_FPoint{v.x, h - v.y}, SDL_Color{v.r, v.g, v.b, v.a}, SDL_FPoint{v.u, v.v}};
    allOpaque = allOpaque && v.a == 255;
    allClear = allClear && v.a == 0;
  }
  if (allClear || !reachable) {
    if (m.software) to.resize(first);
    return;
  }
  // Blending an opaque source gives exactly the source, and SDL's software paths for an
  // unblended copy are several times faster (full-screen backdrops, stretched ones above all).
  const SDL_BlendMode mode = allOpaque && (!texture || texture->opaque()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // SDL's software triangles are slow, and its scaled blending slower still: sprites go
  // through resized copies and plain (or turned) rectangle copies instead.
  if (m.software) {
    m.record(texture, mode, vertexCount, indices, indexCount);
    return;
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture->handle(), mode);
  } else {
    SDL_SetRenderDrawBlendMode(m.renderer, mode);
  }
  SDL_RenderGeometry(m.renderer, texture ? texture->handle() : nullptr, m.scratch.data(), vertexCount,
                     indexCount > 0 ? indices : nullptr, indexCount);
}

void Video::endFrame() {
  Impl& m = *impl_;
  if (!m.ok) return;
  if (m.software) {
    m.makeFrameCopies();
    m.runDraws();
  }
  if (!m.window) {
    SDL_RenderFlush(m.renderer);  // the surface holds the frame once the queued drawing has run
    return;
  }
  SDL_SetRenderTarget(m.renderer, nullptr);
  m.queryOutput();
  SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
  SDL_RenderClear(m.renderer);
  const Letterbox box = letterbox(m.config.width, m.config.height, m.outputW, m.outputH);
  if (box.width > 0 && box.height > 0) {
    const SDL_Rect dst{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(m.renderer, m.scene, nullptr, &dst);
  }
  SDL_RenderPresent(m.renderer);
}

std::vector<std::uint8_t> Video::readPixels() const {
  const Impl& m = *impl_;
  const int w = m.config.width;
  const int h = m.config.height;
  std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
  if (!m.ok) return out;
  if (m.surface) {
    SDL_RenderFlush(m.renderer);
    SDL_LockSurface(m.surface);
    SDL_ConvertPixels(w, h, m.surface->format->format, m.surface->pixels, m.surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      out.data(), w * 4);
    SDL_UnlockSurface(m.surface);
  } else {
    SDL_Texture* previous = SDL_GetRenderTarget(m.renderer);
    SDL_SetRenderTarget(m.renderer, m.scene);
    SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
    SDL_SetRenderTarget(m.renderer, previous);
  }
  return out;
}

namespace {

// SDL_image writes its PNG through an SDL_RWops; this one appends to a byte vector.
size_t appendToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}

int closeVectorWriter(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool Video::encodePNG(std::vector<std::uint8_t>& png) const {
  png.clear();
  if (!impl_->ok) return false;
  std::vector<std::uint8_t> pixels = readPixels();
  const int w = impl_->config.width;
  const int h = impl_->config.height;
  if (fastPNGWriter()) return encodePNGFast(pixels.data(), w, h, png);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  SDL_RWops* rw = SDL_AllocRW();
  bool encoded = false;
  if (rw) {
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->write = appendToVector;
    rw->close = closeVectorWriter;
    rw->hidden.unknown.data1 = &png;
    encoded = IMG_SavePNG_RW(s, rw, 1) == 0;
  }
  SDL_FreeSurface(s);
  return encoded && !png.empty();
}

bool Video::savePNG(const std::string& path, std::string* error) const {
  std::vector<std::uint8_t> png;
  if (!encodePNG(png)) {
    if (error) *error = "cannot encode the picture";
    return false;
  }
  return writeWholeFile(path, png.data(), png.size(), error);
}

void Video::toggleFullscreen() {
  SDL_Window* window = impl_->window;
  if (!window) return;
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Video::windowSize(int& w, int& h) const {
  const Impl& m = *impl_;
  if (m.window) {
    SDL_GetWindowSize(m.window, &w, &h);
  } else {
    w = m.config.width;
    h = m.config.height;
  }
}

void Video::windowToScene(float wx, float wy, float& sx, float& sy) const {
  Impl& m = *impl_;
  float ox = wx;
  float oy = wy;
  if (m.window) {
    // Events come in window coordinates; on high-DPI screens the renderer has more pixels.
    m.queryOutput();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m.window, &ww, &wh);
    if (ww > 0 && wh > 0) {
      ox = wx * static_cast<float>(m.outputW) / static_cast<float>(ww);
      oy = wy * static_cast<float>(m.outputH) / static_cast<float>(wh);
    }
  }
  outputToScene(letterbox(m.config.width, m.config.height, m.outputW, m.outputH), m.config.width, m.config.height, ox,
                oy, sx, sy);
}

}  // namespace engine::sdl
