/*
 * Formats counts and seconds as zero-padded text for the scene's labels.
 */
#include "play/play_text.hpp"

#include <algorithm>
#include <cstdio>

std::string CountText(int caught) {
  char text[16];
  std::snprintf(text, sizeof text, caught <= 9 ? "0%d" : "%d", caught);
  return text;
}

std::string ClockText(int seconds) {
  const int m = seconds / 60;
  const int s = seconds % 60;
  char text[16];
  std::snprintf(text, sizeof text, s >= 10 ? "0%d:%d" : "0%d:0%d", m, s);
  return text;
}

std::vector<std::string> ClockTexts(int seconds) {
  std::vector<std::string> texts;
  // The countdown ends at 0 or after 400 texts: 450 gives 450 to 51, 2 gives 2, 1, 0.
  for (int s = seconds; s >= std::max(0, seconds - kClockTextsAhead + 1); --s) texts.push_back(ClockText(s));
  return texts;
}
