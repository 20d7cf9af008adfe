// The play scene's set-up: every node, in the order the toy is built.
#include <cassert>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "host/interface_jni.hpp"
#include "play/play_scene.hpp"
#include "play/play_text.hpp"
#include "play/theme/picture_names.hpp"
#include "screen/node_name.hpp"
#include "screen/shared_state.hpp"

namespace {

using engine::Vec2;

// Returns the node with its own type, so that a child can be added, named and stored in one
// expression.
template <class T>
T* named(T* node, const std::string& name) {
  node->setName(name);
  return node;
}

}  // namespace

PlayScene::PlayScene(const Theme& theme) : theme_(theme), toy_(theme, true) {}

// Builds the scene in dependency order: later steps position, hide or animate nodes that earlier
// ones created. When beginSetup fails, it returns false before any node is added.
bool PlayScene::setup() {
  if (!beginSetup(theme_.rule, true)) return false;
  // Must come before addBadges, which renders the clock's texts from Timer_Index; a value of 0 or
  // less has become 180 by then.
  checkLevelLength();
  // Reset before addBadges, whose count label shows CaughtCount at once.
  CaughtCount = 0;
  GripIndex = 2;
  HeldFish = 0;
  addFrame();
  addNet();
  addBadges();
  toy_.build(*this);
  addRod();
  // Needs both the net and the rod, since it moves them to the side of the chosen hand.
  applyHand();
  toy_.addCatchZones();
  // Probe, catch zones and grips are made transparent, not removed: the touch code still tests
  // their bounding boxes.
  HookProbe->setOpacity(0);
  for (const SeatRow& s : theme_.seats) toy_.CatchZone[s.seat]->setOpacity(0);
  for (const GripRow& g : theme_.grips) RodGrip[g.grip]->setOpacity(0);
  // Runs actions on seats and catch zones, so both must have been built.
  toy_.RoundAnimation();
  startClock();
  addPopup();
  addMenu();
  Gate.build(*this);
  SoundCheck();
  InterfaceJNI::BannerShow_Footer();
  return true;
}

// Writes the state as JSON. CentrePoint and Hidden appear only for themes that have them, so a
// reader must allow for missing keys.
void PlayScene::dumpState(nlohmann::json& out) const {
  out["Theme"] = theme_.number;
  out["CaughtCount"] = CaughtCount;
  out["HeldFish"] = HeldFish;
  out["GripIndex"] = GripIndex;
  out["MenuOpen"] = MenuOpen;
  out["LevelEnded"] = LevelEnded;
  out["ClockHeldFrames"] = ClockHeldFrames;
  Gate.dumpState(out);
  auto pair = [](engine::Vec2 v) { return nlohmann::json::array({v.x, v.y}); };
  out["TouchPoint"] = pair(TouchPoint);
  out["PanelTouchPoint"] = pair(PanelTouchPoint);
  out["MenuOrigin"] = pair(MenuOrigin);
  out["MenuStep"] = pair(MenuStep);
  nlohmann::json rings = nlohmann::json::array();
  for (const Ring& r : toy_.Rings) {
    nlohmann::json points = nlohmann::json::array();
    for (const engine::Vec2& p : r.points) points.push_back(pair(p));
    rings.push_back(std::move(points));
  }
  out["Rings"] = std::move(rings);
  if (theme_.centre) out["CentrePoint"] = pair(toy_.CentrePoint);
  if (theme_.hiddenFlags > 0) {
    nlohmann::json flags = nlohmann::json::array();
    // Flags start at 1, so the array's first entry belongs to seat 1.
    for (int n = 1; n <= theme_.hiddenFlags; ++n) flags.push_back(toy_.Hidden[n]);
    out["Hidden"] = std::move(flags);
  }
}

