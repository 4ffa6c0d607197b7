/*
 * Looks up four direct children of the ship by name at the start, keeps handles to them and hides
 * the two gun groups. The lookups overwrite whatever the scene stored in those four fields, so the
 * child names decide, not the configured handles. The two fire flags are only registered here and
 * keep the value they were given.
 */
#include "enemy/hitGunsNPC.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void hitGunsNPC::onStart() {
  HitRayLeftNPC = findChild("hitGunsLeftNPC");
  HitRayRightNPC = findChild("hitGunsRightNPC");
  leftGunsNPC = findChild("leftGuns");
  rightGunsNPC = findChild("rightGuns");
  show(leftGunsNPC, false);
  show(rightGunsNPC, false);
}

// A child that is not found yields an empty handle. The four lookups share one note, so the log
// may name only the first missing child, in the order onStart asks for them.
Handle<SceneObject> hitGunsNPC::findChild(const char* name) {
  SceneObject* found = object().child(name);
  if (!found) missing_.write(scene().log(), object().path() + ": hitGunsNPC finds no child \"" + name + "\"");
  return Handle<SceneObject>(found);
}

void hitGunsNPC::registerType(TypeRegistry& registry) {
  registry.add<hitGunsNPC>("hitGunsNPC")
      .field("HitRayLeftNPC", &hitGunsNPC::HitRayLeftNPC, "the child \"hitGunsLeftNPC\", found at set-up")
      .field("HitRayRightNPC", &hitGunsNPC::HitRayRightNPC, "the child \"hitGunsRightNPC\", found at set-up")
      .field("leftGunsNPC", &hitGunsNPC::leftGunsNPC, "the child \"leftGuns\", found at set-up and hidden")
      .field("rightGunsNPC", &hitGunsNPC::rightGunsNPC, "the child \"rightGuns\", found at set-up and hidden")
      .field("_canFireEnemyGL", &hitGunsNPC::_canFireEnemyGL,
             "lets the ship's AttackNPC guns fire; only the scene sets it")
      .field("_canFireEnemyGR", &hitGunsNPC::_canFireEnemyGR,
             "right-side flag; only the scene sets it and no gun reads it");
}

}  // namespace bs
