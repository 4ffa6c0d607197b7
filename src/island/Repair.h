#pragma once

#include "profile/PlResObj.h"

namespace bs {

// Repairing the player's ship for timber: one Samwill buys 5 hit points while the hull is
// below full health. The sum is not capped, so a repair at 97 gives 102.
class Repair {
 public:
  static constexpr float kFullHealth = 100.0f;  // hit points
  static constexpr float kPerTimber = 5.0f;     // hit points one Samwill buys
  enum class Outcome { Repaired, NoTimber, NotDamaged };

  // Takes the timber from the record and raises `health`; changes nothing when refused.
  static Outcome apply(PlResObj& record, float& health);
};

}  // namespace bs
