// The names the game gives its nodes of an indexed field, as the dump and the tests see them.
#pragma once

#include <string>

// "FishSeat[3]" for Indexed("FishSeat", 3).
inline std::string Indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }
