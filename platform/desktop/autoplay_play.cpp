#include "platform/desktop/autoplay.hpp"

// Placeholder until the play scenes can be played.
std::unique_ptr<ScreenPlayer> MakePlayScenePlayer() { return nullptr; }
