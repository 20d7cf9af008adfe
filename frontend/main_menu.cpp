#include "frontend/main_menu.hpp"

#include <cstdio>
#include <string>

#include "engine/engine.hpp"
#include "frontend/sprite_build.hpp"
#include "host/interface_jni.hpp"
#include "play/theme2/rings.hpp"
#include "screen/navigation.hpp"
#include "screen/shared_state.hpp"

namespace {

constexpr float kMenuTitleLift = 360;
constexpr int kButtonZ = 100;
constexpr int kMouthOpen = 254;
constexpr int kMouthShut = 255;

std::string Numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

std::string Indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

void PlayClick() { engine::Engine::current().audio().playEffect("ClickOnButton.mp3", 1.0f, 0.0f, 1.0f); }

}  // namespace

bool MainMenu::setup() {
  if (!beginSetup(kMenuRule, false)) return false;
  Background = AddStretchedSprite(*this, "Play_Background.png", "Background", {WinSize.width / 2, WinSize.height / 2},
                                  ScaleX, ScaleY);
  Title = AddTitleGroup(*this, GetPositionMinComman({320, 568}), MinScale, kMenuTitleLift);
  addToy();
  RoundAnimation();
  addButtons();
  InterfaceJNI::BannerHide();
  return true;
}

void MainMenu::addToy() {
  DishDown = AddSprite(*this, "Dish2_Down_1.png", "DishDown", GetPositionMinComman({315, 360}), MinScale, 0);
  DishDown->setPicture(Numbered("Dish2_Down_%d.png", Dish_Index));
  DishRim = AddSprite(*this, "Dish2_Up_1.png", "DishRim", GetPositionMinComman({320, 472}), 0.95f * MinScale, 2);
  DishRim->setPicture(Numbered("Dish2_Up_%d.png", Dish_Index));

  // Outer seats at z 0 first, their fish, then their eyes over the fish, then the depth.
  for (int i = 1; i <= kTheme2OuterSeats; ++i) {
    FishSeat[i] = AddSprite(*this, "Fishing_Dish2_1.png", Indexed("FishSeat", i),
                            GetPositionMinComman(Theme2Row(i).seat), MinScale, 0);
  }
  for (int i = 1; i <= kTheme2OuterSeats; ++i) {
    FishSprite[i] = AddSprite(*FishSeat[i], Numbered("%dToy_Fish2.png", Theme2Row(i).startDesign),
                              Indexed("FishSprite", i), {60, 40}, 1);
    FishSprite[i]->setTag(1);
  }
  for (int i = 1; i <= kTheme2OuterSeats; ++i) {
    FishEye[i] = AddSprite(*FishSeat[i], Numbered("%dToy_Fish2eye.png", Theme2Row(i).startDesign),
                           Indexed("FishEye", i), {60, 36}, 1);
    FishEye[i]->setTag(1);
  }
  for (int i = 1; i <= kTheme2OuterSeats; ++i) FishSeat[i]->setZ(Theme2Row(i).z);

  // Inner ring and centre seat, all over the rim.
  for (int i = kTheme2OuterSeats + 1; i <= kTheme2Seats; ++i) {
    FishSeat[i] = AddSprite(*this, "Fishing_Dish2_1_1_1.png", Indexed("FishSeat", i),
                            GetPositionMinComman(Theme2Row(i).seat), MinScale, Theme2Row(i).z);
  }
  for (int i = kTheme2OuterSeats + 1; i <= kTheme2Seats; ++i) {
    FishSprite[i] = AddSprite(*FishSeat[i], Numbered("%dToy_Fish2.png", Theme2Row(i).startDesign),
                              Indexed("FishSprite", i), {43, 28}, 0.7f);
    FishSprite[i]->setTag(1);
  }
  for (int i = kTheme2OuterSeats + 1; i <= kTheme2Seats; ++i) {
    FishEye[i] = AddSprite(*FishSeat[i], Numbered("%dToy_Fish2eye.png", Theme2Row(i).startDesign),
                           Indexed("FishEye", i), {42, 26}, 0.7f);
    FishEye[i]->setTag(1);
  }

  using namespace engine::act;
  for (int i = 1; i <= kTheme2Seats; ++i) {
    const Theme2Fish& row = Theme2Row(i);
    FishEye[i]->runAction(repeatForever(sequence(show(), wait(row.eyeOpen), hide(), wait(row.eyeShut))));
  }
  for (int i = 1; i <= kTheme2Seats; ++i) {
    FishEye[i]->runAction(sequence(wait(Theme2Row(i).firstCall), call([this, i] { Fish_Call(i); })));
  }
}

