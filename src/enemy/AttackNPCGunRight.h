#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class hitGunsNPCRight;
class TypeRegistry;
struct GunFields;

// A gun of an enemy ship's right broadside. It fires a cannonball along its own forward axis
// once it is loaded and its sensor sees the player's ship or the escort, then reloads.
class AttackNPCGunRight : public Component {
 public:
  TemplateRef yadroNPCGR;
  Handle<SceneObject> spriteFireNPCGR;
  float curFireRateNPCGR = 15.0f;
  float fireRateNPCGR = 0.0f;
  float nextFireNPCGR = 0.0f;

  void onStart() override;
  void onFrame() override { OnFireShipNPCGR(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void OnFireShipNPCGR();

  bool loaded() const { return canFireNPCGR_; }
  float ballSpeed() const { return velocityYadroNPCGR_; }
  hitGunsNPCRight* sensor() const;

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields();

  Handle<hitGunsNPCRight> _hitGunsNPCGR_;
  float velocityYadroNPCGR_ = 40.0f;  // cannonball speed, world units per second
  bool canFireNPCGR_ = true;
  OneTimeNote noSensor_, noBall_;
};

}  // namespace bs