// The two backgrounds stretch by ScaleX and ScaleY to fill the window, while the button takes
// MinScale on both axes and keeps its shape.
void PlayScene::addFrame() {
  Background = named(addChild(engine::makeSprite("Play_Background.png"), 0), "Background");
  Background->setPosition(GetPositionMin({320, 568}));
  Background->setScale(ScaleX, ScaleY);
  BackgroundLower = named(addChild(engine::makeSprite("Play_BackgroundDownSide.png"), 0), "BackgroundLower");
  BackgroundLower->setPosition(GetPositionMin({320, 568}));
  BackgroundLower->setScale(ScaleX, ScaleY);
  ChoiceButton = named(addChild(engine::makeSprite("Next_BT.png"), 1), "ChoiceButton");
  ChoiceButton->setPosition(GetPositionMin({55, 1085}));
  ChoiceButton->setScale(MinScale);
}

// The net is two sprites with the same position, scale and anchor, because sendNetIn and
// sendNetAway run the same moves on both. A change to one half must be made to the other, or they
// drift apart.
void PlayScene::addNet() {
  NetBack = named(addChild(engine::makeSprite("Net2.png"), 15), "NetBack");
  NetBack->setPosition(GetPositionMin(kNetParked[0]));
  NetBack->setScale(MinScale);
  NetBack->setAnchor({1, 1});
  for (int i = 1; i <= kNetFish; ++i) {
    // Theme rows count from 0, net fish from 1.
    const NetFishRow& row = theme_.net[static_cast<size_t>(i - 1)];
    // Eight designs repeat: fish 8 gets design 8 and fish 9 gets design 1. The picture is
    // provisional, as Change_IsMoveValue replaces it with the caught fish's when it shows the
    // sprite.
    const int k = (i - 1) % 8 + 1;
    // Children of the back half, so the collected fish slide and tilt with the net.
    NetFish[i] = named(NetBack->addChild(engine::makeSprite(FishPicture(k, FishLook::Net))), Indexed("NetFish", i));
    NetFish[i]->setPosition(row.at);
    NetFish[i]->setRotation(row.rotation);
    NetFish[i]->setScale(row.scale);
    NetFish[i]->setVisible(false);
    NetFishEye[i] =
        named(NetFish[i]->addChild(engine::makeSprite(FishPicture(k, FishLook::NetEye))), Indexed("NetFishEye", i));
    NetFishEye[i]->setPosition({56, 66});
  }
  NetFront = named(addChild(engine::makeSprite("Net1.png"), 15), "NetFront");
  NetFront->setPosition(GetPositionMin(kNetParked[0]));
  NetFront->setScale(MinScale);
  NetFront->setAnchor({1, 1});
  NetDropZone = named(addChild(engine::makeSprite("Nett_Dummy.png"), 15), "NetDropZone");
  NetDropZone->setPosition(GetPositionMin(kDropZone[0]));
  NetDropZone->setRotation(-25);
  NetDropZone->setScale(MinScale);
  // Never seen, but its bounding box decides whether the hook is over the net, and netInPoint
  // places the net relative to it.
  NetDropZone->setOpacity(0);
}

void PlayScene::addBadges() {
  ThemeTitle = named(addChild(engine::makeSprite(theme_.title), 0), "ThemeTitle");
  ThemeTitle->setPosition(GetPositionMin({320, 1070}));
  ThemeTitle->setScale(ScaleX, ScaleY);
  CountBadge = named(addChild(engine::makeSprite(theme_.countBadge), 0), "CountBadge");
  CountBadge->setPosition(GetPositionMin({210, 1085}));
  CountBadge->setScale(MinScale);
  CountLabel = named(CountBadge->addChild(engine::makeLabel(kFont, 30, CountText(CaughtCount))), "CountLabel");
  CountLabel->setPosition({94, 33});
  ClockBadge = named(addChild(engine::makeSprite(theme_.clockBadge), 0), "ClockBadge");
  ClockBadge->setPosition(GetPositionMin({430, 1085}));
  ClockBadge->setScale(MinScale);
  // kUnlimited is a positive number as well, so it is told apart here before ClockTexts or
  // ClockText could take it for seconds.
  const bool unlimited = Timer_Index == kUnlimited;
  // Every second of the clock shows a new text: rendered now (once a run), not as it ticks.
  if (!unlimited) engine::Engine::current().texts().prepare(kFont, 30, ClockTexts(Timer_Index));
  ClockLabel =
      named(ClockBadge->addChild(engine::makeLabel(kFont, 30, unlimited ? kUnlimitedText : ClockText(Timer_Index))),
            "ClockLabel");
  ClockLabel->setPosition({120, 33});
  if (unlimited) ClockLabel->setScale(0.75f);
}

