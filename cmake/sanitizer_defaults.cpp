// Linked into every executable of a sanitizer build. Libraries that keep caches for the
// life of the process (fontconfig, reached through cairo and SDL_ttf) are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
