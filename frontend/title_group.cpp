#include "frontend/title_group.hpp"

#include <string>

#include "frontend/sprite_build.hpp"

namespace {

constexpr float kWordScale = 0.853f;
constexpr float kLineSquash = 0.8f;  // the line's short vertical tug at each end of a swing

engine::ActionPtr LineSwing() {
  using namespace engine::act;
  return repeatForever(sequence(rotateTo(2.0, -45), scaleTo(0.1, kWordScale, kLineSquash), scaleTo(0.1, kWordScale),
                                rotateTo(2.0, 45), scaleTo(0.1, kWordScale, kLineSquash), scaleTo(0.1, kWordScale)));
}

}  // namespace

TitleGroup AddTitleGroup(engine::Node& parent, engine::Vec2 position, float scale, float lift) {
  TitleGroup t;
  t.TitleContainer = AddSprite(parent, "Lodding.png", "TitleContainer", position, scale);
  t.TitleContainer->setOpacity(0);
  engine::Node& frame = *t.TitleContainer;
  // Added in drawing order: later words lie over earlier ones, the line over all.
  t.TitleStick = AddSprite(frame, "Splash_Title_Stick.png", "TitleStick", {224, 671 + lift}, kWordScale);
  t.TitleFishing = AddSprite(frame, "Splash_Title_Fishing.png", "TitleFishing", {316, 615 + lift}, kWordScale);
  t.TitleToy = AddSprite(frame, "Splash_Title_Toy.png", "TitleToy", {316, 467 + lift}, kWordScale);
  t.TitleGame = AddSprite(frame, "Splash_Title_Game.png", "TitleGame", {316, 347 + lift}, kWordScale);
  t.TitleLine = AddSprite(frame, "Splash_Dori.png", "TitleLine", {314, 745 + lift}, kWordScale);
  t.TitleLine->setAnchor({0.5f, 1.0f});
  t.TitleLine->runAction(LineSwing());
  return t;
}
