/*
 * Puts up the background and title, then leaves for the main menu by a single timer. Touches only
 * update `TouchPoint`, so they cannot shorten the wait.
 */
#include "frontend/loading_screen.hpp"

#include "frontend/sprite_build.hpp"
#include "host/interface_jni.hpp"
#include "screen/navigation.hpp"

namespace {
constexpr double kSplashSeconds = 3.5;
}

bool LoadingScreen::setup() {
  // When this fails the timer is never set, so the screen does not move on by itself.
  if (!beginSetup(kStretchRule, false)) return false;
  const engine::Vec2 centre{WinSize.width / 2, WinSize.height / 2};
  Background = AddStretchedSprite(*this, "Lodding.png", "Background", centre, ScaleX, ScaleY);
  // The container keeps the title's proportions on any window while its own picture stays unseen.
  Title = AddTitleGroup(*this, GetPositionMin({320, 568}), MinScale, 0);
  InterfaceJNI::BannerHide();
  // `CallMainMenu` needs no elapsed time, so the callback drops its argument.
  scheduleOnce("CallMainMenu", kSplashSeconds, [this](float) { CallMainMenu(); });
  return true;
}

void LoadingScreen::CallMainMenu() { navigation::ToMainMenu(); }

void LoadingScreen::onTouchBegan(const engine::TouchSet& touches) { TouchPoint = touchInLayer(touches); }
void LoadingScreen::onTouchMoved(const engine::TouchSet& touches) { TouchPoint = touchInLayer(touches); }
void LoadingScreen::onTouchEnded(const engine::TouchSet& touches) { TouchPoint = touchInLayer(touches); }
