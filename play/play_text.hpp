// The label texts the play scene makes from numbers.
#pragma once

#include <string>
#include <vector>

// The one font of the game.
inline constexpr const char* kFont = "Arial Bold.ttf";
// Timer_Index of a level without clock, and what its clock reads.
inline constexpr int kUnlimited = 500;
inline constexpr const char* kUnlimitedText = "Unlimited";

// The caught count: "0%d" while it is 9 or less, "%d" from 10 on.
std::string CountText(int caught);
// The clock: minutes and seconds, "0%d:%d", or "0%d:0%d" below ten seconds.
std::string ClockText(int seconds);
// The texts a clock started at `seconds` shows, in the order it shows them: at most the first
// kClockTextsAhead (every level length the game offers).
inline constexpr int kClockTextsAhead = 400;
std::vector<std::string> ClockTexts(int seconds);
