// What the host's start-up hook runs; the application layer defines it.
#pragma once

// Writes the start-up debug line and creates the application object (replacing any older one).
void fcNativeStart();
