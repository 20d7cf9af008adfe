#include "play/play_area_toy.hpp"

bool PlayAreaToy::setup() { return beginSetup(kPlayRule, true); }
bool PlayAreaToy_2::setup() { return beginSetup(kPlayRule, true); }
bool PlayAreaToy_3::setup() { return beginSetup(kPlayRule3, true); }
