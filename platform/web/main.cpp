// fish-carousel in the browser. The page (shell/page.js) hands over its query string and its
// viewport as the arguments; each animation frame drives the run; the page calls the
// exported fc_web_* functions for the back button, the late data pack and the tests' reads.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <emscripten.h>

#include "platform/web/page_options.hpp"
#include "platform/web/web_host.hpp"

namespace {

// The page's side of the host, reached through Module.fcHost (shell/page.js).
class JsPage final : public PageBridge {
 public:
  void firstFrame() override {
    EM_ASM({ Module.fcHost.firstFrame(); });
  }
  void hostRequest(const std::string& name) override {
    EM_ASM({ Module.fcHost.hostRequest(UTF8ToString($0)); }, name.c_str());
  }
  void saveSettings(const std::string& text) override {
    EM_ASM({ Module.fcHost.saveSettings(UTF8ToString($0)); }, text.c_str());
  }
};

JsPage g_page;
std::unique_ptr<WebHost> g_host;
std::string g_dump;

void onAnimationFrame() { g_host->animationFrame(emscripten_get_now() / 1000.0); }

double argNumber(int argc, char** argv, int i, double fallback) {
  return argc > i ? std::strtod(argv[i], nullptr) : fallback;
}

}  // namespace

extern "C" {
// Fixed steps taken so far.
EMSCRIPTEN_KEEPALIVE long fc_web_frame_count() { return g_host ? g_host->frameCount() : 0; }
// Pointer presses delivered so far.
EMSCRIPTEN_KEEPALIVE long fc_web_pointer_downs() { return g_host ? g_host->pointerDowns() : 0; }
// The scene dump as JSON text, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* fc_web_dump() {
  g_dump = g_host ? g_host->dumpText() : "null";
  return g_dump.c_str();
}
// The browser's back button.
EMSCRIPTEN_KEEPALIVE void fc_web_back() {
  if (g_host) g_host->back();
}
// The second data pack is in the file system.
EMSCRIPTEN_KEEPALIVE void fc_web_rest_arrived() {
  if (g_host) g_host->restArrived();
}
}

int main(int argc, char** argv) {
  const Viewport viewport{argNumber(argc, argv, 2, 720), argNumber(argc, argv, 3, 1280), argNumber(argc, argv, 4, 1)};
  RunOptions options;
  for (const std::string& problem : readPageQuery(argc > 1 ? argv[1] : "", viewport, options))
    std::fprintf(stderr, "fish-carousel: %s (left out)\n", problem.c_str());
  // The data packs put every file under /assets; page.js restores the settings into /prefs.
  options.assets.flag = "/assets";
  options.settingsFile = [] { return std::string("/prefs/settings.json"); };
  options.windowIcon = false;  // the page's manifest and favicon carry the icon
  g_host = std::make_unique<WebHost>(std::move(options), g_page, WebHost::kSplashLastFrame);
  if (const int failed = g_host->start()) return failed;
  emscripten_set_main_loop(onAnimationFrame, 0, 0);
  return 0;
}
