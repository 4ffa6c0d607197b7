/*
 * Works out from the number of levels won which buttons open and which pictures change: 3 won
 * opens levels 2 to 4.
 */
#include "frontend/LevelButtons.h"

#include <algorithm>

namespace bs {

LevelButtons::Plan LevelButtons::plan(int levelsWon) {
  Plan plan;
  if (levelsWon < 0 || levelsWon > kLevels) return plan;
  // With all 7 won the loop stops at 7; level 8 would lie past the end of the array.
  for (int level = 2; level <= std::min(levelsWon + 1, kLevels); ++level) plan.pressable[level] = true;
  for (int level = 1; level <= levelsWon; ++level) plan.won[level] = true;
  return plan;
}

}  // namespace bs
