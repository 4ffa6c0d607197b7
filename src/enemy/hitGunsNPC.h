#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class TypeRegistry;

// The ship-level sensor record of the single-gun variant AttackNPC. Its flags are scene
// configuration: nothing changes them, so an AttackNPC gun fires only where the scene
// raises one. At set-up it takes its ship's side sensors and gun groups (by the names of
// the direct children) and hides the gun groups.
class hitGunsNPC : public Component {
 public:
  Handle<SceneObject> HitRayLeftNPC;   // the child "hitGunsLeftNPC", found at set-up
  Handle<SceneObject> HitRayRightNPC;  // the child "hitGunsRightNPC", found at set-up
  Handle<SceneObject> leftGunsNPC;     // the child "leftGuns", found at set-up and hidden
  Handle<SceneObject> rightGunsNPC;    // the child "rightGuns", found at set-up and hidden
  bool _canFireEnemyGL = false;
  bool _canFireEnemyGR = false;

  void onStart() override;

  static void registerType(TypeRegistry& registry);

 private:
  Handle<SceneObject> findChild(const char* name);

  OneTimeNote missing_;
};

}  // namespace bs
