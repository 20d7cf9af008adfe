// The child at the screens around play: waits out the splash, presses Play, leafs to the
// theme card it wants, opens it, picks a time row, Done, a hand; and once a level has ended,
// presses the popup's home button to go back to the menu.
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "app/shared_state.hpp"
#include "platform/runner/autoplay.hpp"

namespace {

// A child's pauses, in frames of the fixed step.
constexpr long kLookFrames = 60;        // looks at a new screen before touching it
constexpr long kBetweenTaps = 40;       // after a tap, before the next
constexpr long kReadPopupFrames = 120;  // reads the end-of-level popup before going home

// Time rows of the choice screen's time popup, by the seconds they choose.
constexpr int kRowSeconds[5] = {0, 120, 180, 300, 500};

engine::Node* FindNamed(engine::Node& n, const std::string& name) {
  if (n.name() == name && !n.removed()) return &n;
  for (const auto& c : n.children()) {
    if (engine::Node* f = FindNamed(*c, name)) return f;
  }
  return nullptr;
}

std::string Indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

bool IsPlayScene(const char* layerClass) { return std::strncmp(layerClass, "PlayAreaToy", 11) == 0; }

int Clamped(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

class FrontEndPlayer : public ScreenPlayer {
 public:
  // The choices to make, read from the shared state as the command line left it.
  FrontEndPlayer() : card_(Clamped(Level_Index, 1, 3)), row_(RowOf(Timer_Index)), hand_(Hand_Index == 2 ? 2 : 1) {}

  bool handles(const char* layerClass) const override {
    return std::strcmp(layerClass, "MainMenu") == 0 || std::strcmp(layerClass, "ChooseBunch") == 0 ||
           std::strcmp(layerClass, "LoadingScreen") == 0 || IsPlayScene(layerClass);
  }

  void reset() override {
    seenFrom_ = -1;
    nextTouch_ = 0;
    rowPicked_ = false;
    wentHome_ = false;
  }

  void beforeStep(engine::Engine& engine, engine::Node& layer) override {
    const long now = engine.frame();
    if (!IsPlayScene(layer.className())) cameThroughFrontEnd_ = true;
    if (seenFrom_ < 0) seenFrom_ = now;
    if (liftAt_ >= 0 && now >= liftAt_) {
      engine.post(engine::TouchEnded{{{kFinger, lastTap_}}});
      liftAt_ = -1;
      nextTouch_ = now + kBetweenTaps;
      return;
    }
    if (liftAt_ >= 0 || now < seenFrom_ + kLookFrames || now < nextTouch_) return;
    const std::string screen = layer.className();
    if (screen == "MainMenu") {
      tapNode(engine, layer, "PlayButton");
    } else if (screen == "ChooseBunch") {
      choose(engine, layer);
    } else if (IsPlayScene(screen.c_str())) {
      goHomeAfterTheLevel(engine, layer);
    }
  }

 private:
  static constexpr long kFinger = 7;  // apart from the finger on the rod

  static int RowOf(int seconds) {
    for (int row = 1; row <= 4; ++row) {
      if (kRowSeconds[row] == seconds) return row;
    }
    return 2;  // the screen's own choice
  }

  void choose(engine::Engine& engine, engine::Node& layer) {
    nlohmann::json state = nlohmann::json::object();
    layer.dumpState(state);
    const std::string popup = state.value("OpenPopup", "none");
    if (popup == "time") {
      if (!rowPicked_) {
        rowPicked_ = tapNode(engine, layer, Indexed("TimeRow", row_));
      } else {
        tapNode(engine, layer, "DoneButton");
      }
    } else if (popup == "hand") {
      tapNode(engine, layer, hand_ == 1 ? "LeftHand" : "RightHand");
    } else {
      const int shown = cardShown(layer);
      if (shown == 0) return;  // a card is still on its way in
      if (shown < card_) {
        tapNode(engine, layer, "RightArrow");
      } else if (shown > card_) {
        tapNode(engine, layer, "LeftArrow");
      } else {
        rowPicked_ = false;
        tapNode(engine, layer, Indexed("Card", shown));
      }
    }
  }

  // The card standing at full size, 0 while cards are changing.
  static int cardShown(engine::Node& layer) {
    int shown = 0;
    for (int n = 1; n <= 3; ++n) {
      const engine::Node* c = FindNamed(layer, Indexed("Card", n));
      if (!c || !c->visible()) continue;
      if (c->scaleX() < 1 || shown) return 0;
      shown = n;
    }
    return shown;
  }

  void goHomeAfterTheLevel(engine::Engine& engine, engine::Node& layer) {
    // A run started at a play scene (--scene) ends on its popup.
    if (!cameThroughFrontEnd_) return;
    const engine::Node* panel = FindNamed(layer, "PopupPanel");
    if (wentHome_ || !panel || !panel->visible()) {
      popupSince_ = -1;
      return;
    }
    const long now = engine.frame();
    if (popupSince_ < 0) popupSince_ = now;
    if (now < popupSince_ + kReadPopupFrames) return;
    wentHome_ = tapNode(engine, layer, "HomeButton");
  }

  // Puts a finger down on the middle of the named node; it lifts on the next frame.
  bool tapNode(engine::Engine& engine, engine::Node& layer, const std::string& name) {
    const engine::Node* n = FindNamed(layer, name);
    if (!n || !n->visible()) return false;
    const engine::Rect b = n->worldBoundingBox();
    if (b.width <= 0 || b.height <= 0) return false;
    lastTap_ = {b.x + b.width / 2, b.y + b.height / 2};
    engine.post(engine::TouchBegan{{{kFinger, lastTap_}}});
    liftAt_ = engine.frame() + 1;
    return true;
  }

  const int card_;  // 1..3
  const int row_;   // 1..4
  const int hand_;  // 1 left, 2 right
  long seenFrom_ = -1;
  long nextTouch_ = 0;
  long liftAt_ = -1;
  long popupSince_ = -1;
  engine::Vec2 lastTap_;
  bool rowPicked_ = false;
  bool wentHome_ = false;
  bool cameThroughFrontEnd_ = false;  // kept across screens
};

}  // namespace

std::unique_ptr<ScreenPlayer> MakeFrontEndPlayer() { return std::make_unique<FrontEndPlayer>(); }