void PlayScene::addRod() {
  const RodSetup& rod = theme_.rod;
  Rod = named(addChild(engine::makeSprite("Fishing_Hook.png"), 50), "Rod");
  Rod->setPosition(GetPositionMinComman(rod.at[0]));
  Rod->setScale(MinScale);
  Rod->setAnchor(rod.anchor);
  Line = named(Rod->addChild(engine::makeSprite("Line_Level2.png")), "Line");
  Line->setPosition({292, 150});
  // Anchored at the middle of its top edge, so the line swings from where it hangs on the rod.
  Line->setAnchor({0.5f, 1});
  for (const GripRow& g : theme_.grips) {
    // Grips are children of the rod: onTouchBegan converts the touch into the rod's space before
    // testing their boxes.
    RodGrip[g.grip] = named(Rod->addChild(engine::makeSprite("Star2.png")), Indexed("RodGrip", g.grip));
    RodGrip[g.grip]->setPosition(g.inRod);
    RodGrip[g.grip]->setScale(0.6f);
  }
  Hook = named(Line->addChild(engine::makeSprite("Fishing_Hook1.png")), "Hook");
  Hook->setPosition({2, 165});
  // A child of the scene, not of the hook, so its bounding box can be compared directly with the
  // drop zone's.
  HookProbe = named(addChild(engine::makeSprite("Fishing_Hook1.png"), 5), "HookProbe");
  HookProbe->setColor({0, 255, 0});
  // Anchors are fractions of the picture's size, so this pivot lies 28.7 picture heights above the
  // bottom edge. Rotating the probe thus swings it on a long arc like the hook on its line.
  HookProbe->setAnchor({0.5f, 28.7f});
  HookProbe->setScale(0.9f * MinScale);
  HookFish = named(Hook->addChild(engine::makeSprite("3Toy_Fish3.png"), 6), "HookFish");
  // The resting place on the hook; the hop in MoveFishTexture ends at this same point, so change
  // both together.
  HookFish->setPosition({7, 33});
  HookFish->setScale(0.9f);
  HookFish->setVisible(false);
  HookFishEye = named(HookFish->addChild(engine::makeSprite("3Toy_Fish3eye.png")), "HookFishEye");
  HookFishEye->setPosition({56, 66});
}

// Places net, drop zone and rod for hand 0 or 1 and starts the swings. The net's halves are only
// moved here; sendNetIn mirrors them for hand 1.
void PlayScene::applyHand() {
  const int h = hand();
  const RodSetup& rod = theme_.rod;
  NetBack->setPosition(GetPositionMin(kNetParked[h]));
  NetFront->setPosition(GetPositionMin(kNetParked[h]));
  NetDropZone->setPosition(GetPositionMin(kDropZone[h]));
  NetDropZone->setRotation(h == 0 ? -25.0f : 25.0f);
  if (h == 1) {
    Rod->setPosition(GetPositionMinComman(rod.at[1]));
    // Mirrored at the layout's scale: a plain -1 would shrink the rod on scaled screens.
    Rod->setScale(-MinScale, MinScale);
  }
  using engine::act::rotateTo;
  // Line and probe swing with equal timings, 1.3 s one way and 1.4 s back, 2.7 s a cycle.
  // Different times would let the unseen probe drift from the drawn hook.
  Line->runAction(engine::act::repeatForever(
      engine::act::sequence(rotateTo(1.3, rod.lineSwing[h][0]), rotateTo(1.4, rod.lineSwing[h][1]))));
  HookProbe->runAction(engine::act::repeatForever(
      engine::act::sequence(rotateTo(1.3, rod.probeSwing[h][0]), rotateTo(1.4, rod.probeSwing[h][1]))));
  // Taken from the rod's position, so it has to follow the rod's move for hand 1 above.
  HookProbe->setPosition(Rod->position() + rod.probeAt[h] * MinScale);
}

