// An engine source that reaches for a game header: with the engine's include path this must
// not compile, so the engine cannot come to depend on the game.
#include "engine/node.hpp"
#include "screen/shared_state.hpp"

int probe() { return Dish_Index; }
