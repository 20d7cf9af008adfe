// The fishes' mouths and eyes. A fish's mouth state is its sprite's opacity; the chain of
// mouth steps rides on the fish's eye, beside the eye's blink, so that stopping the eye's
// actions (a catch) ends both.
#include <cassert>

#include "play/play_scene.hpp"
#include "play/play_text.hpp"
#include "play/theme/picture_names.hpp"

namespace {

constexpr int kShut = 255;
constexpr int kOpen = 254;

}  // namespace

void PlayScene::startEyes() {
  using namespace engine::act;
  for (const FishRow& f : theme_.fish) {
    FishEye[f.fish]->runAction(repeatForever(sequence(show(), wait(f.eyeOpen), hide(), wait(f.eyeShut))));
  }
  for (const FishRow& f : theme_.fish) {
    const int n = f.fish;
    FishEye[n]->runAction(sequence(wait(f.firstCall), call([this, n] { Fish_Call(n); })));
  }
}

void PlayScene::Fish_Call(int n) {
  assert(hasFish(n) && "Fish_Call: the theme has no such fish");
  const FishRow& f = fishRow(n);
  const engine::Vec2 at = look(n).fishAt;
  const int k = seatRow(n).cycleDesign;
  engine::Sprite* fish = FishSprite[n];
  engine::Sprite* eye = FishEye[n];
  double next;
  if (fish->opacity() == kShut) {
    if (f.nudge) fish->setPosition(at);
    fish->setOpacity(kOpen);
    fish->setPicture(FishPicture(k, FishLook::Open));
    eye->setPicture(FishPicture(k, FishLook::OpenEye));
    next = f.mouthOpen;
  } else {
    if (f.nudge) fish->setPosition(at + engine::Vec2{-2, -2});
    fish->setOpacity(kShut);
    fish->setPicture(FishPicture(k, FishLook::Shut));
    eye->setPicture(FishPicture(k, FishLook::ShutEye));
    next = f.mouthShut;
  }
  eye->runAction(engine::act::sequence(engine::act::wait(next), engine::act::call([this, n] { Fish_Call(n); })));
}
