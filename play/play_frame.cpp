// The frame around the toy: the level clock, the fold-out menu, the choice button, the back
// key, the two end-of-level popups and the grown-up's gate before Like and Share.
#include <algorithm>
#include <cstdio>

#include "engine/engine.hpp"
#include "host/interface_jni.hpp"
#include "play/play_scene.hpp"
#include "play/play_text.hpp"
#include "screen/navigation.hpp"
#include "screen/shared_state.hpp"

namespace {

engine::Audio& Audio() { return engine::Engine::current().audio(); }

void PlayEffect(const char* file) { Audio().playEffect(file, 1.0f, 0.0f, 1.0f); }

}  // namespace

void PlayScene::checkLevelLength() {
  static_assert(kUnlimited > 0, "no clock is a positive level length too");
  if (Timer_Index > 0) return;  // a level length, or kUnlimited
  std::fprintf(stderr, "%s: Timer_Index %d is no level length; the clock starts at 180 s\n", className(), Timer_Index);
  Timer_Index = 180;
}

void PlayScene::startClock() {
  if (Timer_Index == kUnlimited) {
    ClockLabel->setText(kUnlimitedText);
    ClockLabel->setScale(0.75f);
    return;
  }
  ClockLabel->setText(ClockText(Timer_Index));
  scheduleClock();
}

void PlayScene::scheduleClock() {
  ClockTickFrame = engine::Engine::current().frame() + kClockFrames;
  schedule("TimerCall", 1.0, [this](float dt) { TimerCall(dt); });
}

void PlayScene::HoldClock() {
  if (!isScheduled("TimerCall")) return;  // no clock, or the level is over
  ClockHeldFrames = std::max(0L, ClockTickFrame - engine::Engine::current().frame());
  unschedule("TimerCall");
}

void PlayScene::ReleaseClock() {
  if (ClockHeldFrames < 0) return;
  const long left = ClockHeldFrames;
  ClockHeldFrames = -1;
  ClockTickFrame = engine::Engine::current().frame() + left;
  auto tick = [this](float dt) {
    TimerCall(dt);
    if (Timer_Index > 0) scheduleClock();
  };
  // A tick that was due in the very frame the clock stopped is this frame's.
  if (left == 0) {
    tick(1.0f);
    return;
  }
  // The second that was running when the clock stopped ends first, under the clock's own
  // key, so that the level's end still stops it; then the clock ticks every second again.
  scheduleOnce("TimerCall", static_cast<double>(left) / kClockFrames, tick);
}

void PlayScene::TimerCall(float) {
  ClockTickFrame = engine::Engine::current().frame() + kClockFrames;
  --Timer_Index;
  const int left = Timer_Index;
  ClockLabel->setText(ClockText(left));
  if (left == 0) {
    unschedule("TimerCall");
    scheduleOnce("GameOverPopup", 0, [this](float dt) { GameOverPopup(dt); });
  }
}

void PlayScene::openPopup(const char* picture) {
  using namespace engine::act;
  LevelEnded = 1;
  Audio().stopAllEffects();
  PlayEffect("pop_up_open.mp3");
  PopupPanel->setPicture(picture);
  PopupDimmer->setVisible(true);
  PopupPanel->setScale(0);
  PopupPanel->runAction(sequence(show(), scaleTo(0.3, MinScale)));
  for (int i = 1; i <= 3; ++i) PopupStar[i]->setScale(0);
}

void PlayScene::GameOverPopup(float) {
  if (LevelEnded) return;
  openPopup("Alert2.png");
  char text[16];
  std::snprintf(text, sizeof text, "0%d:0%d", Last_Timer_Index / 60, 0);
  PopupTimeLabel->setText(text);
  PopupTotalLabel->setText(std::to_string(theme_.total));
  PopupCaughtLabel->setText(std::to_string(CaughtCount));
  PopupTotalLabel->setPosition({460, 340});
}

void PlayScene::LevelCmpltPopup(float) {
  using namespace engine::act;
  if (LevelEnded) return;
  openPopup("Alert1.png");
  for (int i = 1; i <= 3; ++i) {
    PopupStar[i]->runAction(sequence(wait(0.3 * i), show(), scaleTo(0.3, 1)));
  }
  PopupTotalLabel->setText(std::to_string(CaughtCount) + "/" + std::to_string(theme_.total));
  PopupTotalLabel->setPosition({190, 287});
  PopupTimeLabel->setVisible(false);
  PopupCaughtLabel->setVisible(false);
}

