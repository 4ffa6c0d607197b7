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
  Handle<SceneObject> HitRayLeftNPC;
  Handle<SceneObject> HitRayRightNPC;
  Handle<SceneObject> leftGunsNPC;
  Handle<SceneObject> rightGunsNPC;
  bool _canFireEnemyGL = false;
  bool _canFireEnemyGR = false;

  void onStart() override;

  static void registerType(TypeRegistry& registry);

 private:
  Handle<SceneObject> findChild(const char* name);

  OneTimeNote missing_;
};

}  // namespace bs
