// Screenshots and scene dumps written while the game runs.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"

// The engine's dump of the running scene plus "globals" (the five shared values and the
// stored SoundOn), "host" (the latest host requests as [time, name]) and "host_dropped" (how
// many older ones the bounded log let go).
nlohmann::json gameDump(engine::Engine& engine);

// Draws the current frame and writes it as PNG. False with `error` set on failure.
bool writeScreenshot(engine::Engine& engine, const std::string& path, std::string& error);
// Writes gameDump() pretty-printed. False with `error` set on failure.
bool writeDump(engine::Engine& engine, const std::string& path, std::string& error);
