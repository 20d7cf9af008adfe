#include "frontend/main_menu.hpp"

bool MainMenu::setup() { return beginSetup(kMenuRule, false); }
