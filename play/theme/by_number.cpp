/*
 * Maps a theme number to its record, null when unknown.
 */
#include "play/theme/theme.hpp"

const Theme* ThemeByNumber(int number) {
  switch (number) {
    case 1:
      return &Theme1();
    case 2:
      return &Theme2();
    case 3:
      return &Theme3();
    default:
      return nullptr;
  }
}
