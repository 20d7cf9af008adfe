// An engine-side source that reaches the game with a relative include. The engine's include
// roots cannot stop this one (a quoted include looks beside the file first), so
// scripts/check-includes refuses it: ctest layering.climbing_include_is_refused runs it here.
#include "../../app/shared_state.hpp"

int probe() { return Dish_Index; }
