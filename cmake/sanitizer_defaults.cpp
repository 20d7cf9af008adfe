// Linked into every executable of a sanitizer build. Libraries that keep allocations for the
// life of the process are not leaks of ours: fontconfig's caches (reached through cairo and
// SDL_ttf) and libdbus's globals (SDL talks to the session bus in window runs and leaves the
// library's shutdown to the application).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
