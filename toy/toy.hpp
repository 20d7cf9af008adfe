// One fishing toy as a screen shows it, built from a theme's rows: the dish layers, the seats
// with their fish and eyes, the blinking eyes and the mouths, the rides and, where children
// fish from it, the catch zones and the hidden flags. The play scene owns one; the main menu
// owns theme 2's as decoration, without catch zones.
//
//   toy_.build(*this);        // dish, seats, rings, fish and eyes; eyes and mouths start
//   toy_.addCatchZones();     // the play scene only
//   toy_.RoundAnimation();    // every seat (and zone) sets off on its ring
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/sprite.hpp"
#include "play/theme/theme.hpp"
#include "screen/scene_layer.hpp"
#include "toy/rotation.hpp"

// A fish's mouth state is its sprite's opacity: one step below full is open.
inline constexpr int kMouthShut = 255;
inline constexpr int kMouthOpen = 254;

class Toy {
 public:
  // `catchZones` false makes a decoration: no catch zones, no hidden flags.
  Toy(const Theme& theme, bool catchZones) : theme_(theme), catchZones_(catchZones) {}

  // Adds the dish layers (named by `dishNames` when given, one per layer, else by the rows),
  // the seats in creation order with their start z-orders, the rings in scene coordinates,
  // the fish and eyes, and starts the blinks and the first mouth steps, all in `layer`.
  void build(SceneLayer& layer, std::span<const char* const> dishNames = {});
  // One catch zone above every seat, at z 5, invisible; they ride with the seats.
  void addCatchZones();
  // Starts every seat's (and catch zone's) endless loop; once.
  void RoundAnimation();

  // One mouth step of fish n: opens a shut mouth or shuts an open one. Returns the seconds
  // until the next step (the mouth chain on the fish's eye waits that long).
  double Fish_Call(int n);
  // Gives a seat its z-order (arrival rule of the engine: a new value draws on top).
  void SetLocalZorderCall(engine::Node* seat, int z);
  // The hidden flags: a hidden fish cannot be hooked. Numbers outside 1..n are ignored.
  void FishHide(int n);
  void FishShow(int n);

  bool mouthOpen(int n) const { return FishSprite[static_cast<size_t>(n)]->opacity() == kMouthOpen; }
  bool hidden(int n) const { return n >= 1 && n <= theme_.hiddenFlags && Hidden[static_cast<size_t>(n)] != 0; }
  bool hasFish(int n) const;
  const SeatRow& seatRow(int n) const;
  const FishRow& fishRow(int n) const;
  const SeatLook& look(int n) const;
  const Theme& theme() const { return theme_; }

  std::array<int, kFishSlots> Hidden{};  // by fish number, seats 1..theme.hiddenFlags
  std::vector<Ring> Rings;               // ring points in scene coordinates
  engine::Vec2 CentrePoint;
  std::vector<engine::Sprite*> Dish;
  std::array<engine::Sprite*, kFishSlots> FishSeat{};
  std::array<engine::Sprite*, kFishSlots> FishSprite{};
  std::array<engine::Sprite*, kFishSlots> FishEye{};
  std::array<engine::Sprite*, kFishSlots> CatchZone{};  // all null in a decoration

 private:
  void addDish(std::span<const char* const> dishNames);
  void addSeats();
  void storeRings();
  void addFish();
  void startEyes();

  const Theme& theme_;
  bool catchZones_;
  SceneLayer* layer_ = nullptr;
};
