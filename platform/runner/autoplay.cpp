#include "platform/runner/autoplay.hpp"

Autoplayer::Autoplayer() : play_(MakePlayScenePlayer()), front_(MakeFrontEndPlayer()) {}

void Autoplayer::beforeStep(engine::Engine& engine) {
  engine::Scene* scene = engine.runningScene();
  if (!scene || scene->children().empty()) return;
  engine::Node& layer = *scene->children().front();
  const bool changed = &layer != lastLayer_;
  lastLayer_ = &layer;
  // Every player that knows the screen gets the frame: the play scene's player plays the
  // level, the front end's player leaves by the end-of-level popup.
  for (ScreenPlayer* p : {play_.get(), front_.get()}) {
    if (!p || !p->handles(layer.className())) continue;
    if (changed) p->reset();
    p->beforeStep(engine, layer);
  }
}
