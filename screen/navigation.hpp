// The switches between screens that a screen may ask for. Only declared here: the
// application layer (app/scene_manager.cpp), the one place that knows every screen, carries
// them out, so no screen includes another.
//
//   navigation::ToThemePlay(theme_.number);   // replay: this theme's play scene anew
#pragma once

namespace navigation {

// Each purges the texture cache and runs the screen built anew, without transition; a
// screen that cannot be built leaves the running one. Inside a frame step the switch takes
// effect at the end of the step.
void ToMainMenu();
void ToChooseBunch();
// The play scene of theme `theme` (1..3).
void ToThemePlay(int theme);

}  // namespace navigation
