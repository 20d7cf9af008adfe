// Linked into every executable of a sanitizer build. Libraries that keep allocations for the
// life of the process are not leaks of ours: fontconfig's caches (reached through cairo and
// SDL_ttf) and libdbus's globals (SDL talks to the session bus in window runs and leaves the
// library's shutdown to the application).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}

// SDL unloads Mesa's GL driver when the window goes, and the driver's last few allocations
// (freed only while it is loaded) then show at exit as leaks in "<unknown module>", which no
// suppression can name without hiding our own. Unloading is a no-op in these builds: the
// driver stays loaded, and a window run is clean with every leak of ours still reported.
extern "C" int dlclose(void*) { return 0; }
