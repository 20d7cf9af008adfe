// The game's title as the loading screen and the main menu show it: four words and a
// swinging line inside an invisible frame that keeps their shape on any window.
#pragma once

#include "engine/node.hpp"
#include "engine/sprite.hpp"

// The title's sprites; the tree owns them.
struct TitleGroup {
  engine::Sprite* TitleContainer = nullptr;  // "Lodding.png" at opacity 0 (its own only)
  engine::Sprite* TitleStick = nullptr;
  engine::Sprite* TitleFishing = nullptr;
  engine::Sprite* TitleToy = nullptr;
  engine::Sprite* TitleGame = nullptr;
  engine::Sprite* TitleLine = nullptr;  // hangs from its top centre and swings for ever
};

// Adds the container to `parent` at `position` with uniform `scale`, then the words and the
// line in the container's own design points, `lift` points higher than on the loading
// screen (the menu's title sits 360 higher). Starts the line's 4.4 s swing.
TitleGroup AddTitleGroup(engine::Node& parent, engine::Vec2 position, float scale, float lift);
