/*
 * Stands in for the adult in scene tests: it finds the gate of the running screen, reads the asked
 * numbers from the gate's label and taps the matching keys. Every lookup goes through gate()
 * afresh, so no pointer is kept from one screen to the next. The board's actions must finish
 * before key positions are measured, because taps are sent to world coordinates.
 */
#include "tests/support/grown_up.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "frontend/main_menu.hpp"
#include "play/play_scene.hpp"

namespace {

engine::Vec2 CentreOf(const engine::Node* n) {
  const engine::Rect b = n->worldBoundingBox();
  return {b.x + b.width / 2, b.y + b.height / 2};
}

}  // namespace

int DigitOfWord(const std::string& word) {
  static const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  for (int d = 0; d < 10; ++d) {
    if (word == kWords[d]) return d;
  }
  return -1;
}

GrownUpGate& GrownUp::gate() const {
  engine::Scene* scene = engine_.runningScene();
  engine::Node* layer = scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
  if (auto* menu = dynamic_cast<MainMenu*>(layer)) return menu->Gate;
  if (auto* play = dynamic_cast<PlayScene*>(layer)) return play->Gate;
  ADD_FAILURE() << "the running screen has no gate";
  static GrownUpGate none;
  return none;
}

std::array<int, kGateDigits> GrownUp::readNumbers() const {
  std::array<int, kGateDigits> numbers{};
  std::istringstream words(gate().GateWordsLabel->text());
  std::string word;
  int i = 0;
  while (words >> word) {
    // In "seven, two, five" the first two words carry a comma, which would make DigitOfWord return
    // -1.
    if (!word.empty() && word.back() == ',') word.pop_back();
    // Surplus words are counted but not stored, so the check below still notices them.
    if (i < kGateDigits) numbers[i] = DigitOfWord(word);
    ++i;
  }
  EXPECT_EQ(i, kGateDigits) << "the board's words: " << gate().GateWordsLabel->text();
  return numbers;
}

engine::Vec2 GrownUp::keyCentre(int digit) const { return CentreOf(gate().GateKey[digit]); }

engine::Vec2 GrownUp::closeCentre() const { return CentreOf(gate().GateCloseButton); }

void GrownUp::waitForBoard() {
  // The cap of 60 steps keeps an endless action from hanging the test.
  for (int i = 0; i < 60 && gate().GateBoard->runningActionCount() > 0; ++i) engine_.step();
}

void GrownUp::tapAt(engine::Vec2 p) {
  engine_.post(engine::TouchBegan{{{0, p}}});
  engine_.step();
  engine_.post(engine::TouchEnded{{{0, p}}});
  engine_.step();
}

void GrownUp::pass() {
  waitForBoard();
  // The words are read once, before the first tap; each key is measured just before its own tap.
  for (int d : readNumbers()) tapAt(keyCentre(d));
}
