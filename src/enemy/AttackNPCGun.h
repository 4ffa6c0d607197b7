#pragma once

#include <tuple>

#include "enemy/hitGunsNPCLeft.h"
#include "enemy/hitGunsNPCRight.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class TypeRegistry;
struct GunFields;

// One broadside's fields of its guns, under the names scene files, scripts and tests know:
// each ends in NPCGL on the left (fireRateNPCGL) and NPCGR on the right. A macro, as a
// template cannot spell member names; members() hands them to AttackNPCGun as ball, flash,
// reload time, reload countdown, flash countdown. A side's guns hear that side's sensor.
#define BS_ATTACK_NPC_GUN_SIDE(Side, G)                                                                   \
  struct AttackNPCGun##Side##Fields {                                                                     \
    using Sensor = hitGunsNPC##Side;                                                                      \
    static constexpr const char* kSide = #Side;                                                           \
    static constexpr const char* kEnding = #G;                                                            \
    TemplateRef yadroNPC##G;                                                                              \
    Handle<SceneObject> spriteFireNPC##G;                                                                 \
    float curFireRateNPC##G = 15.0f;                                                                      \
    float fireRateNPC##G = 0.0f;                                                                          \
    float nextFireNPC##G = 0.0f;                                                                          \
    static constexpr auto members() {                                                                     \
      using F = AttackNPCGun##Side##Fields;                                                               \
      return std::tuple(&F::yadroNPC##G, &F::spriteFireNPC##G, &F::curFireRateNPC##G, &F::fireRateNPC##G, \
                        &F::nextFireNPC##G);                                                              \
    }                                                                                                     \
  };
BS_ATTACK_NPC_GUN_SIDE(Left, GL)
BS_ATTACK_NPC_GUN_SIDE(Right, GR)
#undef BS_ATTACK_NPC_GUN_SIDE

// A gun of one broadside of an enemy ship (AttackNPCGunLeft, AttackNPCGunRight). It fires a
// cannonball along its own forward axis once it is loaded and its sensor sees the player's
// ship or the escort, then reloads.
template <typename Side>
class AttackNPCGun : public Component, public Side {
 public:
  using Sensor = typename Side::Sensor;

  void onStart() override;
  void onFrame() override { OnFireShipNPC(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void OnFireShipNPC();

  bool loaded() const { return canFire_; }
  float ballSpeed() const { return velocityYadro_; }
  Sensor* sensor() const { return sensor_.get(); }

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields();

  Handle<Sensor> sensor_;
  float velocityYadro_ = 40.0f;  // cannonball speed, world units per second
  bool canFire_ = true;
  OneTimeNote noSensor_, noBall_;
};

extern template class AttackNPCGun<AttackNPCGunLeftFields>;
extern template class AttackNPCGun<AttackNPCGunRightFields>;

}  // namespace bs
