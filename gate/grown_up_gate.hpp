// The grown-up's gate in front of every request that takes the player out of the game (the
// share sheet, the rating page, the maker's other games). A board over the whole screen asks,
// in words only, for three numbers ("seven, two, five") to be tapped on a keypad; the numbers
// are new at every opening. A wrong key, the close button, the back key or kGateSeconds of
// game time close it with nothing sent, and the screen under it is left as it was.
//
//   Gate.build(*this);                             // once, at the end of the screen's setup()
//   Gate.Open([] { InterfaceJNI::MoreGame(); });   // from the screen's touch-began handler
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "screen/scene_layer.hpp"

// How many numbers the gate asks for.
inline constexpr int kGateDigits = 3;
// Game seconds an open gate waits before it closes by itself.
inline constexpr double kGateSeconds = 30.0;
// Game seconds a finger may stay down after the gate has closed before the screen gets its
// touches back all the same.
inline constexpr double kGateLiftSeconds = 0.5;
// The gate's z-order in its layer: above every popup.
inline constexpr int kGateZ = 10000;

// How an opening of the gate ended.
enum class GateOutcome { None, Passed, WrongKey, Cancelled, BackKey, TimedOut };

// The outcome's name in dumps: "none", "passed", "wrong key", "cancelled", "back key", "timed out".
const char* GateOutcomeName(GateOutcome outcome);
// Three different digits for one opening; the same seed always gives the same three.
std::array<int, kGateDigits> PickGateNumbers(std::uint64_t seed);
// The digits as the board writes them: "seven, two, five".
std::string GateWords(const std::array<int, kGateDigits>& numbers);

class GrownUpGate {
 public:
  // Adds the closed gate to `layer`, which owns its nodes: GateRoot (z kGateZ) holding
  // GateDimmer and GateBoard, and on the board GateWords, GateSlot[1..3], GateKey[0..9] and
  // GateCloseButton. Sized by the layer's window, centred in it.
  void build(SceneLayer& layer);

  // Opens the gate with new numbers. Call it from a touch-began handler: the rest of that touch
  // belongs to the gate. The layer's touch and back-key listeners are off until the gate has
  // closed and the finger on it has lifted (or kGateLiftSeconds have gone by); then `onClosed`
  // runs (whatever the outcome) and, only when the numbers were tapped, `onPassed`.
  void Open(std::function<void()> onPassed, std::function<void()> onClosed = {});
  // From Open until the layer has its listeners back.
  bool IsOpen() const { return state_ != State::Closed; }
  GateOutcome LastOutcome() const { return outcome_; }
  // The numbers of the present (or last) opening, in the order they are asked for.
  const std::array<int, kGateDigits>& Numbers() const { return numbers_; }
  // How many of them have been tapped so far.
  int Entered() const { return entered_; }
  // GateOpen, GateEntered and GateOutcome, for the layer's dump state.
  void dumpState(nlohmann::json& out) const;

  engine::Node* GateRoot = nullptr;
  engine::Sprite* GateDimmer = nullptr;
  engine::Sprite* GateBoard = nullptr;
  engine::Label* GateWordsLabel = nullptr;
  std::array<engine::Sprite*, kGateDigits + 1> GateSlot{};  // 1..kGateDigits
  std::array<engine::Sprite*, 10> GateKey{};                // by digit
  engine::Sprite* GateCloseButton = nullptr;

 private:
  enum class State { Closed, Asking, Lifting };

  void onBegan(const engine::TouchSet& touches);
  void onEnded(const engine::TouchSet& touches);
  void onBackKey();
  // A finger put down at `world` (window pixels) while the board asks.
  void press(engine::Vec2 world);
  // Ends the asking; the layer gets its listeners back once no finger is down.
  void close(GateOutcome outcome);
  void handBack();

  SceneLayer* layer_ = nullptr;
  engine::TouchListener* touch_ = nullptr;
  engine::KeyListener* keys_ = nullptr;
  float boardScale_ = 1;
  State state_ = State::Closed;
  GateOutcome outcome_ = GateOutcome::None;
  std::array<int, kGateDigits> numbers_{};
  int entered_ = 0;
  int fingers_ = 0;        // fingers down on the gate
  long openedFrame_ = -1;  // the opening touch arrives in this frame too
  unsigned long openings_ = 0;
  bool layerTouch_ = true;  // the layer's listeners as they were at Open
  bool layerKeys_ = true;
  std::function<void()> onPassed_;
  std::function<void()> onClosed_;
};
