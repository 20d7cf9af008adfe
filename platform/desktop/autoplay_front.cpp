#include "platform/desktop/autoplay.hpp"

// Placeholder until the front-end screens can be played.
std::unique_ptr<ScreenPlayer> MakeFrontEndPlayer() { return nullptr; }
