#pragma once

#include <tuple>

#include "escort/hitGunsUnitLeft.h"
#include "escort/hitGunsUnitRight.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class TypeRegistry;
struct GunFields;

// One broadside's fields of the escort's guns, under the names scene files, scripts and
// tests know: each ends in UnitGL on the left (fireRateUnitGL) and UnitGR on the right. A
// macro, as a template cannot spell member names; members() hands them to AttackUnitGun as
// ball, flash, reload time, reload countdown, flash countdown. A side's guns hear that
// side's sensor.
#define BS_ATTACK_UNIT_GUN_SIDE(Side, G)                                                                      \
  struct AttackUnitGun##Side##Fields {                                                                        \
    using Sensor = hitGunsUnit##Side;                                                                         \
    static constexpr const char* kSide = #Side;                                                               \
    static constexpr const char* kEnding = #G;                                                                \
    TemplateRef yadroUnit##G;                                                                                 \
    Handle<SceneObject> spriteFireUnit##G;                                                                    \
    float curFireRateUnit##G = 15.0f;                                                                         \
    float fireRateUnit##G = 0.0f;                                                                             \
    float nextFireUnit##G = 0.0f;                                                                             \
    static constexpr auto members() {                                                                         \
      using F = AttackUnitGun##Side##Fields;                                                                  \
      return std::tuple(&F::yadroUnit##G, &F::spriteFireUnit##G, &F::curFireRateUnit##G, &F::fireRateUnit##G, \
                        &F::nextFireUnit##G);                                                                 \
    }                                                                                                         \
  };
BS_ATTACK_UNIT_GUN_SIDE(Left, GL)
BS_ATTACK_UNIT_GUN_SIDE(Right, GR)
#undef BS_ATTACK_UNIT_GUN_SIDE

// A gun of one broadside of the escort (AttackUnitGunLeft, AttackUnitGunRight): the enemy
// guns' cycle, firing whenever it is loaded and its sensor sees an enemy ship, whatever the
// escort's order.
template <typename Side>
class AttackUnitGun : public Component, public Side {
 public:
  using Sensor = typename Side::Sensor;

  void onStart() override;
  void onFrame() override { OnFireShipUnit(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void OnFireShipUnit();

  bool loaded() const { return canFire_; }
  Sensor* sensor() const { return sensor_.get(); }

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields();

  Handle<Sensor> sensor_;
  float velocityYadro_ = 40.0f;  // cannonball speed, world units per second
  bool canFire_ = true;
  OneTimeNote noSensor_, noBall_;
};

extern template class AttackUnitGun<AttackUnitGunLeftFields>;
extern template class AttackUnitGun<AttackUnitGunRightFields>;

}  // namespace bs
