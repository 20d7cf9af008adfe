// The three play scenes: one shared implementation, one theme each.
#pragma once

#include "play/play_scene.hpp"

// Theme 1: 19 fish on two rings and a centre seat.
class PlayAreaToy : public PlayScene {
 public:
  PlayAreaToy();
  const char* className() const override { return "PlayAreaToy"; }
};

// Theme 2: 16 fish on a two-tier dish; the outer seats hide under the rim on the far side.
class PlayAreaToy_2 : public PlayScene {
 public:
  PlayAreaToy_2();
  const char* className() const override { return "PlayAreaToy_2"; }
};

// Theme 3: 18 fish on three small turntables; the rod stands beside the finger and letting
// go drops a hooked fish into the net.
class PlayAreaToy_3 : public PlayScene {
 public:
  PlayAreaToy_3();
  const char* className() const override { return "PlayAreaToy_3"; }
};
