#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class hitGunsUnitRight;
class TypeRegistry;
struct GunFields;

// A gun of the escort's right broadside: the enemy guns' cycle, firing whenever it is loaded
// and its sensor sees an enemy ship, whatever the escort's order.
class AttackUnitGunRight : public Component {
 public:
  TemplateRef yadroUnitGR;
  Handle<SceneObject> spriteFireUnitGR;
  float curFireRateUnitGR = 15.0f;
  float fireRateUnitGR = 0.0f;
  float nextFireUnitGR = 0.0f;

  void onStart() override;
  void onFrame() override { OnFireShipUnitGR(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void OnFireShipUnitGR();

  bool loaded() const { return canFireUnitGR_; }
  hitGunsUnitRight* sensor() const { return _hitGunsUnitGR_.get(); }

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields();

  Handle<hitGunsUnitRight> _hitGunsUnitGR_;
  float velocityYadroUnitGR_ = 40.0f;  // cannonball speed, world units per second
  bool canFireUnitGR_ = true;
  OneTimeNote noSensor_, noBall_;
};

}  // namespace bs
