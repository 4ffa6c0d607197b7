/*
 * Tests timber first and damage second, and writes nothing until both have passed.
 */
#include "island/Repair.h"

namespace bs {

Repair::Outcome Repair::apply(PlResObj& record, float& health) {
  if (record.plObjResSamwill < 1) return Outcome::NoTimber;
  // The negated test also turns away a NaN health.
  if (!(health < kFullHealth)) return Outcome::NotDamaged;
  record.plObjResSamwill -= 1;
  health += kPerTimber;
  return Outcome::Repaired;
}

}  // namespace bs
