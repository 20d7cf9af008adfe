#include "frontend/loading_screen.hpp"

bool LoadingScreen::setup() { return beginSetup(kStretchRule, false); }
