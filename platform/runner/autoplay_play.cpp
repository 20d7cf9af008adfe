// The play scenes' player. It holds the rod at its handle, watches the fish for an open
// mouth, brings the hook onto that fish, carries the fish to the net once the net is in,
// and starts again, until a popup ends the level. It goes by what a child sees: the fish
// pictures, where the nodes stand, and where the hook hangs from its finger; the mouths'
// rhythms it learns by watching, and the grip offsets it never reads. When the net is in but
// the hook cannot be brought over it with the finger on the glass, it lets go, as a child
// lets go over the net, and puts the finger down again where it was once the hook is empty.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/engine.hpp"
#include "engine/sprite.hpp"
#include "platform/runner/autoplay.hpp"
#include "play/play_scene.hpp"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr long kFinger = 0;
// The finger comes down on the rod this long after the scene appears.
constexpr int kFirstTouchFrames = 20;
// At most one window height a second; slower over the last part of a way, as a hand slows
// down before it stops, but never so slow that it lags behind a fish it follows.
constexpr float kHeightsPerSecond = 1.0f;
constexpr float kSlowRadius = 0.15f;   // of the window height
constexpr float kSlowestPart = 0.35f;  // of the top speed
// A fish that is already the aim is kept unless another is this much nearer.
constexpr float kKeepAim = 0.6f;
constexpr long kUnknown = -1;
// A finger lifted over the net comes down again at the latest after this long.
constexpr int kLiftedFrames = 90;

