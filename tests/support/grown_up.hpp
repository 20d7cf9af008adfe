// A grown-up at the gate of the running screen, for scene tests: reads the numbers off the
// board's words, as a person does, and taps the keys.
//
//   GrownUp parent(*engine);
//   tap(centreOf("LikeButton"));   // the gate opens
//   parent.pass();                 // the request goes out
#pragma once

#include <array>
#include <string>

#include "engine/engine.hpp"
#include "gate/grown_up_gate.hpp"

class GrownUp {
 public:
  explicit GrownUp(engine::Engine& engine) : engine_(engine) {}

  // The gate of the running screen's layer; fails the test when it has none.
  GrownUpGate& gate() const;
  // The numbers the board asks for, read from its words ("seven, two, five").
  std::array<int, kGateDigits> readNumbers() const;
  // Window-pixel centres of a key and of the close button.
  engine::Vec2 keyCentre(int digit) const;
  engine::Vec2 closeCentre() const;
  // Steps the fixed step until the board has grown to its full size.
  void waitForBoard();
  // A tap, down on the next frame and up on the one after.
  void tapAt(engine::Vec2 p);
  // Waits for the board, then taps the asked numbers in order.
  void pass();

 private:
  engine::Engine& engine_;
};

// Words to digits as the board writes them; -1 for a word that is not a number.
int DigitOfWord(const std::string& word);
