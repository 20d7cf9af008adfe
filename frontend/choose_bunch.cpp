#include "frontend/choose_bunch.hpp"

bool ChooseBunch::setup() { return beginSetup(kStretchRule, true); }
