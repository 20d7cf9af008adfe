// The process-wide choices that screens hand to one another. Not stored between runs.
#pragma once

// Dish picture variant 1..3, substituted into the dish picture names.
extern int Dish_Index;
// Which hand holds the rod: 1 left, 2 right.
extern int Hand_Index;
// Seconds left on the level clock; 500 means a level without clock.
extern int Timer_Index;
// The level length chosen, kept while Timer_Index runs down.
extern int Last_Timer_Index;
// The theme card shown on the choice screen, 1..3.
extern int Level_Index;

// Key of the stored music switch.
inline constexpr const char* kSoundOnKey = "SoundOn";

// Sets the five globals to their start values.
void ResetSharedState();
