// Process-wide start-up of SDL's event queue, SDL_image and SDL_ttf, counted: the first user
// starts them, the last one shuts them down, so Video objects can follow one another.
#pragma once

namespace engine::sdl {

class LibraryUse {
 public:
  // quitOnSignal: let Ctrl-C arrive as a quit request (window runs) rather than end the process
  // (headless runs, which never poll). Only the first user of a round decides.
  explicit LibraryUse(bool quitOnSignal);
  ~LibraryUse();
  LibraryUse(const LibraryUse&) = delete;
  LibraryUse& operator=(const LibraryUse&) = delete;

  bool ok() const { return ok_; }  // false: SDL's event queue could not start

 private:
  bool ok_ = false;
};

}  // namespace engine::sdl
