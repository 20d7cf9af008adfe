// The rod under the finger, the invisible hook probe, the catch and the drop into the net.
#include "engine/engine.hpp"
#include "play/play_scene.hpp"
#include "play/play_text.hpp"
#include "play/theme/picture_names.hpp"
#include "screen/shared_state.hpp"

namespace {

engine::Audio& Audio() { return engine::Engine::current().audio(); }

}  // namespace

const GripRow& PlayScene::gripRow(int grip) const {
  const GripRow* fallback = &theme_.grips.front();
  for (const GripRow& g : theme_.grips) {
    if (g.grip == grip) return g;
    if (g.grip == theme_.defaultGrip) fallback = &g;
  }
  return *fallback;
}

engine::Vec2 PlayScene::probeOffset() const { return gripRow(GripIndex).probe[hand()]; }

void PlayScene::onTouchBegan(const engine::TouchSet& touches) {
  const engine::Vec2 world = touches.front().location;
  const engine::Vec2 inRod = Rod->toNodeSpace(world);
  PanelTouchPoint = PopupPanel->toNodeSpace(world);
  bool gripped = false;
  for (const GripRow& g : theme_.grips) {
    if (RodGrip[g.grip]->boundingBox().contains(inRod)) {
      Rod->setAnchor(g.anchor[hand()]);
      GripIndex = g.grip;
      gripped = true;
      break;
    }
  }
  if (!gripped && !theme_.rod.missKeepsGrip) Rod->setAnchor(gripRow(theme_.defaultGrip).anchor[hand()]);
  TouchPoint = toNodeSpace(world);
  if (PopupPanel->visible()) {
    popupButtons();
  } else {
    TouchOnSprite();
  }
}

void PlayScene::onTouchMoved(const engine::TouchSet& touches) {
  const engine::Vec2 p = touchInLayer(touches);
  if (PopupPanel->visible()) return;
  // The shift is a length of the rod, which is drawn at MinScale: in ScaleX it would carry the
  // rod away from the finger on windows wider than the layout's shape.
  Rod->setPosition({p.x + theme_.rod.dragShift * MinScale, p.y});
  HookProbe->setPosition(Rod->position() + probeOffset() * MinScale);
  const engine::Rect probe = HookProbe->boundingBox();
  for (const SeatRow& s : theme_.seats) {
    const int n = s.seat;
    if (!probe.intersects(toy_.CatchZone[n]->boundingBox())) continue;
    if (!toy_.FishSprite[n]->visible() || !toy_.mouthOpen(n) || HeldFish != 0) continue;
    if (toy_.hidden(n)) continue;
    MoveFishTexture(FishPicture(s.cycleDesign, FishLook::Net).c_str(),
                    FishPicture(s.cycleDesign, FishLook::NetEye).c_str(), toy_.FishSprite[n], toy_.FishEye[n]);
    return;
  }
  if (HeldFish == 1 && netInPlace() && probe.intersects(NetDropZone->boundingBox())) Change_IsMoveValue();
}

void PlayScene::onTouchEnded(const engine::TouchSet&) {
  if (theme_.rod.releaseDelivery < 0) return;
  runAction(engine::act::sequence(engine::act::wait(theme_.rod.releaseDelivery), engine::act::call([this] {
                                    if (HeldFish == 1 && netInPlace()) Change_IsMoveValue();
                                  })));
}

void PlayScene::MoveFishTexture(const char* netPicture, const char* netEyePicture, engine::Sprite* fish,
                                engine::Sprite* eye) {
  using namespace engine::act;
  Audio().playEffect("CatchFish.mp3", 1.0f, 0.0f, 1.0f);
  ++CaughtCount;
  CountLabel->setText(CountText(CaughtCount));
  eye->stopAllActions();
  eye->setVisible(false);
  fish->setVisible(false);
  Line->runAction(sequence(scaleTo(0.25, 1, 0.8f), scaleTo(0.25, 1)));
  HeldFish = 1;
  HookFish->runAction(jumpTo(0.5, {7, 33}, 40, 1));
  // The hop reads its start when it first runs, on the next frame: from here.
  HookFish->setPosition({7, 0});
  HookFish->setPicture(netPicture);
  HookFishEye->setPicture(netEyePicture);
  HookFish->setVisible(true);
  sendNetIn();
}

void PlayScene::Change_IsMoveValue() {
  Audio().playEffect("Topli.mp3", 1.0f, 0.0f, 1.0f);
  HeldFish = 0;
  if (CaughtCount >= 1 && CaughtCount <= kNetFish) {
    NetFish[CaughtCount]->setVisible(true);
    NetFish[CaughtCount]->setPicture(HookFish->picture());
    NetFishEye[CaughtCount]->setPicture(HookFishEye->picture());
  }
  HookFish->setVisible(false);
  sendNetAway();
  if (CaughtCount == theme_.total) {
    unschedule("TimerCall");
    scheduleOnce("LevelCmpltPopup", 0, [this](float dt) { LevelCmpltPopup(dt); });
  }
}

// Across, the net keeps its design distance from the drop zone in the net's own scale, so
// that the zone lies in the bag on every window. Where ScaleX is MinScale (every window as
// tall as the layout or taller) this is the stretch placement of the design point itself;
// on wider windows the stretch placement would leave the net beside the zone, off-screen on
// a landscape window.
engine::Vec2 PlayScene::netInPoint() const {
  const int h = hand();
  const engine::Vec2 in = GetPositionMin(kNetIn[h]);
  return {NetDropZone->position().x + (kNetIn[h].x - kDropZone[h].x) * MinScale, in.y};
}

// A net still on its way in or out is stopped first, so that the two slides never fight
// over its position (a quick catch after a drop would otherwise leave it parked off-screen).
// The net stands in place from the end of its slide; its tilt that follows is the net
// settling where it stands.
void PlayScene::sendNetIn() {
  using namespace engine::act;
  const int h = hand();
  netInPlace_ = false;
  for (engine::Sprite* net : {NetBack, NetFront}) {
    net->stopAllActions();
    if (h == 1) net->setScale(-MinScale, MinScale);
    net->setPosition(GetPositionMin(kNetParked[h]));
    net->setRotation(0);
    net->runAction(sequence(moveTo(0.5, netInPoint()), call([this] { netInPlace_ = true; }),
                            rotateTo(0.15, h == 0 ? -25.0f : 25.0f)));
  }
}

void PlayScene::sendNetAway() {
  using namespace engine::act;
  const int h = hand();
  netInPlace_ = false;
  for (engine::Sprite* net : {NetBack, NetFront}) {
    net->stopAllActions();
    net->runAction(sequence(rotateTo(0.15, 15), moveTo(0.5, GetPositionMin(kNetParked[h]))));
  }
}
