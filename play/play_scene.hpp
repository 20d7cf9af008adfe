// The play scene the three toys share: the dish with its fish, the rod, the net, the level
// clock, the fold-out menu and the end-of-level popups, all configured by one Theme.
//
//   class PlayAreaToy : public PlayScene {
//    public:
//     PlayAreaToy() : PlayScene(Theme1()) {}
//   };
#pragma once

#include <array>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "gate/grown_up_gate.hpp"
#include "play/theme/theme.hpp"
#include "screen/scene_layer.hpp"
#include "toy/toy.hpp"

// The net's design points (stretch placement) per hand: waiting off-screen, brought in, and
// its invisible drop zone.
inline constexpr engine::Vec2 kNetParked[2] = {{1350, 835}, {-450, 835}};
inline constexpr engine::Vec2 kNetIn[2] = {{800, 835}, {-150, 835}};
inline constexpr engine::Vec2 kDropZone[2] = {{525, 675}, {75, 675}};
// Frames of the fixed step in one second of the level clock.
inline constexpr long kClockFrames = 60;

class PlayScene : public SceneLayer {
 public:
  explicit PlayScene(const Theme& theme);
  // Builds the whole toy and starts its mouths, its dish and its clock; false only when
  // the engine layer base fails.
  bool setup() override;
  // CaughtCount, HeldFish, GripIndex, MenuOpen, LevelEnded, ClockHeldFrames, the gate's
  // fields, the touch points, the menu origin and step, the ring points, the hidden flags and
  // the theme number.
  void dumpState(nlohmann::json& out) const override;
  const Theme& theme() const { return theme_; }
  // The dish, its seats, fish, eyes, mouths, rides, catch zones and hidden flags.
  Toy& toy() { return toy_; }
  const Toy& toy() const { return toy_; }
  // The catch: hangs the fish on the hook (net pictures given by name) and brings the net.
  void MoveFishTexture(const char* netPicture, const char* netEyePicture, engine::Sprite* fish, engine::Sprite* eye);
  // The drop into the net; the last one completes the level.
  void Change_IsMoveValue();
  // Whether the net has slid in and stands there. A hooked fish is dropped only into such a
  // net, over the drop zone or on release; until then it stays on the hook.
  bool netInPlace() const { return netInPlace_; }
  // The level clock, once a second.
  void TimerCall(float dt);
  // Stops the level clock where it stands, in the middle of a second too, and starts it
  // again from there; nothing when there is no clock or the level is over.
  void HoldClock();
  void ReleaseClock();
  // Opens the gate in front of a host request (Like, Share); once passed, the menu folds in
  // and the request goes out. The clock stands still while the gate is open.
  void AskGrownUp(void (*request)());
  // The end-of-level popups; a level ends once, so only the first one to open shows.
  void GameOverPopup(float dt);
  void LevelCmpltPopup(float dt);
  // Folds the menu out or in; touches are off while it moves.
  void MenuAnimation();
  void TouchEnable(bool enable);
  // The menu buttons and the choice button, at the touch that has just begun.
  void TouchOnSprite();
  // Shows the stored music switch on the music button.
  void SoundCheck();
  // The hook probe's design offset from the rod for the present grip and hand (x MinScale);
  // an unknown GripIndex takes the theme's default grip.
  engine::Vec2 probeOffset() const;

  int CaughtCount = 0;
  int GripIndex = 2;
  int HeldFish = 0;
  int MenuOpen = 0;
  int LevelEnded = 0;            // 1 once a popup has opened
  long ClockTickFrame = 0;       // engine frame of the clock's next tick
  long ClockHeldFrames = -1;     // frames to the next tick while the clock is held, else -1
  engine::Vec2 TouchPoint;       // last touch, layer space
  engine::Vec2 PanelTouchPoint;  // last touch, PopupPanel space
  engine::Vec2 MenuOrigin;       // design points
  engine::Vec2 MenuStep;

  engine::Sprite* Background = nullptr;
  engine::Sprite* BackgroundLower = nullptr;
  engine::Sprite* ChoiceButton = nullptr;
  engine::Sprite* NetBack = nullptr;
  engine::Sprite* NetFront = nullptr;
  engine::Sprite* NetDropZone = nullptr;
  std::array<engine::Sprite*, kNetFish + 1> NetFish{};
  std::array<engine::Sprite*, kNetFish + 1> NetFishEye{};
  engine::Sprite* ThemeTitle = nullptr;
  engine::Sprite* CountBadge = nullptr;
  engine::Label* CountLabel = nullptr;
  engine::Sprite* ClockBadge = nullptr;
  engine::Label* ClockLabel = nullptr;
  engine::Sprite* Rod = nullptr;
  engine::Sprite* Line = nullptr;
  std::array<engine::Sprite*, kGripSlots> RodGrip{};
  engine::Sprite* Hook = nullptr;
  engine::Sprite* HookFish = nullptr;
  engine::Sprite* HookFishEye = nullptr;
  engine::Sprite* HookProbe = nullptr;
  engine::Sprite* PopupDimmer = nullptr;
  engine::Sprite* PopupPanel = nullptr;
  std::array<engine::Sprite*, 4> PopupStar{};
  engine::Sprite* HomeButton = nullptr;
  engine::Sprite* ReplayButton = nullptr;
  engine::Sprite* NextDishButton = nullptr;
  engine::Label* PopupTimeLabel = nullptr;
  engine::Label* PopupTotalLabel = nullptr;
  engine::Label* PopupCaughtLabel = nullptr;
  engine::Sprite* ShareButton = nullptr;
  engine::Sprite* LikeButton = nullptr;
  engine::Sprite* MusicButton = nullptr;
  engine::Sprite* SettingsButton = nullptr;
  GrownUpGate Gate;

 protected:
  void onTouchBegan(const engine::TouchSet& touches) override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded(const engine::TouchSet& touches) override;
  void onBackKey() override;

 private:
  // Set-up, in its steps (play_layout.cpp).
  void checkLevelLength();
  void addFrame();
  void addNet();
  void addBadges();
  void addRod();
  void applyHand();
  void startClock();
  void scheduleClock();
  void addPopup();
  void addMenu();

  // 0 for hand 1 (Hand_Index 1), 1 for hand 2.
  int hand() const;
  const GripRow& gripRow(int grip) const;
  // Where the net stands once brought in: the drop zone's height placement, and across at
  // its design distance from the drop zone in MinScale.
  engine::Vec2 netInPoint() const;
  void sendNetIn();
  void sendNetAway();
  void popupButtons();
  void openPopup(const char* picture);
  void pressPulse(engine::Node* button);
  engine::Vec2 menuPoint(int steps) const;
  void switchMusic();

  const Theme& theme_;
  Toy toy_;
  bool netInPlace_ = false;
};
