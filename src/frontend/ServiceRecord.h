#pragma once

#include "profile/PlResObj.h"

namespace bs {

class StartGame;

// The service record on the level-select screen: which buildings stand, the five stocks, the
// hired crew, the next level, the day, enemy, escort and sinking counters and the wreck items
// owned. Labels of things the profile does not hold (an item not owned, a building not
// standing) are left as the scene has them.
class ServiceRecord {
 public:
  // Fills the screen from the profile, in the record's order. Reduces the profile's enemy
  // counter below a hundred (the hundreds are their own counter) without saving it: the
  // reduced value reaches the store with the screen's next save.
  static void show(StartGame& screen, PlResObj& profile);
  // The five stock labels.
  static void showStocks(StartGame& screen, const PlResObj& profile);

  static constexpr int kEnemiesPerBlock = 100;  // plSumEnemyDie counts below this many
  static constexpr int kCrews = 6;              // tavern crews 0 to 5, one picture each
};

}  // namespace bs
