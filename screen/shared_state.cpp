/*
 * Defines choices that load as 0, outside the 1-based ranges, until reset.
 */
#include "screen/shared_state.hpp"

int Dish_Index = 0;
int Hand_Index = 0;
int Timer_Index = 0;
int Last_Timer_Index = 0;
int Level_Index = 0;

void ResetSharedState() {
  Dish_Index = 1;
  Hand_Index = 1;
  Level_Index = 1;
  Timer_Index = 180;
  Last_Timer_Index = 180;
}
