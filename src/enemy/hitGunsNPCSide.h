#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// One broadside sensor's flag, under the name scene files, scripts and tests know:
// _canFireEnemyGL on the left, _canFireEnemyGR on the right (a macro, as a template cannot
// spell member names).
#define BS_HIT_GUNS_NPC_SIDE(Side, side, G)                                            \
  struct hitGunsNPC##Side##Flag {                                                      \
    static constexpr const char* kSide = #Side;                                        \
    static constexpr const char* kSideWord = #side;                                    \
    static constexpr const char* kEnding = #G;                                         \
    bool _canFireEnemy##G = false;                                                     \
    static constexpr auto flag() { return &hitGunsNPC##Side##Flag::_canFireEnemy##G; } \
  };
BS_HIT_GUNS_NPC_SIDE(Left, left, GL)
BS_HIT_GUNS_NPC_SIDE(Right, right, GR)
#undef BS_HIT_GUNS_NPC_SIDE

// The trigger volume along one broadside of an enemy ship (hitGunsNPCLeft, hitGunsNPCRight):
// its flag tells that side's guns whether the player's ship or the escort lies in their
// line of fire.
template <typename Side>
class hitGunsNPCSide : public Component, public Side {
 public:
  bool raised() const { return this->*Side::flag(); }

  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

extern template class hitGunsNPCSide<hitGunsNPCLeftFlag>;
extern template class hitGunsNPCSide<hitGunsNPCRightFlag>;

}  // namespace bs
