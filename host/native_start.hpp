// What the host's lifecycle hooks run; the application layer defines them.
#pragma once

// Writes the start-up debug line and creates the application object (replacing any older one).
void fcNativeStart();
// The host went to the background / came back: the application's background and foreground
// hooks. Nothing happens before the start-up hook or while no engine runs.
void fcNativePause();
void fcNativeResume();