Vec2 centreOf(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
float length(Vec2 v) { return std::hypot(v.x, v.y); }

// Drawn on screen: the node and every parent shown.
bool shown(const engine::Node* n) {
  for (; n; n = n->parent()) {
    if (!n->visible()) return false;
  }
  return true;
}

// The open-mouth picture of any design, "3Toy_Fish.png" (shut: "3Toy_Fish2.png").
bool mouthOpen(const engine::Sprite& fish) {
  static constexpr const char* kOpen = "Toy_Fish.png";
  const std::string& p = fish.picture();
  const size_t n = std::strlen(kOpen);
  return p.size() >= n && p.compare(p.size() - n, n, kOpen) == 0;
}

class PlayScenePlayer final : public ScreenPlayer {
 public:
  bool handles(const char* layerClass) const override {
    return std::strncmp(layerClass, "PlayAreaToy", std::strlen("PlayAreaToy")) == 0;
  }
  void beforeStep(engine::Engine& engine, engine::Node& layer) override;
  void reset() override { *this = PlayScenePlayer(); }

 private:
  // What a child remembers of each fish's rhythm.
  struct Watch {
    bool open = false;
    long shutAt = kUnknown;      // frame the mouth was last seen shutting
    long shutFrames = kUnknown;  // how long it stayed shut last time
  };

  void grab(engine::Engine& engine, PlayScene& scene);
  // The end of the level: the finger comes off the glass. A player of the popup's buttons
  // would take over from here; the play player leaves them alone.
  void popupShown(engine::Engine& engine);
  void watchMouths(const PlayScene& scene, long frame);
  // Where the finger should be now; false when it should stay where it is.
  bool aimAtFish(const PlayScene& scene, Vec2 reach, long frame, Vec2& aim);
  Vec2 aimAtNet(const PlayScene& scene, Vec2 reach, bool netIn);
  bool netArrived(const PlayScene& scene);
  // Whether a move of the finger to `to` would bring the hook over the drop zone.
  bool wouldDrop(const PlayScene& scene, Vec2 to) const;
  // Whether, after a move of the finger to `to`, the hook would lie well inside `zone`'s
  // reach, swinging included.
  bool wouldMeet(const PlayScene& scene, Vec2 to, const Rect& zone) const;
  Vec2 nextFinger(Vec2 aim) const;
  // Lifts the finger where it is; it comes down again there once the hook is empty.
  void lift(engine::Engine& engine, long frame);
  void touchAgain(engine::Engine& engine, const PlayScene& scene, long frame);
  // Whether a touch at p would land on a button instead of the rod.
  bool onAButton(const PlayScene& scene, Vec2 p) const;
  bool onScreen(Vec2 p) const;
  Vec2 clampToScreen(Vec2 p) const;
  void moveFinger(engine::Engine& engine, Vec2 aim);

  bool down_ = false;
  bool done_ = false;
  long liftedAt_ = kUnknown;  // frame the finger came off the glass over the net
  bool liftFailed_ = false;   // letting go left the fish on the hook: do not try again
  Vec2 finger_;               // window pixels, bottom-left origin
  engine::Size window_;
  int aimedFish_ = 0;
  std::array<Watch, kFishSlots> watch_{};
  bool holding_ = false;  // a fish hung on the hook at the last look
  bool netCame_ = false;  // the net has moved since the fish was hooked
  Vec2 netFrom_;
  Vec2 lastNetAt_;
  float lastNetTurn_ = 0;
};

void PlayScenePlayer::beforeStep(engine::Engine& engine, engine::Node& layer) {
  auto* scene = dynamic_cast<PlayScene*>(&layer);
  if (!scene || done_) return;
  if (scene->LevelEnded) {
    popupShown(engine);
    return;
  }
  window_ = engine.windowSize();
  const long frame = engine.frame();
  watchMouths(*scene, frame);
  if (liftedAt_ != kUnknown) {
    touchAgain(engine, *scene, frame);
    return;
  }
  if (!down_) {
    if (frame >= kFirstTouchFrames) grab(engine, *scene);
    return;
  }
  // The rod follows the finger, so the hook hangs where the last move left it.
  const Vec2 reach = centreOf(scene->HookProbe->worldBoundingBox()) - finger_;
  if (scene->HeldFish) {
    const bool netIn = netArrived(*scene);
    const Vec2 aim = aimAtNet(*scene, reach, netIn);
    // The fish goes in only once the net is there: no move may touch the drop zone before.
    if (!netIn && wouldDrop(*scene, nextFinger(aim))) return;
    // The finger has gone as far as the glass lets it, and the hook is still beside the net.
    const Vec2 wanted = centreOf(scene->NetDropZone->worldBoundingBox()) - reach;
    if (netIn && !liftFailed_ && aim == finger_ && !onScreen(wanted) && !wouldDrop(*scene, finger_)) {
      lift(engine, frame);
      return;
    }
    moveFinger(engine, aim);
    return;
  }
  holding_ = false;
  netCame_ = false;
  liftFailed_ = false;
  Vec2 aim = finger_;
  if (aimAtFish(*scene, reach, frame, aim)) moveFinger(engine, aim);
}

void PlayScenePlayer::grab(engine::Engine& engine, PlayScene& scene) {
  // The handle: of the rod's grips, the one farthest from the hook.
  const Vec2 hook = centreOf(scene.HookProbe->worldBoundingBox());
  float farthest = -1;
  for (const engine::Sprite* grip : scene.RodGrip) {
    if (!grip) continue;
    const Vec2 at = scene.Rod->toWorldSpace(grip->position());
    if (length(at - hook) > farthest && onScreen(at)) {
      farthest = length(at - hook);
      finger_ = at;
    }
  }
  if (farthest < 0) return;
  const engine::TouchSet touch{{kFinger, finger_}};
  engine.post(engine::TouchBegan{touch});
  // The rod takes the grip on the first move; from the next frame on the hook's place
  // below the finger can be read.
  engine.post(engine::TouchMoved{touch});
  down_ = true;
}

void PlayScenePlayer::popupShown(engine::Engine& engine) {
  if (down_) engine.post(engine::TouchEnded{{{kFinger, finger_}}});
  down_ = false;
  done_ = true;
}

void PlayScenePlayer::lift(engine::Engine& engine, long frame) {
  engine.post(engine::TouchEnded{{{kFinger, finger_}}});
  down_ = false;
  liftedAt_ = frame;
}

void PlayScenePlayer::touchAgain(engine::Engine& engine, const PlayScene& scene, long frame) {
  const bool waitedLongEnough = frame - liftedAt_ >= kLiftedFrames;
  if (scene.HeldFish && !waitedLongEnough) return;
  if (scene.HeldFish) liftFailed_ = true;
  liftedAt_ = kUnknown;
  if (onAButton(scene, finger_)) return;  // the next frame grabs the rod at a grip instead
  // Where it was lifted, so that the rod is taken up again where it stands.
  const engine::TouchSet touch{{kFinger, finger_}};
  engine.post(engine::TouchBegan{touch});
  engine.post(engine::TouchMoved{touch});
  down_ = true;
}

bool PlayScenePlayer::onAButton(const PlayScene& scene, Vec2 p) const {
  for (const engine::Sprite* b :
       {scene.ChoiceButton, scene.SettingsButton, scene.MusicButton, scene.LikeButton, scene.ShareButton}) {
    if (b && shown(b) && b->worldBoundingBox().contains(p)) return true;
  }
  return false;
}

void PlayScenePlayer::watchMouths(const PlayScene& scene, long frame) {
  for (const SeatRow& s : scene.theme().seats) {
    const engine::Sprite* fish = scene.FishSprite[s.seat];
    if (!fish) continue;
    Watch& w = watch_[s.seat];
    const bool open = mouthOpen(*fish);
    if (open && !w.open && w.shutAt != kUnknown) w.shutFrames = frame - w.shutAt;
    if (!open && w.open) w.shutAt = frame;
    w.open = open;
  }
}

bool PlayScenePlayer::aimAtFish(const PlayScene& scene, Vec2 reach, long frame, Vec2& aim) {
  const float top = window_.height * kHeightsPerSecond;  // pixels a second
  float best = std::numeric_limits<float>::max();
  int bestFish = 0;
  for (const SeatRow& s : scene.theme().seats) {
    const int n = s.seat;
    const engine::Sprite* fish = scene.FishSprite[n];
    if (!fish || !shown(fish) || !scene.CatchZone[n]) continue;
    if (n <= scene.theme().hiddenFlags && scene.Hidden[n]) continue;  // under the rim
    const Rect zone = scene.CatchZone[n]->worldBoundingBox();
    Vec2 want = centreOf(zone) - reach;
    // A zone high on the toy may lie beyond the finger's reach by its centre and still be
    // met by the hook from the edge of the glass; one the hook cannot meet is left alone.
    if (!onScreen(want)) {
      want = clampToScreen(want);
      if (!wouldMeet(scene, want, zone)) continue;
    }
    // Seconds until the hook could be there and the mouth open: an open fish costs the way
    // only; a shut one the longer of the way and the wait its last rhythm predicts.
    float cost = length(want - finger_) / top;
    if (!mouthOpen(*fish)) {
      const Watch& w = watch_[n];
      if (w.shutAt == kUnknown || w.shutFrames == kUnknown) continue;
      const float wait = static_cast<float>(w.shutAt + w.shutFrames - frame) / 60.0f;
      cost = std::max(cost, wait) + 0.5f;  // an open mouth in reach is better than a promise
    }
    if (n == aimedFish_) cost *= kKeepAim;
    if (cost < best) {
      best = cost;
      bestFish = n;
      aim = want;
    }
  }
  aimedFish_ = bestFish;
  return bestFish != 0;
}

Vec2 PlayScenePlayer::aimAtNet(const PlayScene& scene, Vec2 reach, bool netIn) {
  aimedFish_ = 0;
  const Rect zone = scene.NetDropZone->worldBoundingBox();
  Vec2 target = centreOf(zone);
  // Until the net has slid in, wait just below it.
  if (!netIn) target.y = zone.minY() - scene.HookProbe->worldBoundingBox().height;
  return clampToScreen(target - reach);
}

bool PlayScenePlayer::wouldDrop(const PlayScene& scene, Vec2 to) const {
  // The hook swings a little further before the move arrives; a few pixels cover that.
  constexpr float kSwingSlack = 4;
  Rect probe = scene.HookProbe->worldBoundingBox();
  probe.x += to.x - finger_.x - kSwingSlack;
  probe.y += to.y - finger_.y - kSwingSlack;
  probe.width += 2 * kSwingSlack;
  probe.height += 2 * kSwingSlack;
  return probe.intersects(scene.NetDropZone->worldBoundingBox());
}

bool PlayScenePlayer::wouldMeet(const PlayScene& scene, Vec2 to, const Rect& zone) const {
  // The hook's box, shrunk on every side by more than its swing shifts it, so that the
  // hook meets the zone whichever way it swings.
  constexpr float kSwingMargin = 6;
  Rect probe = scene.HookProbe->worldBoundingBox();
  probe.x += to.x - finger_.x + kSwingMargin;
  probe.y += to.y - finger_.y + kSwingMargin;
  probe.width -= 2 * kSwingMargin;
  probe.height -= 2 * kSwingMargin;
  return probe.width > 0 && probe.height > 0 && probe.intersects(zone);
}

bool PlayScenePlayer::netArrived(const PlayScene& scene) {
  // The net has come and stopped. On wide windows it stops beyond the edge, out of sight,
  // while the drop zone stands where it belongs; so its stopping is what counts.
  const engine::Sprite& net = *scene.NetFront;
  if (!holding_) netFrom_ = net.position();
  holding_ = true;
  netCame_ |= !(net.position() == netFrom_);
  const bool still = net.position() == lastNetAt_ && net.rotation() == lastNetTurn_;
  lastNetAt_ = net.position();
  lastNetTurn_ = net.rotation();
  return netCame_ && still;
}

bool PlayScenePlayer::onScreen(Vec2 p) const {
  return p.x >= 0 && p.x <= window_.width && p.y >= 0 && p.y <= window_.height;
}

Vec2 PlayScenePlayer::clampToScreen(Vec2 p) const {
  return {std::clamp(p.x, 0.0f, window_.width), std::clamp(p.y, 0.0f, window_.height)};
}

Vec2 PlayScenePlayer::nextFinger(Vec2 aim) const {
  const float top = window_.height * kHeightsPerSecond / 60.0f;  // pixels a frame
  const float way = length(aim - finger_);
  const float part = std::clamp(way / (kSlowRadius * window_.height), kSlowestPart, 1.0f);
  const float stride = top * part;
  return way <= stride ? aim : finger_ + (aim - finger_) * (stride / way);
}

void PlayScenePlayer::moveFinger(engine::Engine& engine, Vec2 aim) {
  const Vec2 next = nextFinger(aim);
  // A finger on the glass sends a move every frame it travels; one that rests sends none.
  if (next == finger_) return;
  finger_ = next;
  engine.post(engine::TouchMoved{{{kFinger, finger_}}});
}

}  // namespace

std::unique_ptr<ScreenPlayer> MakePlayScenePlayer() { return std::make_unique<PlayScenePlayer>(); }
