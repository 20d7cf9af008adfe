#include "gate/grown_up_gate.hpp"

#include <cassert>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "screen/asset_catalogue.hpp"
#include "screen/node_name.hpp"

namespace {

// Where things stand on the board, in the board picture's own pixels (bottom-left origin).
struct KeyRow {
  int digit;
  engine::Vec2 at;
};
// A telephone keypad: 1 2 3 / 4 5 6 / 7 8 9 / 0.
constexpr KeyRow kKeys[] = {
    {1, {130, 425}}, {2, {290, 425}}, {3, {450, 425}},  //
    {4, {130, 315}}, {5, {290, 315}}, {6, {450, 315}},  //
    {7, {130, 205}}, {8, {290, 205}}, {9, {450, 205}},  //
    {0, {290, 95}},
};
constexpr engine::Vec2 kSlots[kGateDigits] = {{210, 535}, {290, 535}, {370, 535}};
constexpr engine::Vec2 kWordsAt = {290, 610};
constexpr engine::Vec2 kCloseAt = {515, 752};
constexpr int kWordsPoints = 44;
constexpr engine::Color kWordsInk = {74, 53, 81};
constexpr int kDimmerOpacity = 150;
constexpr double kPopIn = 0.3;  // seconds the board takes to grow in, as the game's popups do

constexpr const char* kKeyPictures[10] = {"Gate_Key_0.png", "Gate_Key_1.png", "Gate_Key_2.png", "Gate_Key_3.png",
                                          "Gate_Key_4.png", "Gate_Key_5.png", "Gate_Key_6.png", "Gate_Key_7.png",
                                          "Gate_Key_8.png", "Gate_Key_9.png"};
constexpr const char* kNumberWords[10] = {"zero", "one", "two",   "three", "four",
                                          "five", "six", "seven", "eight", "nine"};

engine::Audio& Audio() { return engine::Engine::current().audio(); }

void Click() {
  Audio().stopAllEffects();
  Audio().playEffect("ClickOnButton.mp3", 1.0f, 0.0f, 1.0f);
}

engine::Sprite* Add(engine::Node& parent, const char* picture, const std::string& name, engine::Vec2 at, int z = 0) {
  engine::Sprite* s = parent.addChild(engine::makeSprite(picture), z);
  s->setName(name);
  s->setPosition(at);
  return s;
}

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

const char* GateOutcomeName(GateOutcome outcome) {
  switch (outcome) {
    case GateOutcome::None:
      return "none";
    case GateOutcome::Passed:
      return "passed";
    case GateOutcome::WrongKey:
      return "wrong key";
    case GateOutcome::Cancelled:
      return "cancelled";
    case GateOutcome::BackKey:
      return "back key";
    case GateOutcome::TimedOut:
      return "timed out";
  }
  return "none";
}

std::array<int, kGateDigits> PickGateNumbers(std::uint64_t seed) {
  // The first digits of a shuffled 0..9, so no number is asked for twice.
  std::array<int, 10> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::uint64_t state = seed;
  for (int i = 0; i < kGateDigits; ++i) {
    state = Mix(state);
    const int j = i + static_cast<int>(state % static_cast<std::uint64_t>(10 - i));
    std::swap(digits[i], digits[j]);
  }
  std::array<int, kGateDigits> numbers{};
  for (int i = 0; i < kGateDigits; ++i) numbers[i] = digits[i];
  return numbers;
}

std::string GateWords(const std::array<int, kGateDigits>& numbers) {
  std::string words;
  for (int d : numbers) {
    assert(d >= 0 && d <= 9 && "GateWords: each number is one digit");
    if (!words.empty()) words += ", ";
    words += kNumberWords[d];
  }
  return words;
}

void GrownUpGate::build(SceneLayer& layer) {
  layer_ = &layer;
  boardScale_ = layer.MinScale;
  GateRoot = layer.addChild(std::make_unique<engine::Node>(), kGateZ);
  GateRoot->setName("GateRoot");
  GateRoot->setVisible(false);
  const engine::Vec2 centre = {layer.WinSize.width / 2, layer.WinSize.height / 2};
  GateDimmer = Add(*GateRoot, "AlertBlack.png", "GateDimmer", centre);
  GateDimmer->setScale(layer.ScaleX, layer.ScaleY);
  GateDimmer->setOpacity(kDimmerOpacity);
  GateBoard = Add(*GateRoot, "Gate_Board.png", "GateBoard", centre, 1);
  GateBoard->setScale(boardScale_);

  GateWordsLabel = GateBoard->addChild(engine::makeLabel(assets::kFontFile, kWordsPoints, ""));
  GateWordsLabel->setName("GateWords");
  GateWordsLabel->setPosition(kWordsAt);
  GateWordsLabel->setColor(kWordsInk);
  for (int i = 1; i <= kGateDigits; ++i)
    GateSlot[i] = Add(*GateBoard, "Gate_Slot.png", Indexed("GateSlot", i), kSlots[i - 1]);
  for (const KeyRow& k : kKeys)
    GateKey[k.digit] = Add(*GateBoard, kKeyPictures[k.digit], Indexed("GateKey", k.digit), k.at);
  GateCloseButton = Add(*GateBoard, "Gate_BT_Close.png", "GateCloseButton", kCloseAt);

  engine::TouchListener touch;
  touch.onBegan = [this](const engine::TouchSet& t) { onBegan(t); };
  touch.onEnded = [this](const engine::TouchSet& t) { onEnded(t); };
  touch.enabled = false;
  touch_ = GateRoot->addTouchListener(std::move(touch));
  engine::KeyListener keys;
  keys.onReleased = [this](int code) {
    if (code == engine::kBackKey) onBackKey();
  };
  keys.enabled = false;
  keys_ = GateRoot->addKeyListener(std::move(keys));
}

void GrownUpGate::Open(std::function<void()> onPassed, std::function<void()> onClosed) {
  assert(layer_ && "GrownUpGate::Open: build the gate in the screen's setup first");
  assert(state_ == State::Closed && "GrownUpGate::Open: the gate is already open");
  engine::Engine& engine = engine::Engine::current();
  onPassed_ = std::move(onPassed);
  onClosed_ = std::move(onClosed);
  // The frame and a count of openings pick the numbers: new ones every time a hand reaches
  // for a button, yet the same ones for a script replayed frame by frame.
  numbers_ = PickGateNumbers(static_cast<std::uint64_t>(engine.frame()) * 1000003u + ++openings_);
  entered_ = 0;
  outcome_ = GateOutcome::None;
  fingers_ = 1;  // the finger that pressed the button
  openedFrame_ = engine.frame();
  state_ = State::Asking;

  engine::TouchListener* layerTouch = layer_->touchListener();
  engine::KeyListener* layerKeys = layer_->backKeyListener();
  layerTouch_ = layerTouch && layerTouch->enabled;
  layerKeys_ = layerKeys && layerKeys->enabled;
  if (layerTouch) layerTouch->enabled = false;
  if (layerKeys) layerKeys->enabled = false;
  touch_->enabled = true;
  keys_->enabled = true;

  GateWordsLabel->setText(GateWords(numbers_));
  for (int i = 1; i <= kGateDigits; ++i) GateSlot[i]->setPicture("Gate_Slot.png");
  for (engine::Sprite* key : GateKey) {
    key->stopAllActions();
    key->setScale(1);
  }
  GateRoot->setVisible(true);
  GateBoard->stopAllActions();
  GateBoard->setScale(0);
  GateBoard->runAction(engine::act::scaleTo(kPopIn, boardScale_));
  GateRoot->scheduleOnce("GateTimeout", kGateSeconds, [this](float) { close(GateOutcome::TimedOut); });
}

void GrownUpGate::dumpState(nlohmann::json& out) const {
  out["GateOpen"] = IsOpen() ? 1 : 0;
  out["GateEntered"] = entered_;
  out["GateOutcome"] = GateOutcomeName(outcome_);
}

void GrownUpGate::onBegan(const engine::TouchSet& touches) {
  // The touch that opened the gate reaches the gate's listener after the layer's.
  if (engine::Engine::current().frame() == openedFrame_) return;
  fingers_ += static_cast<int>(touches.size());
  if (state_ == State::Asking) press(touches.front().location);
}

void GrownUpGate::onEnded(const engine::TouchSet& touches) {
  fingers_ -= static_cast<int>(touches.size());
  if (fingers_ < 0) fingers_ = 0;
  if (state_ == State::Lifting && fingers_ == 0) handBack();
}

void GrownUpGate::onBackKey() {
  if (state_ == State::Asking) close(GateOutcome::BackKey);
}

void GrownUpGate::press(engine::Vec2 world) {
  using namespace engine::act;
  const engine::Vec2 p = GateBoard->toNodeSpace(world);
  if (GateCloseButton->boundingBox().contains(p)) {
    Click();
    close(GateOutcome::Cancelled);
    return;
  }
  for (const KeyRow& k : kKeys) {
    engine::Sprite* key = GateKey[k.digit];
    if (!key->boundingBox().contains(p)) continue;
    Click();
    if (k.digit != numbers_[entered_]) {
      close(GateOutcome::WrongKey);
      return;
    }
    key->runAction(sequence(scaleTo(0.15, 0.85f), scaleTo(0.15, 1)));
    GateSlot[++entered_]->setPicture("Gate_Slot_Full.png");
    if (entered_ == kGateDigits) close(GateOutcome::Passed);
    return;
  }
  // Beside the keys: nothing, so a stray touch neither helps nor closes.
}

void GrownUpGate::close(GateOutcome outcome) {
  outcome_ = outcome;
  state_ = State::Lifting;
  GateRoot->unschedule("GateTimeout");
  GateRoot->setVisible(false);
  if (fingers_ == 0) {
    handBack();
    return;
  }
  // A finger held on where the board was, or a lift that never arrives (the app sent to the
  // background mid-touch), must not keep the screen from its touches for long.
  GateRoot->scheduleOnce("GateLift", kGateLiftSeconds, [this](float) {
    if (state_ == State::Lifting) handBack();
  });
}

void GrownUpGate::handBack() {
  state_ = State::Closed;
  fingers_ = 0;
  GateRoot->unschedule("GateLift");
  touch_->enabled = false;
  keys_->enabled = false;
  if (engine::TouchListener* t = layer_->touchListener()) t->enabled = layerTouch_;
  if (engine::KeyListener* k = layer_->backKeyListener()) k->enabled = layerKeys_;
  // Taken out first: a callback may open the gate again.
  std::function<void()> closed = std::move(onClosed_);
  std::function<void()> passed = std::move(onPassed_);
  onClosed_ = nullptr;
  onPassed_ = nullptr;
  if (closed) closed();
  if (outcome_ == GateOutcome::Passed && passed) passed();
}
