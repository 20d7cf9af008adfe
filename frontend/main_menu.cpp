/*
 * Builds the title, the turning toy, the buttons and the gate, then answers touches on three
 * buttons. Play leads straight to the choice screen, while the other two hand their action to
 * `Gate` instead of calling the host themselves.
 */
#include "frontend/main_menu.hpp"

#include "engine/engine.hpp"
#include "frontend/sprite_build.hpp"
#include "host/interface_jni.hpp"
#include "screen/navigation.hpp"

namespace {

constexpr float kMenuTitleLift = 360;
constexpr int kButtonZ = 100;
// The menu's own names for theme 2's lower dish and rim.
constexpr const char* kDishNames[] = {"DishDown", "DishRim"};

void PlayClick() { engine::Engine::current().audio().playEffect("ClickOnButton.mp3", 1.0f, 0.0f, 1.0f); }

}  // namespace

bool MainMenu::setup() {
  if (!beginSetup(kMenuRule, false)) return false;
  Background = AddStretchedSprite(*this, "Play_Background.png", "Background", {WinSize.width / 2, WinSize.height / 2},
                                  ScaleX, ScaleY);
  Title = AddTitleGroup(*this, GetPositionMinComman({320, 568}), MinScale, kMenuTitleLift);
  toy_.build(*this, kDishNames);
  // The toy's parts must be built before they can be animated.
  toy_.RoundAnimation();
  addButtons();
  Gate.build(*this);
  InterfaceJNI::BannerHide();
  return true;
}

void MainMenu::addButtons() {
  using namespace engine::act;
  const engine::Vec2 moreHome = GetPositionMinComman({316, 130});
  MoreGamesButton = AddSprite(*this, "Splash_BT_More.png", "MoreGamesButton", moreHome, MinScale, kButtonZ);
  MoreGamesButton->runAction(
      repeatForever(animate({"Splash_BT_More_1.png", "Splash_BT_More.png", "Splash_BT_More.png"}, 0.5)));
  // This runs beside the picture change above. One round takes 2 s: 5 units left, tilt to -2, tilt
  // to 2, then back to `moreHome`. Ending at the starting point keeps the button from drifting
  // over many rounds.
  MoreGamesButton->runAction(repeatForever(sequence(moveTo(0.5, GetPositionMinComman({311, 130})), rotateTo(0.5, -2),
                                                    rotateTo(0.5, 2), moveTo(0.5, moreHome))));

  const engine::Vec2 play = GetPositionMinComman({320, 356});
  PlayHalo = AddSprite(*this, "Splash_BT_Play_BG.png", "PlayHalo", play, MinScale, kButtonZ);
  // The halo is a sprite of its own so that it can turn, once in 5 s, while the play button on the
  // same spot stays still.
  PlayHalo->runAction(repeatForever(rotateBy(5.0, 360)));
  PlayButton = AddSprite(*this, "Splash_BT_Play.png", "PlayButton", play, MinScale, kButtonZ);

  LikeButton = AddSprite(*this, "Splash_LikeBT.png", "LikeButton", GetPositionMin({571, 1071}), MinScale, 0);
}

void MainMenu::onTouchBegan(const engine::TouchSet& touches) {
  // `TouchOnSprite` reads `TouchPoint`, so it has to be set first.
  TouchPoint = touchInLayer(touches);
  TouchOnSprite();
}

void MainMenu::TouchOnSprite() {
  // The first button hit takes the touch, and a touch outside all three does nothing, not even the
  // click sound.
  if (MoreGamesButton->boundingBox().contains(TouchPoint)) {
    PlayClick();
    Gate.Open([] { InterfaceJNI::MoreGame(); });
  } else if (PlayButton->boundingBox().contains(TouchPoint)) {
    PlayClick();
    navigation::ToChooseBunch();
  } else if (LikeButton->boundingBox().contains(TouchPoint)) {
    PlayClick();
    Gate.Open([] { InterfaceJNI::RateGame(); });
  }
}

void MainMenu::dumpState(nlohmann::json& out) const { Gate.dumpState(out); }
