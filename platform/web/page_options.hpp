// The browser page's address and viewport turned into a run of the game.
//
//   Viewport view{390, 844, 3};                 // CSS pixels and device pixel ratio
//   RunOptions options;
//   for (const std::string& problem : readPageQuery("?autoplay&stopAt=2400", view, options))
//     report(problem);                          // bad values are skipped, the run still starts
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runner/run_options.hpp"

// The browser's viewport: its size in CSS pixels and how many device pixels one holds.
struct Viewport {
  double cssWidth = 0;
  double cssHeight = 0;
  double pixelRatio = 1;
};

// The scene size a viewport gets without ?size=: a portrait (or square) viewport's own size
// in device pixels, so a phone's picture is sharp; on a landscape one a portrait scene of the
// viewport's height in device pixels at the game's 640 : 1136, letterboxed. At least 1 x 1.
void sceneSizeFor(const Viewport& viewport, int& width, int& height);

// Decodes one query component: "+" is a space, "%XX" a byte; a broken escape stays as it is.
std::string decodeQueryComponent(std::string_view text);

// Fills options from the query string (with or without its "?") and the viewport:
//   size=WxH      scene size (otherwise sceneSizeFor the viewport)
//   scene=NAME    first screen, one of sceneNames()
//   autoplay      the autoplayer plays
//   set=NAME=V    a shared game state value after the start; repeatable, applied in order
//   stopAt=N      no step after frame N
// Parameters of other names belong to the page's address, not the game, and are left alone.
// Returns one line per bad value; each is skipped and the rest still apply.
std::vector<std::string> readPageQuery(std::string_view query, const Viewport& viewport, RunOptions& options);