void PlayScene::popupButtons() {
  const engine::Vec2 r = PanelTouchPoint;
  if (HomeButton->boundingBox().contains(r)) {
    Audio().stopAllEffects();
    PlayEffect("Select_Item.mp3");
    navigation::ToMainMenu();
  } else if (ReplayButton->boundingBox().contains(r)) {
    Audio().stopAllEffects();
    PlayEffect("Select_Item.mp3");
    Timer_Index = Last_Timer_Index;
    navigation::ToThemePlay(theme_.number);
  } else if (NextDishButton->boundingBox().contains(r)) {
    Dish_Index = Dish_Index > 2 ? 1 : Dish_Index + 1;
    Audio().stopAllEffects();
    PlayEffect("Select_Item.mp3");
    Timer_Index = Last_Timer_Index;
    navigation::ToThemePlay(theme_.number);
  }
}

void PlayScene::TouchOnSprite() {
  const engine::Vec2 p = TouchPoint;
  auto hit = [&](const engine::Sprite* b) { return b->visible() && b->boundingBox().contains(p); };
  if (hit(SettingsButton)) {
    pressPulse(SettingsButton);
    Audio().stopAllEffects();
    PlayEffect("PlayButton.mp3");
    MenuAnimation();
  } else if (hit(LikeButton)) {
    Audio().stopAllEffects();
    pressPulse(LikeButton);
    PlayEffect("PlayButton.mp3");
    AskGrownUp(&InterfaceJNI::RateGame);
  } else if (hit(ShareButton)) {
    Audio().stopAllEffects();
    pressPulse(ShareButton);
    PlayEffect("PlayButton.mp3");
    AskGrownUp(&InterfaceJNI::Share);
  } else if (hit(MusicButton)) {
    Audio().stopAllEffects();
    switchMusic();
    pressPulse(MusicButton);
    PlayEffect("PlayButton.mp3");
    MenuAnimation();
  } else if (hit(ChoiceButton)) {
    navigation::ToChooseBunch();
    InterfaceJNI::IntertialCall();
  }
}

void PlayScene::AskGrownUp(void (*request)()) {
  // The level does not run down while a grown-up reads the gate; the menu stays open, as the
  // child left it, unless the request goes out.
  HoldClock();
  Gate.Open(
      [this, request] {
        MenuAnimation();
        request();
      },
      [this] { ReleaseClock(); });
}

void PlayScene::pressPulse(engine::Node* button) {
  using namespace engine::act;
  button->runAction(sequence(scaleTo(0.15, 0.85f * MinScale), scaleTo(0.15, MinScale)));
}

void PlayScene::TouchEnable(bool enable) { touchListener()->enabled = enable; }

void PlayScene::MenuAnimation() {
  using namespace engine::act;
  TouchEnable(false);
  auto reenable = [this] { return call([this] { TouchEnable(true); }); };
  SettingsButton->setPosition(menuPoint(0));
  if (MenuOpen == 0) {
    MenuOpen = 1;
    pressPulse(SettingsButton);
    MusicButton->runAction(moveTo(0.3, menuPoint(1)));
    LikeButton->runAction(sequence(moveTo(0.3, menuPoint(1)), moveTo(0.3, menuPoint(2))));
    ShareButton->runAction(
        sequence(moveTo(0.3, menuPoint(1)), moveTo(0.3, menuPoint(2)), moveTo(0.3, menuPoint(3)), reenable()));
  } else {
    MenuOpen = 0;
    // Each button's first move goes to where it already is, so the three fold up together.
    ShareButton->runAction(sequence(wait(0.3), moveTo(0.3, menuPoint(3)), moveTo(0.3, menuPoint(2)),
                                    moveTo(0.3, menuPoint(1)), moveTo(0.3, menuPoint(0)), reenable()));
    LikeButton->runAction(
        sequence(wait(0.6), moveTo(0.3, menuPoint(2)), moveTo(0.3, menuPoint(1)), moveTo(0.3, menuPoint(0))));
    MusicButton->runAction(sequence(wait(0.9), moveTo(0.3, menuPoint(1)), moveTo(0.3, menuPoint(0))));
  }
}

void PlayScene::onBackKey() {
  InterfaceJNI::IntertialCall();
  navigation::ToChooseBunch();
}
