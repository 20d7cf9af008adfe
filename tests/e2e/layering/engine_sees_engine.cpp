// An engine source may include the engine's own headers.
#include "engine/node.hpp"

int probe() { return engine::Node().tag(); }
