// The check of a theme record before a toy is built from it: counts, numbers and indices in
// range, rows that agree with one another, and every picture name in the asset catalogue.
//
//   assert(ThemeIsSound(theme));   // says what is wrong on stderr first
#pragma once

#include <string>
#include <vector>

#include "play/theme/theme.hpp"

// One line per fault found; empty for a sound record.
std::vector<std::string> ThemeProblems(const Theme& theme);
// True for a sound record; otherwise writes each problem to stderr and returns false.
bool ThemeIsSound(const Theme& theme);
