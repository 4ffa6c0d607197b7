#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class hitGunsUnitLeft;
class TypeRegistry;
struct GunFields;

// A gun of the escort's left broadside: the enemy guns' cycle, firing whenever it is loaded
// and its sensor sees an enemy ship, whatever the escort's order.
class AttackUnitGunLeft : public Component {
 public:
  TemplateRef yadroUnitGL;
  Handle<SceneObject> spriteFireUnitGL;
  float curFireRateUnitGL = 15.0f;
  float fireRateUnitGL = 0.0f;
  float nextFireUnitGL = 0.0f;

  void onStart() override;
  void onFrame() override { OnFireShipUnitGL(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void OnFireShipUnitGL();

  bool loaded() const { return canFireUnitGL_; }
  hitGunsUnitLeft* sensor() const { return _hitGunsUnitGL_.get(); }

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields();

  Handle<hitGunsUnitLeft> _hitGunsUnitGL_;
  float velocityYadroUnitGL_ = 40.0f;  // cannonball speed, world units per second
  bool canFireUnitGL_ = true;
  OneTimeNote noSensor_, noBall_;
};

}  // namespace bs
