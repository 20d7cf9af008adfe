// A scene made of shapes the engine paints itself, for a first look without any pictures:
// a turning dish with seated fish (nested, mirrored), a swimmer, bubbles, a swinging line
// and a title label. What `--scene Sample` shows, and the first scene when the asset folder
// has no loading picture.
#pragma once

#include <memory>

#include "engine/scene.hpp"

// Needs a live engine; lays itself out for the engine's window size.
std::unique_ptr<engine::Scene> MakeSampleScene();
