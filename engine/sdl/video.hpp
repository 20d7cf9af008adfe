// The drawing backend: a real window or a memory surface, one SDL renderer for both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// A decoded picture on the renderer. Sizes are in pixels. Owned through shared_ptr:
// the texture cache and every sprite showing it share one.
class Texture {
 public:
  Texture(SDL_Texture* handle, int width, int height);
  // Tied to a renderer: once `renderer` has expired the renderer has freed the handle itself.
  // `opaque`: every pixel has full alpha, so fully opaque draws may skip blending.
  Texture(SDL_Texture* handle, int width, int height, std::weak_ptr<const void> renderer, bool opaque);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Texture* handle() const { return handle_; }
  bool opaque() const { return opaque_; }

 private:
  SDL_Texture* handle_;
  int width_;
  int height_;
  bool tied_ = false;
  bool opaque_ = false;
  std::weak_ptr<const void> renderer_;
  // Software renderer only: the picture resized (and mirrored) as it was lately drawn, since
  // SDL blends a 1:1 copy several times faster than it scales while blending.
  friend class Video;
  struct Resized;
  mutable std::unique_ptr<Resized> resized_;
  // Software renderer only: where the renderer keeps the pixels (ARGB8888, rows `pitch_`
  // pixels apart), read when resized copies are made.
  const std::uint32_t* memory_ = nullptr;
  int pitch_ = 0;
  int clearTop_ = 0, clearBottom_ = 0;  // wholly transparent rows, skipped when drawn
};

// A picture decoded into main memory (ARGB8888, the frame's layout), ready to become a texture
// without decoding again. Decoding needs no renderer, so it may run on any thread once the
// libraries are started (a Video exists).
class Picture {
 public:
  explicit Picture(SDL_Surface* decoded);  // takes the surface, in any layout
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  int width() const;
  int height() const;
  bool opaque() const { return opaque_; }  // every pixel has full alpha
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* owner_;    // holds the pixels
  SDL_Surface* surface_;  // the pixels as ARGB8888: `owner_` itself, or a view of it
  bool opaque_;
};

// Decodes a PNG (or any SDL_image format). Null when the file is missing or broken.
std::shared_ptr<Picture> decodePicture(const std::string& path);
// A thread other than SDL's own that called decodePicture calls this before it ends: SDL keeps
// a failed decode's message per thread, and only its own threads give that memory back.
void endDecodingThread();

// One corner of a drawn triangle: position in window pixels with the origin at the
// BOTTOM-left and y up (the backend flips it), texture coordinate 0..1 with v = 0 at the
// picture's top, colour 0..255 (tint times opacity).
struct Vertex {
  float x, y;
  float u, v;
  std::uint8_t r, g, b, a;
};

struct VideoConfig {
  int width = 720;  // scene size in pixels
  int height = 1280;
  bool headless = false;  // memory surface and software renderer, no window
  std::string title = "Fish Carousel";
};

// Whether a window can open here: a display SDL can show on. Otherwise `why` says so in the
// same one line a failed window gives. Asked before anything else starts (the sound card
// among them), so that a run without a display fails with that line alone.
bool DisplayAvailable(std::string& why);

// Window pixels beyond this distance from the origin are not drawn (2^24: floats are exact
// to the pixel up to there, and any window is far smaller).
inline constexpr float kMaxDrawCoordinate = 16777216.0f;

class Video {
 public:
  // Opens the window (fitted to the display, letterboxed when resized) or the memory
  // surface. On failure `ok()` is false and `error()` says why in one line.
  explicit Video(const VideoConfig& config);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  bool ok() const;
  const std::string& error() const;
  bool headless() const;
  // Shows a PNG as the window's icon. False headless or when the picture cannot be read.
  bool setIcon(const std::string& path);
  // A setIcon() picture is shown.
  bool hasIcon() const;
  // The window's title as the window system has it; headless: the configured title.
  std::string title() const;
  // Which SDL renderer draws, on which video driver: "opengl on x11", "software (headless)".
  std::string rendererName() const;
  int width() const;  // scene width in pixels (never changes with window resizing)
  int height() const;

  // Decodes a PNG (or any SDL_image format). Null when the file is missing or broken.
  std::shared_ptr<Texture> loadTexture(const std::string& path);
  // A texture of a decoded picture, which stays as it is. Null when the renderer refuses it.
  std::shared_ptr<Texture> makeTexture(const Picture& picture);
  // Where sprites are drawn from resized copies (the software renderer): makes the copy of
  // `texture` at `width` x `height` now, so that a frame drawing it there makes none.
  void prepareResized(const Texture& texture, int width, int height);
  // Frames begun so far.
  long framesDrawn() const;
  // The largest resized copy the last frame made while drawing, in pixels (0: none).
  long largestCopyLastFrame() const;
  // Textures live in main memory (the software renderer): a texture is itself the decoded
  // picture, and releasing it gives no graphics memory back.
  bool texturesInMemory() const;
  // Renders one line of text with a TTF font (cached per path and size). Null on failure.
  std::shared_ptr<Texture> renderText(const std::string& fontPath, int pointSize, const std::string& text);
  // The same line in main memory, white on clear.
  std::shared_ptr<Picture> renderTextPicture(const std::string& fontPath, int pointSize, const std::string& text);
  // Gives `texture` the pixels of a picture of its own size, in place (and its resized copies
  // with them), making nothing new. False, with the texture as it was, when the sizes differ
  // or the texture's layout is not the picture's.
  bool updateTexture(Texture& texture, const Picture& picture);

  void beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // Draws textured triangles; `texture` may be null for plain colour.
  // A draw with a corner that is not finite or lies beyond kMaxDrawCoordinate is skipped.
  void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount);
  void endFrame();  // presents the window; headless: finishes the drawing into the surface

  // The last finished frame (call after endFrame) as tightly packed RGBA rows, top row first.
  std::vector<std::uint8_t> readPixels() const;
  // The last finished frame as the bytes of a PNG file; false when it cannot be encoded.
  bool encodePNG(std::vector<std::uint8_t>& png) const;
  // encodePNG written to `path`, every write checked through the close; false with `error`
  // (the system's reason, such as "No space left on device") when the file is not complete.
  bool savePNG(const std::string& path, std::string* error = nullptr) const;

  void toggleFullscreen();
  // Maps a point of the real window (top-left origin, window pixels) to scene pixels with
  // the origin at the bottom-left, undoing the letterbox.
  void windowToScene(float wx, float wy, float& sx, float& sy) const;
  // The window's size in window coordinates (what mouse and finger events use); headless:
  // the scene size.
  void windowSize(int& w, int& h) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
