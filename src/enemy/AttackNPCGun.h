#pragma once

#include <tuple>

#include "enemy/SelfFiringGun.h"
#include "enemy/hitGunsNPCLeft.h"
#include "enemy/hitGunsNPCRight.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

// One broadside's fields of its guns, under the names scene files, scripts and tests know:
// each ends in NPCGL on the left (fireRateNPCGL) and NPCGR on the right. A macro, as a
// template cannot spell member names; members() hands them to AttackNPCGun as ball, flash,
// reload time, reload countdown, flash countdown. A side's guns hear that side's sensor.
#define BS_ATTACK_NPC_GUN_SIDE(Side, G)                                                                   \
  struct AttackNPCGun##Side##Fields {                                                                     \
    using Sensor = hitGunsNPC##Side;                                                                      \
    static constexpr const char* kSide = #Side;                                                           \
    static constexpr const char* kEnding = #G;                                                            \
    static constexpr const char* kType = "AttackNPCGun";                                                  \
    static constexpr const char* kStem = "NPC";                                                           \
    static constexpr const char* kSensor = "hitGunsNPC" #Side;                                            \
    static constexpr bool kShowsState = false;                                                            \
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

// The gun of each side is the one self-firing gun over that side's fields.
template <typename Side>
using AttackNPCGun = SelfFiringGun<Side>;

extern template class SelfFiringGun<AttackNPCGunLeftFields>;
extern template class SelfFiringGun<AttackNPCGunRightFields>;

}  // namespace bs