// Built hidden and at scale 0; openPopup picks the picture and grows the panel, and both endings
// share these nodes.
void PlayScene::addPopup() {
  PopupDimmer = named(addChild(engine::makeSprite("AlertBlack.png"), 9999), "PopupDimmer");
  PopupDimmer->setPosition(GetPositionMin({320, 568}));
  PopupDimmer->setScale(ScaleX, ScaleY);
  PopupDimmer->setOpacity(150);
  PopupDimmer->setVisible(false);
  PopupPanel = named(addChild(engine::makeSprite("Alert2.png"), 9999), "PopupPanel");
  PopupPanel->setPosition(GetPositionMin({320, 568}));
  PopupPanel->setScale(0);
  PopupPanel->setVisible(false);
  struct Part {
    const char* picture;
    Vec2 at;
  };
  static constexpr Part kStars[] = {{"Star2.png", {186, 488}}, {"Star3.png", {320, 560}}, {"Star1.png", {455, 488}}};
  for (int i = 1; i <= 3; ++i) {
    PopupStar[i] = named(PopupPanel->addChild(engine::makeSprite(kStars[i - 1].picture)), Indexed("PopupStar", i));
    PopupStar[i]->setPosition(kStars[i - 1].at);
    // Stars stay hidden until LevelCmpltPopup shows them one after another.
    PopupStar[i]->setVisible(false);
  }
  auto button = [&](const char* picture, Vec2 at, const char* name) {
    // Buttons are children of the panel, so popupButtons tests their boxes against
    // PanelTouchPoint, which is in the panel's space.
    engine::Sprite* b = named(PopupPanel->addChild(engine::makeSprite(picture)), name);
    b->setPosition(at);
    return b;
  };
  HomeButton = button("BT_Home1.png", {150, 145}, "HomeButton");
  ReplayButton = button("BT_Restor2.png", {320, 145}, "ReplayButton");
  NextDishButton = button("BT_Next3.png", {490, 145}, "NextDishButton");
  auto label = [&](Vec2 at, const char* name) {
    engine::Label* l = named(PopupPanel->addChild(engine::makeLabel(kFont, 60, "0")), name);
    l->setPosition(at);
    return l;
  };
  PopupTimeLabel = label({460, 415}, "PopupTimeLabel");
  PopupTotalLabel = label({460, 340}, "PopupTotalLabel");
  PopupCaughtLabel = label({460, 265}, "PopupCaughtLabel");
}

void PlayScene::addMenu() {
  // Set before the buttons are made, because menuPoint reads both values.
  MenuOrigin = {585, 1085};
  MenuStep = {0, -90};
  auto button = [&](const char* picture, const char* name) {
    engine::Sprite* b = named(addChild(engine::makeSprite(picture), 71), name);
    b->setPosition(menuPoint(0));
    b->setScale(MinScale);
    return b;
  };
  ShareButton = button("BT_Share.png", "ShareButton");
  LikeButton = button("BT_like.png", "LikeButton");
  MusicButton = button("BT_On_Music.png", "MusicButton");
  SettingsButton = button("BT_setting.png", "SettingsButton");
  // All buttons start folded on one spot. TouchOnSprite tests SettingsButton first, so a touch
  // there opens the menu rather than pressing a button beneath.
  for (engine::Sprite* b : {MusicButton, LikeButton, ShareButton}) b->setPosition(SettingsButton->position());
  MenuOpen = 0;
}

// Index into the two-entry hand tables: Hand_Index 1 gives 0, any other value 1.
int PlayScene::hand() const { return Hand_Index == 1 ? 0 : 1; }

// Steps are added in design coordinates before placement: two steps give 1085 - 180, so (585,
// 905).
engine::Vec2 PlayScene::menuPoint(int steps) const {
  return GetPositionMin(MenuOrigin + MenuStep * static_cast<float>(steps));
}