void MainMenu::addButtons() {
  using namespace engine::act;
  const engine::Vec2 moreHome = GetPositionMinComman({316, 130});
  MoreGamesButton = AddSprite(*this, "Splash_BT_More.png", "MoreGamesButton", moreHome, MinScale, kButtonZ);
  MoreGamesButton->runAction(
      repeatForever(animate({"Splash_BT_More_1.png", "Splash_BT_More.png", "Splash_BT_More.png"}, 0.5)));
  MoreGamesButton->runAction(repeatForever(sequence(moveTo(0.5, GetPositionMinComman({311, 130})), rotateTo(0.5, -2),
                                                    rotateTo(0.5, 2), moveTo(0.5, moreHome))));

  const engine::Vec2 play = GetPositionMinComman({320, 356});
  PlayHalo = AddSprite(*this, "Splash_BT_Play_BG.png", "PlayHalo", play, MinScale, kButtonZ);
  PlayHalo->runAction(repeatForever(rotateBy(5.0, 360)));
  PlayButton = AddSprite(*this, "Splash_BT_Play.png", "PlayButton", play, MinScale, kButtonZ);

  LikeButton = AddSprite(*this, "Splash_LikeBT.png", "LikeButton", GetPositionMin({571, 1071}), MinScale, 0);
}

void MainMenu::Fish_Call(int n) {
  engine::Sprite* fish = FishSprite.at(static_cast<size_t>(n));
  engine::Sprite* eye = FishEye.at(static_cast<size_t>(n));
  const Theme2Fish& row = Theme2Row(n);
  const int k = row.cycleDesign;
  double next = 0;
  if (fish->opacity() == kMouthShut) {
    fish->setOpacity(kMouthOpen);
    fish->setPicture(Numbered("%dToy_Fish.png", k));
    eye->setPicture(Numbered("%dToy_Fish_eye.png", k));
    next = row.mouthOpen;
  } else {
    fish->setOpacity(kMouthShut);
    fish->setPicture(Numbered("%dToy_Fish2.png", k));
    eye->setPicture(Numbered("%dToy_Fish2eye.png", k));
    next = row.mouthShut;
  }
  using namespace engine::act;
  eye->runAction(sequence(wait(next), call([this, n] { Fish_Call(n); })));
}

void MainMenu::RoundAnimation() {
  const Theme2Plan plan = Theme2Rides(placement(), false);
  FishSeat[kTheme2CentreSeat]->runAction(BuildWobbleAction(plan.centreWobble, kTheme2WobbleSeconds));
  for (const SeatRide& r : plan.seats) {
    FishSeat[static_cast<size_t>(r.seat)]->runAction(
        BuildRideAction(r.ring, r.ride, {0, 0}, [this](const RideEvent& e) {
          // The menu's plan carries z-order events only.
          if (e.kind == RideEventKind::ZOrder) SetLocalZorderCall(e.seat, e.value);
        }));
  }
}

void MainMenu::SetLocalZorderCall(int seat, int z) { FishSeat.at(static_cast<size_t>(seat))->setZ(z); }

void MainMenu::onTouchBegan(const engine::TouchSet& touches) {
  TouchPoint = touchInLayer(touches);
  TouchOnSprite();
}

void MainMenu::TouchOnSprite() {
  if (MoreGamesButton->boundingBox().contains(TouchPoint)) {
    PlayClick();
    InterfaceJNI::MoreGame();
  } else if (PlayButton->boundingBox().contains(TouchPoint)) {
    PlayClick();
    navigation::ToChooseBunch();
  } else if (LikeButton->boundingBox().contains(TouchPoint)) {
    PlayClick();
    InterfaceJNI::RateGame();
  }
}
