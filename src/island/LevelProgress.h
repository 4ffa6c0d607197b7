#pragma once

#include "profile/PlResObj.h"
#include "shared/Scenes.h"

namespace bs {

// Which buildings stand when a level starts. The level being played (plObjGameLavelCur)
// against the levels won (plObjGameLavel) and whether it was begun (statusLavelParam) pick
// one of three rules; resource stocks carry over whatever the rule.
class LevelProgress {
 public:
  enum class Rule {
    Restore,     // a level begun but not won: each building as its snapshot flag keeps it
    Bare,        // a level not begun: nothing stands, and no stale snapshot is left behind
    FullyBuilt,  // a level already won: all ten stand
  };

  static Rule ruleFor(const PlResObj& record);
  // Applies the rule to the building flags (and, for a bare island, the snapshot flags).
  static Rule apply(PlResObj& record);
  // A level begun and not won: its buildings are kept in the snapshot flags as they go up.
  static bool inProgress(const PlResObj& record);
  // Leaving a level begun and not won through the exit: each building flag is copied into
  // its snapshot flag. True when the level was in progress (the copy was made).
  static bool keepSnapshot(PlResObj& record);

  static constexpr int kLevels = Scenes::kLevels;
  // A profile that names no level 1 to 7 (the level was opened without the level-select
  // screen) is taken to play `level`. True when the record changed.
  static bool adoptLevel(PlResObj& record, int level);
};

}  // namespace bs
