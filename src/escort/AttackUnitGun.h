#pragma once

#include <tuple>

#include "enemy/SelfFiringGun.h"
#include "escort/hitGunsUnitLeft.h"
#include "escort/hitGunsUnitRight.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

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
    static constexpr const char* kType = "AttackUnitGun";                                                     \
    static constexpr const char* kStem = "Unit";                                                              \
    static constexpr const char* kSensor = "hitGunsUnit" #Side;                                               \
    static constexpr bool kShowsState = true;                                                                 \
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

// The gun of each side is the one self-firing gun over that side's fields.
template <typename Side>
using AttackUnitGun = SelfFiringGun<Side>;

extern template class SelfFiringGun<AttackUnitGunLeftFields>;
extern template class SelfFiringGun<AttackUnitGunRightFields>;

}  // namespace bs
