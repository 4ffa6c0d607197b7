#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class hitGunsNPC;
class TypeRegistry;
struct GunFields;

// The single-gun variant: it obeys the left flag of its ship's
// hitGunsNPC record, which only the scene sets. It fires a cannonball along its own forward axis
// once it is loaded and its sensor sees the player's ship or the escort, then reloads.
class AttackNPC : public Component {
 public:
  TemplateRef yadroNPC;
  Handle<SceneObject> spriteFireNPC;
  float curFireRateNPC = 15.0f;
  float fireRateNPC = 0.0f;
  float nextFireNPC = 0.0f;

  void onStart() override;
  void onFrame() override { OnFireShipNPC(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void OnFireShipNPC();

  bool loaded() const { return canFireNPC_; }
  float ballSpeed() const { return velocityYadroNPC_; }
  hitGunsNPC* sensor() const;

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields();

  Handle<hitGunsNPC> _hitGunsNPC_;
  float velocityYadroNPC_ = 40.0f;  // cannonball speed, world units per second
  bool canFireNPC_ = true;
  OneTimeNote noSensor_, noBall_;
};

}  // namespace bs
