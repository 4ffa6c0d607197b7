#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class hitGunsNPCLeft;
class TypeRegistry;
struct GunFields;

// A gun of an enemy ship's left broadside. It fires a cannonball along its own forward axis
// once it is loaded and its sensor sees the player's ship or the escort, then reloads.
class AttackNPCGunLeft : public Component {
 public:
  TemplateRef yadroNPCGL;
  Handle<SceneObject> spriteFireNPCGL;
  float curFireRateNPCGL = 15.0f;
  float fireRateNPCGL = 0.0f;
  float nextFireNPCGL = 0.0f;

  void onStart() override;
  void onFrame() override { OnFireShipNPCGL(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void OnFireShipNPCGL();

  bool loaded() const { return canFireNPCGL_; }
  float ballSpeed() const { return velocityYadroNPCGL_; }
  hitGunsNPCLeft* sensor() const;

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields();

  Handle<hitGunsNPCLeft> _hitGunsNPCGL_;
  float velocityYadroNPCGL_ = 40.0f;  // cannonball speed, world units per second
  bool canFireNPCGL_ = true;
  OneTimeNote noSensor_, noBall_;
};

}  // namespace bs
